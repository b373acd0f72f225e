/**
 * kkuuk-engine.wasm's URL, as a bundler that gives assets a URL makes it (esbuild's file
 * loader, Parcel, or Vite with `?url`): for ready() where the bundle is served apart from it.
 */
declare const url: string;
export default url;
