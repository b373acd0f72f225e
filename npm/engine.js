// The engine compiled to WebAssembly as banner() and runCommand() use it: texts and arguments
// written into its memory, its option sets kept, and what it hands back read out as strings.
import { bannerTooLong, error, rangeError } from "./errors.js";
import { optionArguments } from "./option-arguments.js";

const encoder = new TextEncoder();
const decoder = new TextDecoder();
// A banner may begin with U+FEFF, a sign like any other, not a byte order mark to drop.
const utf16Decoder = new TextDecoder("utf-16le", { ignoreBOM: true });
// Node's Buffer makes a string of UTF-16 several times faster than its TextDecoder does, and
// its ucs2Slice, which toString("utf16le") calls after checking its arguments again, faster
// still for a short banner.
const NodeBuffer = globalThis.Buffer;
const hasUcs2Slice = typeof NodeBuffer?.prototype.ucs2Slice === "function";
const kKeptOptionSets = 64;
// What the engine's bytes are, as its Outcome says.
const kFailed = 1;
const kOutOfMemory = 2;
const kTooLong = 3;
// The longest string V8 makes, which Node and Chromium share; Firefox's is longer.
const kLongestString = 2 ** 29 - 24;
// Texts of up to this many units are encoded here: for a chat line, encodeInto takes longer.
const kHandEncoded = 64;

// The engine's memory cannot hold what was asked: a RangeError, as for a string too long.
function outOfMemory() {
    return rangeError("KKUUK_OUT_OF_MEMORY", "out of memory");
}

function tooLong(units) {
    return bannerTooLong(units, `a JavaScript string holds (${kLongestString})`);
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

export class Engine {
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

    // The banner of text for options checked by checkOptions, or undefined for the defaults.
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

    // The characters of text drawn as the missing-glyph box, each once, in the order they come.
    missing(text) {
        return this.#withStrings([text], ([pointer]) =>
            Array.from(this.#take(this.#module._kkuuk_missing(pointer, encoder.encode(text).length))));
    }

    // The bytes of memory the engine holds now.
    memorySize() {
        return this.#module.HEAPU8.length;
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
                throw outOfMemory();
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
            throw outOfMemory();
        }
        this.#module._free(this.#input);
        this.#input = input;
        this.#capacity = capacity;
        this.#inputView = null;
    }

    #optionSet(options) {
        const list = optionArguments(options);
        if (list.length === 0) {
            return this.#defaults;
        }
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
                        value === null ? 0 : valuePointer, encoder.encode(value ?? "").length), shown));
            }
        } catch (failure) {
            module._kkuuk_options_free(handle);
            throw failure;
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
                    throw outOfMemory();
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
    // UTF-8 thrown as an Error; a RangeError where memory ran out, where the banner is too long
    // (its size in UTF-16 units in place of the bytes), or for the option named option.
    #take(result, option) {
        this.#view();
        const words = this.#words;
        const at = result >> 2;
        const start = words[at];
        const end = start + words[at + 1];
        if (words[at + 2] === kOutOfMemory) {
            throw outOfMemory();
        }
        if (words[at + 2] === kTooLong) {
            throw bannerTooLong(words[at + 3] * 2 ** 32 + words[at + 4], "this engine can hold");
        }
        if (words[at + 2] === kFailed) {
            const message = decoder.decode(this.#bytes.subarray(start, end)).replace(/^kkuuk-banner: /, "")
                .trimEnd();
            throw option ? rangeError("KKUUK_INVALID_OPTION_VALUE", `${option}: ${message}`)
                : error("KKUUK_ENGINE_FAILED", message);
        }
        let made;
        try {
            const heap = this.#heapBuffer;
            if (!heap) {
                made = utf16Decoder.decode(this.#bytes.subarray(start, end));
            } else {
                made = hasUcs2Slice ? heap.ucs2Slice(start, end) : heap.toString("utf16le", start, end);
            }
        } catch (error) {
            if (error instanceof RangeError || error?.code === "ERR_STRING_TOO_LONG") {
                throw tooLong((end - start) / 2);
            }
            throw error;
        }
        // Chromium's TextDecoder gives an empty string for a text longer than a string holds.
        if (made.length !== (end - start) / 2) {
            throw tooLong((end - start) / 2);
        }
        return made;
    }
}
