// The errors the package throws: a TypeError for a value of the wrong type, a RangeError for one
// out of range, each with a stable code for a program to tell them apart; the messages stay
// English whatever the locale.
function withCode(error, code, details) {
    return Object.assign(error, { code }, details);
}

export function typeError(code, message) {
    return withCode(new TypeError(message), code);
}

export function rangeError(code, message, details) {
    return withCode(new RangeError(message), code, details);
}

export function error(code, message, details) {
    return withCode(new Error(message, details?.cause ? { cause: details.cause } : undefined), code);
}

// A banner of size characters is more than limit takes: the caller's maxCharacters, or in
// UTF-16 units, what a string or the engine holds.
export function bannerTooLong(size, limit) {
    return rangeError("KKUUK_BANNER_TOO_LONG",
        `the banner is too long: it has ${size} characters, more than ${limit}`, { size });
}
