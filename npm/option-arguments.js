// The text and options banner() takes, checked here so that each error names the option as the
// API spells it, and the options as kkuuk-banner's arguments for the engine.
import { rangeError, typeError } from "./errors.js";

// Sign pairs that chats show evenly, by name: [ink, paper].
const kSignPresets = {
    squares: ["■", "□"],
    emoji: ["⬛", "⬜"],
    shortcodes: [":black_large_square:", ":white_large_square:"],
};
const kFilterNames = ["crop", "flip", "flop", "180", "left", "right", "border"];
const kAlignments = ["left", "center", "right"];
// The longest text, in UTF-16 units, that banner() takes unless maxLength says otherwise: its
// banner is hundreds of megabytes already.
const kDefaultMaxLength = 1_000_000;
const kLargestWidth = 2147483647;
// What kkuuk-banner takes for a sign, in bytes of UTF-8.
const kMaxSignBytes = 64;
// LF, VT, FF, CR, NEL, LINE SEPARATOR, PARAGRAPH SEPARATOR: each would break a row in two.
const kLineBreak = /[\n\v\f\r\u0085\u2028\u2029]/u;
const encoder = new TextEncoder();

function kind(value) {
    if (value === null) {
        return "null";
    }
    return Array.isArray(value) ? "an array" : typeof value;
}

function wellFormed(text) {
    return text.isWellFormed ? text.isWellFormed() : !/\p{Cs}/u.test(text);
}

function wrongType(key, wanted, value) {
    return typeError("KKUUK_INVALID_OPTION_TYPE", `${key} must be ${wanted}, not ${kind(value)}`);
}

function badValue(key, message) {
    return rangeError("KKUUK_INVALID_OPTION_VALUE", `${key} ${message}`);
}

function oneOf(key, names, value) {
    if (typeof value !== "string") {
        throw wrongType(key, "a string", value);
    }
    if (!names.includes(value)) {
        throw badValue(key, `must be ${names.map((name) => `"${name}"`).join(", ")}, not "${value}"`);
    }
    return value;
}

function sign(key, value) {
    if (typeof value !== "string") {
        throw wrongType(key, "a string", value);
    }
    if (value === "") {
        throw badValue(key, "must not be empty");
    }
    if (!wellFormed(value)) {
        throw badValue(key, `holds a lone surrogate at offset ${value.search(/\p{Cs}/u)}`);
    }
    const bytes = encoder.encode(value).length;
    if (bytes > kMaxSignBytes) {
        throw badValue(key, `must be at most ${kMaxSignBytes} bytes of UTF-8, not ${bytes}`);
    }
    const lineBreak = value.match(kLineBreak);
    if (lineBreak) {
        const code = lineBreak[0].codePointAt(0).toString(16).toUpperCase().padStart(4, "0");
        throw badValue(key, `must not hold a line break (U+${code})`);
    }
    return value;
}

function wholeNumber(key, value, least, most) {
    if (typeof value !== "number") {
        throw wrongType(key, "a number", value);
    }
    if (!Number.isInteger(value) || value < least || value > most) {
        throw badValue(key, `must be a whole number from ${least} to ${most}, not ${String(value)}`);
    }
    return value;
}

// A limit: a whole number of at least least, or Infinity for none.
function limit(key, value, least) {
    return value === Infinity ? value : wholeNumber(key, value, least, Number.MAX_SAFE_INTEGER);
}

function filterChains(value) {
    if (typeof value !== "string" && !Array.isArray(value)) {
        throw wrongType("filters", "a string or an array of strings", value);
    }
    const chains = typeof value === "string" ? [value] : value;
    for (const chain of chains) {
        if (typeof chain !== "string") {
            throw wrongType("filters", "a string or an array of strings", chain);
        }
        for (const name of chain.split(":")) {
            if (!kFilterNames.includes(name)) {
                throw badValue("filters",
                    `holds "${name}", which is not a filter: the filters are ${kFilterNames.join(", ")}`);
            }
        }
    }
    return chains;
}

// Each option: its check, and the kkuuk-banner arguments its checked value becomes, as
// [long name, name in messages, value or null]; the limits are banner()'s own.
const kOptions = {
    ink: { check: sign, arguments: (value) => [["--ink", "ink", value]] },
    paper: { check: sign, arguments: (value) => [["--paper", "paper", value]] },
    signs: {
        check: (key, value) => oneOf(key, Object.keys(kSignPresets), value),
        arguments: () => [],
    },
    dpi: {
        check: (key, value) => {
            wholeNumber(key, value, 1, Number.MAX_SAFE_INTEGER);
            if (value !== 96) {
                throw badValue(key, `must be 96, not ${value}: this engine holds its glyphs at 96 dpi only`);
            }
            return value;
        },
        arguments: () => [],
    },
    crlf: {
        check: (key, value) => {
            if (typeof value !== "boolean") {
                throw wrongType(key, "true or false", value);
            }
            return value;
        },
        arguments: (value) => (value ? [["--crlf", "crlf", null]] : []),
    },
    width: {
        check: (key, value) => wholeNumber(key, value, 0, kLargestWidth),
        arguments: (value) => [["--width", "width", String(value)]],
    },
    align: {
        check: (key, value) => oneOf(key, kAlignments, value),
        arguments: (value) => [[`--${value}`, "align", null]],
    },
    filters: {
        check: (key, value) => filterChains(value),
        arguments: (chains) => chains.map((chain) => ["--filter", "filters", chain]),
    },
    maxLength: { check: (key, value) => limit(key, value, 0), arguments: () => [] },
    maxCharacters: { check: (key, value) => limit(key, value, 1), arguments: () => [] },
};

export function checkText(text, maxLength = kDefaultMaxLength) {
    if (typeof text !== "string") {
        throw typeError("KKUUK_INVALID_TEXT", `text must be a string, not ${kind(text)}`);
    }
    if (text.length > maxLength) {
        throw rangeError("KKUUK_TEXT_TOO_LONG",
            `text is too long: it has ${text.length} UTF-16 units, more than maxLength (${maxLength})`,
            { size: text.length });
    }
    if (!wellFormed(text)) {
        throw typeError("KKUUK_INVALID_TEXT",
            `text is not valid UTF-16: a lone surrogate at offset ${text.search(/\p{Cs}/u)}`);
    }
}

// The options checked, with the signs a preset names where ink or paper is not given.
export function checkOptions(options) {
    if (options === undefined) {
        return {};
    }
    const prototype = options === null || typeof options !== "object" ? undefined
        : Object.getPrototypeOf(options);
    if (prototype !== Object.prototype && prototype !== null) {
        const what = prototype === undefined || Array.isArray(options) ? kind(options)
            : `a ${prototype.constructor?.name ?? "object"}`;
        throw typeError("KKUUK_INVALID_OPTIONS", `options must be a plain object, not ${what}`);
    }
    const checked = {};
    for (const [key, value] of Object.entries(options)) {
        const option = Object.hasOwn(kOptions, key) ? kOptions[key] : undefined;
        if (!option) {
            throw typeError("KKUUK_UNKNOWN_OPTION",
                `unknown option "${key}": the options are ${Object.keys(kOptions).join(", ")}`);
        }
        if (value !== undefined) {
            checked[key] = option.check(key, value);
        }
    }
    if (checked.signs) {
        const [ink, paper] = kSignPresets[checked.signs];
        checked.ink ??= ink;
        checked.paper ??= paper;
    }
    return checked;
}

// The checked options as kkuuk-banner's arguments, in a fixed order.
export function optionArguments(checked) {
    return Object.entries(kOptions).flatMap(([key, option]) =>
        (checked[key] === undefined ? [] : option.arguments(checked[key])));
}
