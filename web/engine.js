// The banner engine compiled to WebAssembly, driven from JavaScript.
import createEngineModule from "./kkuuk-engine.mjs";

const encoder = new TextEncoder();

class Engine {
    #module;

    constructor(module) {
        this.#module = module;
    }

    // Draws text and hands its banner to view, which has clear() and appendLine(line), line by
    // line as the engine makes them; an empty text leaves view untouched. A failure of the
    // engine is thrown as an Error carrying its message, after the lines made before it.
    build(text, view) {
        const module = this.#module;
        const bytes = encoder.encode(text);
        const address = module._malloc(Math.max(bytes.length, 1));
        if (!address) {
            throw new Error(`Not enough memory for a text of ${bytes.length} bytes`);
        }
        let failure = null;
        module.kkuukView = {
            clear: () => view.clear(),
            appendLine: (line) => view.appendLine(line),
            fail: (message) => {
                failure = message;
            },
        };
        try {
            module.HEAPU8.set(bytes, address);
            module._kkuuk_build_banner(address, bytes.length);
        } finally {
            module._free(address);
            module.kkuukView = null;
        }
        if (failure !== null) {
            throw new Error(failure);
        }
    }

    // The banner of text as lines, or no lines for an empty text.
    lines(text) {
        const lines = [];
        this.build(text, { clear() { lines.length = 0; }, appendLine: (line) => lines.push(line) });
        return lines;
    }
}

// wasmModule, when given, is the engine's WebAssembly.Module compiled already, so that another
// instance costs no second download or compilation.
export async function loadEngine(wasmModule) {
    if (!wasmModule) {
        return new Engine(await createEngineModule());
    }
    let refuse;
    const refused = new Promise((resolve, reject) => {
        refuse = reject;
    });
    const options = {
        instantiateWasm(imports, receive) {
            WebAssembly.instantiate(wasmModule, imports).then(receive, refuse);
            return {};
        },
    };
    return new Engine(await Promise.race([createEngineModule(options), refused]));
}
