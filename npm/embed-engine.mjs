// Writes kkuuk-engine-embedded.js: kkuuk-engine.wasm gzipped in base64, the engine of a bundle
// whose bundler left the .wasm behind.
//   node embed-engine.mjs kkuuk-engine.wasm kkuuk-engine-embedded.js
import { readFileSync, writeFileSync } from "node:fs";
import { gzipSync } from "node:zlib";

const [wasm, module] = process.argv.slice(2);
const packed = gzipSync(readFileSync(wasm), { level: 9 }).toString("base64");
writeFileSync(module, "// kkuuk-engine.wasm gzipped, in base64: the engine where the bundle holds no file of it.\n"
    + `export default "${packed}";\n`);
