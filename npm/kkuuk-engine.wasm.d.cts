/** kkuuk-engine.wasm's URL, as a bundler that gives assets a URL hands it to require(). */
declare const url: string;
export = url;
