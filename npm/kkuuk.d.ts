/** A filter of kkuuk-banner's -F, applied to each banner after wrapping. */
export type FilterName = "crop" | "flip" | "flop" | "180" | "left" | "right" | "border";

/** Filters joined by ":" in the order they apply, such as "crop:border" (up to four; a list takes more). */
export type FilterChain =
    | FilterName
    | `${FilterName}:${FilterName}`
    | `${FilterName}:${FilterName}:${FilterName}`
    | `${FilterName}:${FilterName}:${FilterName}:${FilterName}`;

/**
 * Sign pairs that chats show evenly: "squares" ■ and □ (the default), "emoji" ⬛ and ⬜,
 * "shortcodes" :black_large_square: and :white_large_square: (Discord, Slack).
 */
export type SignPreset = "squares" | "emoji" | "shortcodes";

export interface BannerOptions {
    /** The sign of ink, instead of "■" (at most 64 bytes of UTF-8, no line break). */
    ink?: string;
    /** The sign of paper, instead of "□". */
    paper?: string;
    /** A named pair of signs; ink and paper, when given, take the place of its own. */
    signs?: SignPreset;
    /** The screen resolution to draw at: this engine holds its glyphs at 96 (the default) only. */
    dpi?: number;
    /** End lines with CR LF instead of LF. */
    crlf?: boolean;
    /**
     * Wrap a long text into banners of at most this many signs (0 to 2147483647), stacked with
     * an empty line between them; breaks fall at spaces. 0 (the default) never wraps.
     */
    width?: number;
    /** Where wrapped banners sit within width, padded with paper (default "left"). */
    align?: "left" | "center" | "right";
    /** Filters in the order given: a chain such as "crop:border", or a list of chains. */
    filters?: FilterChain | readonly FilterChain[];
    /**
     * The longest text taken, in UTF-16 units (default 1,000,000; Infinity for none): a longer
     * one is refused at once, before any work, with a RangeError KKUUK_TEXT_TOO_LONG.
     */
    maxLength?: number;
    /**
     * The largest banner taken, in characters (code points) counting line ends, such as a
     * chat's limit for a message: a larger one is refused with a RangeError
     * KKUUK_BANNER_TOO_LONG whose size is the characters it would have had.
     */
    maxCharacters?: number;
}

/** The code of every error the package throws, the same whatever the release. */
export type KkuukErrorCode =
    /** TypeError: the text is not a string, or holds a lone surrogate. */
    | "KKUUK_INVALID_TEXT"
    /** RangeError: the text is longer than maxLength. */
    | "KKUUK_TEXT_TOO_LONG"
    /** TypeError: the options are not a plain object. */
    | "KKUUK_INVALID_OPTIONS"
    /** TypeError: an option the API does not have. */
    | "KKUUK_UNKNOWN_OPTION"
    /** TypeError: an option of the wrong type. */
    | "KKUUK_INVALID_OPTION_TYPE"
    /** RangeError: an option's value is not one it takes (its message says which are). */
    | "KKUUK_INVALID_OPTION_VALUE"
    /** RangeError: the banner is larger than maxCharacters, a string or the engine can hold. */
    | "KKUUK_BANNER_TOO_LONG"
    /** RangeError: the engine's memory cannot hold the work. */
    | "KKUUK_OUT_OF_MEMORY"
    /** Error: bannerSync() before ready() has resolved. */
    | "KKUUK_ENGINE_NOT_LOADED"
    /** Error: kkuuk-engine.wasm could not be fetched or compiled; the message names its URL. */
    | "KKUUK_ENGINE_UNAVAILABLE"
    /** TypeError: ready() was given something other than a URL, a Response or a module. */
    | "KKUUK_INVALID_SOURCE"
    /** Error: the engine refused the work for a reason of its own. */
    | "KKUUK_ENGINE_FAILED";

/** What banner() and its kin throw: a TypeError, a RangeError or an Error, with its code. */
export interface KkuukError extends Error {
    readonly code: KkuukErrorCode;
    /** For KKUUK_TEXT_TOO_LONG and KKUUK_BANNER_TOO_LONG: the size of the text or banner. */
    readonly size?: number;
}

/**
 * The banner of text as kkuuk-banner prints it: 13 lines of signs, each ending in LF (CR LF
 * with crlf), or several such banners with an empty line between them when width wraps the
 * text or the text holds line breaks (each line makes its banners, as each line of
 * kkuuk-banner's input does); "" for an empty text. Rejects with a KkuukError.
 */
export function banner(text: string, options?: BannerOptions): Promise<string>;

/**
 * banner() made at once, for a caller that has awaited ready() (a loop or a Web Worker that
 * makes many banners): the same string, or the same KkuukError thrown instead of rejected;
 * KKUUK_ENGINE_NOT_LOADED while the engine is not loaded.
 */
export function bannerSync(text: string, options?: BannerOptions): string;

/** A banner's size: what a chat counts before it is sent. */
export interface BannerSize {
    /** Its lines, with the empty ones between stacked banners. */
    rows: number;
    /** Its widest line, in signs. */
    columns: number;
    /** Its code points, line ends included. */
    characters: number;
    /** Its UTF-16 units (a string's length), line ends included. */
    length: number;
}

/** The banner with its size and the characters drawn as the missing-glyph box. */
export interface BannerDetails extends BannerSize {
    banner: string;
    /** Each character that no face has, once, in the order it first comes. */
    missing: string[];
}

/** The size banner() would give text, found without making its string of signs. */
export function measure(text: string, options?: BannerOptions): Promise<BannerSize>;

/** banner() with the banner's size and the characters drawn as the missing-glyph box. */
export function bannerDetails(text: string, options?: BannerOptions): Promise<BannerDetails>;

/** A URL object, as new URL() makes it. */
export interface UrlLike {
    readonly href: string;
}

/** A Response, as fetch() resolves to. */
export interface ResponseLike {
    readonly ok: boolean;
    readonly status: number;
    readonly url: string;
    arrayBuffer(): Promise<ArrayBuffer>;
}

/**
 * Loads the engine now rather than at the first banner, as a page may while it starts; rejects
 * with KKUUK_ENGINE_UNAVAILABLE when it cannot load (a later call tries again). source is
 * kkuuk-engine.wasm's URL (`import url from "kkuuk/kkuuk-engine.wasm"` where a bundler gives
 * assets a URL), a Response for it, or the engine compiled already as a WebAssembly.Module
 * (say by a page for its Web Worker); without it the engine is read from beside the module.
 */
export function ready(source?: string | UrlLike | ResponseLike | object): Promise<void>;

/** What kkuuk-banner for Node runs on: descriptors 0, 1 and 2, the terminal, the environment. */
export interface CommandHost {
    /** Reads into bytes and returns the count, 0 at the end; throws an error with an errno code. */
    read(fd: number, bytes: Uint8Array): number;
    /** Writes some of bytes and returns the count; throws an error with an errno code. */
    write(fd: number, bytes: Uint8Array): number;
    /** The terminal's columns, or 0 when standard output is no terminal. */
    columns(): number;
    /** COLUMNS, LC_ALL, LC_CTYPE and LANG as the command should see them. */
    environment: Record<string, string | undefined>;
}

/** Runs kkuuk-banner with its arguments on host and resolves to its exit status. */
export function runCommand(args: readonly string[], host: CommandHost): Promise<number>;
