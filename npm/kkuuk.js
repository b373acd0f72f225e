// kkuuk for JavaScript: banner(text, options) gives the banner kkuuk-banner prints for a text,
// made by the same engine compiled to WebAssembly (kkuuk-engine.mjs and .wasm beside this file).
import { Engine } from "./engine.js";
import createEngineModule from "./kkuuk-engine.mjs";
import { bannerTooLong, error, typeError } from "./errors.js";
import { checkOptions, checkText } from "./option-arguments.js";

const kEngineFile = "kkuuk-engine.wasm";
// Past this much memory after a call, the engine is replaced by a fresh one, so that one huge
// banner does not keep hundreds of megabytes for the life of the process.
const kKeptMemory = 64 * 1024 * 1024;
// Named in a variable, so that no bundler tries to resolve Node's own module for a browser.
const kNodeFiles = "node:fs/promises";

function cannotLoad(address, cause) {
    const where = address ? ` from ${address}` : "";
    return error("KKUUK_ENGINE_UNAVAILABLE",
        `cannot load the engine ${kEngineFile}${where}: ${cause?.message ?? cause}. Serve `
        + `${kEngineFile} from the kkuuk package beside the script, or pass its URL, a Response `
        + `or a compiled WebAssembly.Module to ready() before the first banner`, { cause });
}

async function compileResponse(response, address) {
    if (!response.ok) {
        throw cannotLoad(address ?? response.url, `${response.status} ${response.statusText}`.trim());
    }
    try {
        return await WebAssembly.compile(await response.arrayBuffer());
    } catch (cause) {
        throw cannotLoad(address ?? response.url, cause);
    }
}

// The engine compiled from what ready() was given: a compiled module, a Response, a URL (or
// its text), or nothing for the file beside this module. In Node a file: URL is read from disk,
// where fetch cannot go.
async function compile(source) {
    if (source instanceof WebAssembly.Module) {
        return source;
    }
    if (typeof source?.arrayBuffer === "function") {
        return compileResponse(source);
    }
    if (source !== undefined && typeof source !== "string" && typeof source?.href !== "string") {
        throw typeError("KKUUK_INVALID_SOURCE", "ready() takes the URL of kkuuk-engine.wasm, a Response "
            + "or a WebAssembly.Module");
    }
    // A literal, which bundlers take for an asset to bundle beside the script.
    const address = source === undefined ? new URL("./kkuuk-engine.wasm", import.meta.url)
        : new URL(source.href ?? source, globalThis.location?.href ?? import.meta.url);
    try {
        if (address.protocol === "file:") {
            const { readFile } = await import(/* webpackIgnore: true */ /* @vite-ignore */ kNodeFiles);
            return await WebAssembly.compile(await readFile(address));
        }
        return await compileResponse(await fetch(address), address.href);
    } catch (failure) {
        const refused = failure.code === "KKUUK_ENGINE_UNAVAILABLE" ? failure : cannotLoad(address.href, failure);
        if (source !== undefined) {
            throw refused;
        }
        return embeddedEngine(refused);
    }
}

// The engine from the copy the package holds in a module, for a bundler (esbuild, Rollup) that
// bundles no file beside the script: it costs a bundle that holds it 400 kB, and where a bundler
// splits it off, nothing until the file beside the script is missing.
async function embeddedEngine(refused) {
    let packed;
    try {
        packed = (await import("./kkuuk-engine-embedded.js")).default;
    } catch {
        throw refused;
    }
    const bytes = Uint8Array.from(atob(packed), (c) => c.charCodeAt(0));
    const unpacked = new Blob([bytes]).stream().pipeThrough(new DecompressionStream("gzip"));
    return WebAssembly.compile(await new Response(unpacked).arrayBuffer());
}

let compiled = null;
let loading = null;
let loaded = null;
let renewing = false;

// Instantiates the compiled engine; the glue does not pass on a failure of its instantiateWasm
// hook, so it is raced here.
function instantiate(wasmModule) {
    let refuse;
    const refused = new Promise((resolve, reject) => {
        refuse = reject;
    });
    const created = createEngineModule({
        instantiateWasm(imports, receive) {
            WebAssembly.instantiate(wasmModule, imports).then((instance) => receive(instance, wasmModule),
                refuse);
            return {};
        },
    });
    return Promise.race([created, refused]).then((module) => new Engine(module));
}

// The engine, loaded on first need; one that failed to load, or broke, is loaded again.
// Once loaded it is at hand in loaded, so that a warm banner() waits for nothing.
function engine(source) {
    if (!loading) {
        const attempt = (compiled && source === undefined ? Promise.resolve(compiled) : compile(source))
            .then((wasmModule) => {
                compiled = wasmModule;
                return instantiate(wasmModule);
            });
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

// After a call that left the engine's memory large, a fresh engine is made from the compiled
// one; the old one serves until it is ready, and its memory goes with it.
function renewIfLarge(ready) {
    if (renewing || loaded !== ready || ready.memorySize() <= kKeptMemory) {
        return;
    }
    renewing = true;
    const attempt = instantiate(compiled);
    attempt.then((fresh) => {
        if (loaded === ready) {
            loaded = fresh;
            loading = attempt;
        }
    }, () => {}).finally(() => {
        renewing = false;
    });
}

function use(ready, work) {
    try {
        return work(ready);
    } catch (failure) {
        if (failure instanceof WebAssembly.RuntimeError && loaded === ready) {
            loading = null;
            loaded = null;
        }
        throw failure;
    } finally {
        renewIfLarge(ready);
    }
}

function countCharacters(text) {
    let surrogatePairs = 0;
    for (let i = 0; i < text.length; i += 1) {
        const unit = text.charCodeAt(i);
        if (unit >= 0xd800 && unit < 0xdc00) {
            surrogatePairs += 1;
        }
    }
    return text.length - surrogatePairs;
}

// The banner of text for options checked already, within their maxCharacters.
function draw(ready, text, checked) {
    const made = ready.banner(text, checked);
    if (checked?.maxCharacters !== undefined) {
        const characters = countCharacters(made);
        if (characters > checked.maxCharacters) {
            throw bannerTooLong(characters, `maxCharacters (${checked.maxCharacters})`);
        }
    }
    return made;
}

function checked(text, options) {
    const checkedOptions = options === undefined ? undefined : checkOptions(options);
    checkText(text, checkedOptions?.maxLength);
    return checkedOptions;
}

function measureBanner(made, checkedOptions) {
    const lineEnd = checkedOptions?.crlf ? 2 : 1;
    const lines = made === "" ? [] : made.split(checkedOptions?.crlf ? "\r\n" : "\n").slice(0, -1);
    let inks = 0;
    let papers = 0;
    let columns = 0;
    for (const line of lines) {
        columns = Math.max(columns, line.length);
        for (let i = 0; i < line.length; i += 1) {
            if (line.charCodeAt(i) === 0x23) {
                inks += 1;
            } else {
                papers += 1;
            }
        }
    }
    const ink = checkedOptions?.ink ?? "■";
    const paper = checkedOptions?.paper ?? "□";
    const lineEnds = lines.length * lineEnd;
    return {
        rows: lines.length,
        columns,
        characters: inks * countCharacters(ink) + papers * countCharacters(paper) + lineEnds,
        length: inks * ink.length + papers * paper.length + lineEnds,
    };
}

// Loads the engine now instead of at the first banner: from source when it is given (its URL,
// a Response, or a WebAssembly.Module compiled already), else from the file beside this module.
export async function ready(source) {
    await engine(source);
}

export async function banner(text, options) {
    const checkedOptions = checked(text, options);
    return use(loaded ?? (await engine()), (ready) => draw(ready, text, checkedOptions));
}

export function bannerSync(text, options) {
    const checkedOptions = checked(text, options);
    if (!loaded) {
        throw error("KKUUK_ENGINE_NOT_LOADED", "the engine is not loaded: await ready() before bannerSync()");
    }
    return use(loaded, (ready) => draw(ready, text, checkedOptions));
}

// The banner with the characters drawn as the missing-glyph box, each once, in order.
export async function bannerDetails(text, options) {
    const checkedOptions = checked(text, options);
    return use(loaded ?? (await engine()), (ready) => {
        const made = draw(ready, text, checkedOptions);
        return { banner: made, missing: ready.missing(text), ...measureBanner(
            ready.banner(text, { ...checkedOptions, ink: "#", paper: "." }), checkedOptions) };
    });
}

// The size of the banner of text: its rows and widest row in signs, and its characters (code
// points) and UTF-16 length with line ends, found without making its string of signs.
export async function measure(text, options) {
    const checkedOptions = checked(text, options);
    return use(loaded ?? (await engine()), (ready) => measureBanner(
        ready.banner(text, { ...checkedOptions, ink: "#", paper: "." }), checkedOptions));
}

export async function runCommand(args, host) {
    return use(loaded ?? (await engine()), (ready) => ready.run(args, host));
}
