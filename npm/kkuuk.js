// kkuuk for JavaScript: banner(text, options) gives the banner kkuuk-banner prints for a text,
// made by the same engine compiled to WebAssembly (kkuuk-engine.mjs and .wasm beside this file).
import createEngineModule from "./kkuuk-engine.mjs";

const encoder = new TextEncoder();
const decoder = new TextDecoder();
const utf16Decoder = new TextDecoder("utf-16le");
// Node's Buffer makes a string of UTF-16 several times faster than its TextDecoder does, and
// its ucs2Slice, which toString("utf16le") calls after checking its arguments again, faster
// still for a short banner.
const NodeBuffer = globalThis.Buffer;
const hasUcs2Slice = typeof NodeBuffer?.prototype.ucs2Slice === "function";
const kAlignments = ["left", "center", "right"];
const kKeptOptionSets = 64;
// Texts of up to this many units are encoded here: for a chat line, encodeInto takes longer.
const kHandEncoded = 64;

function wellFormed(text) {
    return text.isWellFormed ? text.isWellFormed() : !/\p{Cs}/u.test(text);
}

// Writes well-formed text into heap at at as UTF-8; returns the bytes written.
function encodeShort(text, heap, at) {
    let n = at;
    for (let i = 0; i < text.length; i += 1) {
        let c = text.charCodeAt(i);
        if (c < 0x80) {
            heap[n++] = c;
            continue;
        }
        if (c < 0x800) {
            heap[n++] = 0xc0 | (c >> 6);
        } else if (c >= 0xd800 && c < 0xdc00) {
            i += 1;
            c = 0x10000 + ((c - 0xd800) << 10) + (text.charCodeAt(i) - 0xdc00);
            heap[n++] = 0xf0 | (c >> 18);
            heap[n++] = 0x80 | ((c >> 12) & 0x3f);
            heap[n++] = 0x80 | ((c >> 6) & 0x3f);
        } else {
            heap[n++] = 0xe0 | (c >> 12);
            heap[n++] = 0x80 | ((c >> 6) & 0x3f);
        }
        heap[n++] = 0x80 | (c & 0x3f);
    }
    return n - at;
}

function checkText(text) {
    if (typeof text !== "string") {
        throw new TypeError(`text must be a string, not ${typeof text}`);
    }
    if (!wellFormed(text)) {
        throw new Error(`text: invalid UTF-16 at offset ${text.search(/\p{Cs}/u)} (a lone surrogate)`);
    }
}

function sign(key, value) {
    if (typeof value !== "string") {
        throw new TypeError(`option ${key} takes a string, not ${typeof value}`);
    }
    if (!wellFormed(value)) {
        throw new Error(`option ${key} takes a non-empty UTF-8 string`);
    }
    return value;
}

function wholeNumber(key, value) {
    if (typeof value !== "number" && typeof value !== "string") {
        throw new TypeError(`option ${key} takes a number, not ${typeof value}`);
    }
    return String(value);
}

// The options as kkuuk-banner's: [long name, name in messages, value or null], checked there.
function optionArguments(options) {
    if (options === null || typeof options !== "object") {
        throw new TypeError("options must be an object");
    }
    const list = [];
    for (const [key, value] of Object.entries(options)) {
        if (value === undefined) {
            continue;
        }
        switch (key) {
            case "ink":
            case "paper":
                list.push([`--${key}`, key, sign(key, value)]);
                break;
            case "dpi":
            case "width":
                list.push([`--${key}`, key, wholeNumber(key, value)]);
                break;
            case "crlf":
                if (typeof value !== "boolean") {
                    throw new TypeError(`option crlf takes true or false, not ${typeof value}`);
                }
                if (value) {
                    list.push(["--crlf", key, null]);
                }
                break;
            case "align":
                if (!kAlignments.includes(value)) {
                    throw new Error(`option align takes 'left', 'center' or 'right', not '${value}'`);
                }
                list.push([`--${value}`, key, null]);
                break;
            case "filters":
                for (const chain of typeof value === "string" ? [value] : Array.from(value)) {
                    // kkuuk-banner's "-F list" lists the filters instead of applying one.
                    if (chain === "list") {
                        throw new Error("unknown filter 'list'");
                    }
                    list.push(["--filter", key, sign(key, chain)]);
                }
                break;
            default:
                throw new Error(`unknown option '${key}'`);
        }
    }
    return list;
}

class Engine {
    #module;
    #input = 0;
    #capacity = 0;
    // Views of the engine's memory, made again when it grows, which empties the old ones: its
    // bytes, its words, in Node the whole of it as a Buffer, and the text's room.
    #bytes = null;
    #words = null;
    #heapBuffer = null;
    #inputView = null;
    #defaults;
    // Option sets made in the engine, by their arguments, the oldest first.
    #optionSets = new Map();

    // The engine's own kkuuk_banner. The glue's export is a stand-in that puts the engine's
    // function in its place at the first call and goes through apply() until then, so it is
    // taken after one call (of an empty text, which draws nothing).
    #bannerCall;

    constructor(module) {
        this.#module = module;
        this.#defaults = module._kkuuk_options_new();
        module._kkuuk_banner(this.#defaults, 0, 0);
        this.#bannerCall = module._kkuuk_banner;
    }

    banner(text, options) {
        const handle = options === undefined ? this.#defaults : this.#optionSet(options);
        const room = text.length * 3;
        if (room > this.#capacity) {
            this.#grow(room);
        }
        this.#view();
        let written;
        if (text.length <= kHandEncoded) {
            written = encodeShort(text, this.#bytes, this.#input);
        } else {
            this.#inputView ??= this.#bytes.subarray(this.#input, this.#input + this.#capacity);
            written = encoder.encodeInto(text, this.#inputView).written;
        }
        return this.#take(this.#bannerCall(handle, this.#input, written));
    }

    #view() {
        if (this.#words?.length) {
            return;
        }
        this.#bytes = this.#module.HEAPU8;
        this.#words = this.#module.HEAPU32;
        this.#heapBuffer = NodeBuffer ? NodeBuffer.from(this.#bytes.buffer) : null;
        this.#inputView = null;
    }

    // kkuuk-banner's exit status for the arguments, on the host's descriptors.
    run(args, host) {
        const module = this.#module;
        for (const [name, value] of Object.entries(host.environment)) {
            this.#withStrings([name, value ?? ""], ([namePointer, valuePointer]) =>
                module._kkuuk_environment(namePointer, value === undefined ? 0 : valuePointer));
        }
        const words = ["kkuuk-banner", ...args];
        return this.#withStrings(words, (pointers) => {
            const argv = module._malloc(4 * pointers.length + 4);
            if (!argv) {
                throw new Error("out of memory");
            }
            module.HEAPU32.set([...pointers, 0], argv >> 2);
            module.kkuukHost = host;
            try {
                return module._kkuuk_main(words.length, argv);
            } finally {
                module.kkuukHost = null;
                module._free(argv);
            }
        });
    }

    #grow(room) {
        const capacity = Math.max(room, 2 * this.#capacity, 1024);
        const input = this.#module._malloc(capacity);
        if (!input) {
            throw new Error("out of memory");
        }
        this.#module._free(this.#input);
        this.#input = input;
        this.#capacity = capacity;
        this.#inputView = null;
    }

    #optionSet(options) {
        const list = optionArguments(options);
        const key = JSON.stringify(list);
        const kept = this.#optionSets.get(key);
        if (kept !== undefined) {
            return kept;
        }
        const module = this.#module;
        const handle = module._kkuuk_options_new();
        try {
            for (const [name, shown, value] of list) {
                this.#withStrings([name, shown, value ?? ""], ([namePointer, shownPointer, valuePointer]) =>
                    this.#take(module._kkuuk_options_set(handle, namePointer, shownPointer,
                        value === null ? 0 : valuePointer, encoder.encode(value ?? "").length)));
            }
        } catch (error) {
            module._kkuuk_options_free(handle);
            throw error;
        }
        if (this.#optionSets.size >= kKeptOptionSets) {
            const [oldestKey, oldest] = this.#optionSets.entries().next().value;
            this.#optionSets.delete(oldestKey);
            module._kkuuk_options_free(oldest);
        }
        this.#optionSets.set(key, handle);
        return handle;
    }

    // Calls use with the strings as NUL-ended UTF-8 in the engine's memory, freed afterwards.
    #withStrings(strings, use) {
        const module = this.#module;
        const pointers = [];
        try {
            for (const string of strings) {
                const bytes = encoder.encode(string + "\0");
                const pointer = module._malloc(bytes.length);
                if (!pointer) {
                    throw new Error("out of memory");
                }
                pointers.push(pointer);
                module.HEAPU8.set(bytes, pointer);
            }
            return use(pointers);
        } finally {
            pointers.forEach((pointer) => module._free(pointer));
        }
    }

    // What a call handed back: a banner in UTF-16LE as a string, or its failure's message in
    // UTF-8 thrown as an Error.
    #take(result) {
        this.#view();
        const words = this.#words;
        const at = result >> 2;
        const start = words[at];
        const end = start + words[at + 1];
        if (words[at + 2] !== 0) {
            const message = decoder.decode(this.#bytes.subarray(start, end));
            throw new Error(message.replace(/^kkuuk-banner: /, "").trimEnd());
        }
        try {
            const heap = this.#heapBuffer;
            if (!heap) {
                return utf16Decoder.decode(this.#bytes.subarray(start, end));
            }
            return hasUcs2Slice ? heap.ucs2Slice(start, end) : heap.toString("utf16le", start, end);
        } catch (error) {
            if (error instanceof RangeError || error?.code === "ERR_STRING_TOO_LONG") {
                throw new RangeError(`the banner has ${(end - start) / 2} characters, more than a JavaScript string holds`);
            }
            throw error;
        }
    }
}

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
