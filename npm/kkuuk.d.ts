/** A filter of kkuuk-banner's -F, applied to each banner after wrapping. */
export type FilterName = "crop" | "flip" | "flop" | "180" | "left" | "right" | "border";

export interface BannerOptions {
    /** The sign of ink, instead of "■". */
    ink?: string;
    /** The sign of paper, instead of "□". */
    paper?: string;
    /** The screen resolution to draw at; this engine holds its glyphs at 96 (the default) only. */
    dpi?: number;
    /** End lines with CR LF instead of LF. */
    crlf?: boolean;
    /**
     * Wrap a long text into banners of at most this many signs, stacked with an empty line
     * between them; breaks fall at spaces. 0 (the default) never wraps.
     */
    width?: number;
    /** Where wrapped banners sit within width, padded with paper (default "left"). */
    align?: "left" | "center" | "right";
    /** Filters in the order given: a chain such as "crop:border", or a list of names. */
    filters?: string | readonly (FilterName | string)[];
}

/**
 * The banner of text as kkuuk-banner prints it: 13 lines of signs, each ending in LF (CR LF
 * with crlf), or several such banners with an empty line between them when width wraps the
 * text; "" for an empty text. Rejects with an Error carrying kkuuk-banner's message for a bad
 * option, and for a text that is not valid UTF-16; with a RangeError for a sign holding a line
 * break, and for a banner longer than a
 * JavaScript string can be, or than the engine's memory holds ("out of memory").
 */
export function banner(text: string, options?: BannerOptions): Promise<string>;

/**
 * banner() made at once, for a caller that has awaited ready() (a loop or a Web Worker that
 * makes many banners): the same string, or the same Error and RangeError thrown instead of
 * rejected. Throws an Error when the engine is not loaded yet.
 */
export function bannerSync(text: string, options?: BannerOptions): string;

/**
 * Loads the engine now rather than at the first banner, as a page may while it starts; rejects
 * when it cannot load (a later call tries again). wasmModule, kkuuk-engine.wasm compiled
 * already (say by a page for its Web Worker), spares fetching and compiling it again.
 */
export function ready(wasmModule?: WebAssembly.Module): Promise<void>;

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
