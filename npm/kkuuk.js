// kkuuk for JavaScript: banner(text, options) gives the banner kkuuk-banner prints for a text,
// made by the same engine compiled to WebAssembly (kkuuk-engine.mjs and .wasm beside this file).
import { Engine } from "./engine.js";
import createEngineModule from "./kkuuk-engine.mjs";
import { checkText } from "./option-arguments.js";

// In Node the glue cannot fetch a file: address, so the module reads the .wasm itself.
async function engineBinary() {
    const address = new URL("./kkuuk-engine.wasm", import.meta.url);
    if (address.protocol !== "file:") {
        return undefined;
    }
    const { readFile } = await import(/* webpackIgnore: true */ /* @vite-ignore */ "node:fs/promises");
    return readFile(address);
}

let loading = null;
let loaded = null;

// Instantiates a WebAssembly.Module of kkuuk-engine.wasm compiled already; the glue does not
// pass on a failure of its instantiateWasm hook, so it is raced here.
function createFromModule(wasmModule) {
    let refuse;
    const refused = new Promise((resolve, reject) => {
        refuse = reject;
    });
    const created = createEngineModule({
        instantiateWasm(imports, receive) {
            WebAssembly.instantiate(wasmModule, imports).then(receive, refuse);
            return {};
        },
    });
    return Promise.race([created, refused]);
}

// The engine, loaded on first need; one that failed to load, or broke, is loaded again.
// Once loaded it is at hand in loaded, so that a warm banner() waits for nothing.
function engine(wasmModule) {
    if (!loading) {
        const created = wasmModule
            ? createFromModule(wasmModule)
            : engineBinary().then((wasmBinary) => createEngineModule(wasmBinary ? { wasmBinary } : {}));
        const attempt = created.then((module) => new Engine(module));
        attempt.then(
            (ready) => {
                if (loading === attempt) {
                    loaded = ready;
                }
            },
            () => {
                if (loading === attempt) {
                    loading = null;
                }
            });
        loading = attempt;
    }
    return loading;
}

function use(ready, work) {
    try {
        return work(ready);
    } catch (error) {
        if (error instanceof WebAssembly.RuntimeError && loaded === ready) {
            loading = null;
            loaded = null;
        }
        throw error;
    }
}

// Loads the engine now instead of at the first banner, from wasmModule when it is given.
export async function ready(wasmModule) {
    await engine(wasmModule);
}

export async function banner(text, options) {
    checkText(text);
    return use(loaded ?? (await engine()), (ready) => ready.banner(text, options));
}

export function bannerSync(text, options) {
    if (!loaded) {
        throw new Error("the engine is not loaded: await ready() before bannerSync()");
    }
    checkText(text);
    return use(loaded, (ready) => ready.banner(text, options));
}

export async function runCommand(args, host) {
    return use(loaded ?? (await engine()), (ready) => ready.run(args, host));
}
