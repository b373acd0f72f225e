// The text and options banner() takes, checked, and the options as kkuuk-banner's arguments.
const kAlignments = ["left", "center", "right"];

function wellFormed(text) {
    return text.isWellFormed ? text.isWellFormed() : !/\p{Cs}/u.test(text);
}

export function checkText(text) {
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

// A line break in a sign would break the banner's rows; kkuuk-banner refuses it with these words.
function oneLine(key, value) {
    const found = /[\n\v\f\r\u0085\u2028\u2029]/u.exec(value);
    if (found) {
        const name = `U+${found[0].codePointAt(0).toString(16).toUpperCase().padStart(4, "0")}`;
        throw new RangeError(`option ${key} takes a string without a line break, not one holding ${name}`);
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
export function optionArguments(options) {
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
                list.push([`--${key}`, key, oneLine(key, sign(key, value))]);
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
