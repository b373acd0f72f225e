// banner() against the native kkuuk-banner: the same bytes for every text and option, and its
// messages for what it refuses.
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { readFileSync } from "node:fs";
import { join } from "node:path";
import { describe, test } from "node:test";
import { pathToFileURL } from "node:url";

import { fixture, kkuuk, nativeBanners, packageDir, runNative } from "./programs.mjs";

const { banner, bannerDetails, measure } = kkuuk;

const kTexts = {
    initialText: "즐",
    hangulLatinDigits: "꾸욱 Kkuuk 2026",
    hanjaBesideHangul: "大韓民國 만세 佈",
    blanksOnly: "   ",
    decomposedJamoCompose: "\u1100\u1161\u11a8",
    invisibleFormatCharacters: "가\u200b\u200d나",
    hangulFillerAndSoftHyphen: "가\u3164나\u00ad다",
    symbols: "■□★※㈜①",
    noGlyphDrawsBox: "가\u{1f600}",
    widerThanSurface: "꾸욱 Kkuuk 大韓 ".repeat(40),
};

// Every character code page 949 encodes, the byte sequences of banner/strike/code-page-949.txt,
// as Python's codec knows them (Node's ICU knows EUC-KR only, without the Unified Hangul Code).
function codePage949() {
    const table = readFileSync(new URL("../../banner/strike/code-page-949.txt", import.meta.url), "ascii");
    const ranges = {};
    for (const line of table.split("\n")) {
        if (line && !line.startsWith("#")) {
            const [kind, ...spans] = line.split(" ");
            ranges[kind] = spans.map((span) => span.split("-").map((end) => parseInt(end, 16)));
        }
    }
    const script = `
import json, sys
ranges = json.loads(sys.argv[1])
def each(kind):
    return [b for first, last in ranges[kind] for b in range(first, last + 1)]
characters = [bytes([single]).decode("cp949") for single in each("single")]
for lead in each("lead"):
    for trail in each("trail"):
        try:
            characters.append(bytes([lead, trail]).decode("cp949"))
        except UnicodeDecodeError:
            pass
sys.stdout.write("\\n".join(characters))
`;
    return execFileSync("python3", ["-c", script, JSON.stringify(ranges)], { encoding: "utf8" }).split("\n");
}

describe("banner equals kkuuk-banner", () => {
    test("for the table of texts", async () => {
        const expected = nativeBanners(Object.values(kTexts));
        for (const [i, [rule, text]] of Object.entries(kTexts).entries()) {
            assert.equal(await banner(text), expected[i], rule);
        }
    });

    test("for every character of code page 949", async () => {
        const characters = codePage949();
        assert.ok(characters.length > 17000, `${characters.length} characters`);
        const expected = nativeBanners(characters);
        const differing = [];
        for (const [i, character] of characters.entries()) {
            if ((await banner(character)) !== expected[i]) {
                differing.push(`U+${character.codePointAt(0).toString(16).toUpperCase()}`);
            }
        }
        assert.deepEqual(differing, []);
    });

    test("for the fixtures of the window and the companion", async () => {
        assert.equal(await banner("즐"), fixture("jeul.banner"));
        assert.equal(await banner("즐 즐"), fixture("jeul-space-jeul.banner"));
        assert.equal(await banner("즐", { ink: "#", paper: "." }), fixture("jeul-ascii.banner"));
    });

    test("an empty text has no banner", async () => {
        assert.equal(await banner(""), "");
    });
});

const kLong = fixture("companion/long-text.txt");

// kkuuk-banner's arguments beside the same options for banner(), as the companion's own tests
// combine them.
const kOptionCases = [
    ["signs", ["--ink", "#", "--paper", "."], { ink: "#", paper: "." }, "즐"],
    ["emoji signs", ["--ink", "🟥", "--paper", "⬜"], { ink: "🟥", paper: "⬜" }, "꾸욱"],
    ["crlf", ["--crlf"], { crlf: true }, "즐"],
    ["crlf with wrapping", ["--crlf", "-w", "20"], { crlf: true, width: 20 }, "즐 즐"],
    ["wrap at a space", ["-w", "20"], { width: 20 }, "즐 즐"],
    ["wide word split, right", ["-w30", "-r"], { width: 30, align: "right" }, "즐즐즐"],
    ["centred", ["-w", "60", "-c"], { width: 60, align: "center" }, "가운데 정렬"],
    ["width 0 never wraps", ["-w", "0"], { width: 0 }, "즐"],
    ["huge width pads nothing", ["-w", "2000000000"], { width: 2000000000 }, "즐"],
    ["right in a wide width", ["-r", "-w", "100000"], { align: "right", width: 100000 }, "즐"],
    ...["crop", "flip", "flop", "180", "left", "right", "border"].map((name) =>
        [`filter ${name}`, ["-F", name], { filters: name }, "즐"]),
    ["chain", ["-F", "crop:border"], { filters: "crop:border" }, "즐"],
    ["repeated filters", ["-F", "crop", "-F", "border"], { filters: ["crop", "border"] }, "즐"],
    ["long line", [], {}, kLong],
    ["long crop", ["-F", "crop"], { filters: "crop" }, kLong],
    ["long flip", ["-F", "flip"], { filters: "flip" }, kLong],
    ["long half turn", ["-F", "180"], { filters: "180" }, kLong],
    ["long left", ["-F", "left"], { filters: "left" }, kLong],
    ["long right crop border", ["-F", "right:crop:border"], { filters: "right:crop:border" }, kLong],
    ["blanks flop crop", ["-F", "flop:crop"], { filters: "flop:crop" }, " ".repeat(700)],
    ["long wrapped, centred, framed", ["-w", "3100", "-c", "-F", "border"],
        { width: 3100, align: "center", filters: "border" }, `${kLong} ${kLong}`],
    ["missing glyph drawn as a box", [], {}, "\u0e01"],
    ["split between user-perceived characters", ["-w", "1"], { width: 1 },
        "e\u0301\u{1f1f0}\u{1f1f7}\u{1f468}\u200d\u{1f469}\u200d\u{1f467}\u1100\u1161\u11a8"],
];

test("banner takes the companion's options with the same bytes", async () => {
    for (const [rule, args, options, text] of kOptionCases) {
        const native = runNative([...args, "--", text]);
        assert.equal(native.status, 0, `${rule}: ${native.stderr}`);
        assert.equal(await banner(text, options), native.stdout.toString(), rule);
    }
});

// What banner() refuses: [arguments, class, code, message].
const kRefusals = [
    [[42], TypeError, "KKUUK_INVALID_TEXT", "text must be a string, not number"],
    [["ab\ud800c"], TypeError, "KKUUK_INVALID_TEXT", "text is not valid UTF-16: a lone surrogate at offset 2"],
    [["\udc00"], TypeError, "KKUUK_INVALID_TEXT", "text is not valid UTF-16: a lone surrogate at offset 0"],
    [["즐", "crop"], TypeError, "KKUUK_INVALID_OPTIONS", "options must be a plain object, not string"],
    [["즐", null], TypeError, "KKUUK_INVALID_OPTIONS", "options must be a plain object, not null"],
    [["즐", new Map()], TypeError, "KKUUK_INVALID_OPTIONS", "options must be a plain object, not a Map"],
    [["즐", []], TypeError, "KKUUK_INVALID_OPTIONS", "options must be a plain object, not an array"],
    [["즐", { frobnicate: true }], TypeError, "KKUUK_UNKNOWN_OPTION",
        "unknown option \"frobnicate\": the options are ink, paper, signs, dpi, crlf, width, align, "
        + "filters, maxLength, maxCharacters"],
    [["즐", { ink: 5 }], TypeError, "KKUUK_INVALID_OPTION_TYPE", "ink must be a string, not number"],
    [["즐", { paper: null }], TypeError, "KKUUK_INVALID_OPTION_TYPE", "paper must be a string, not null"],
    [["즐", { ink: "" }], RangeError, "KKUUK_INVALID_OPTION_VALUE", "ink must not be empty"],
    [["즐", { ink: "\ud800" }], RangeError, "KKUUK_INVALID_OPTION_VALUE", "ink holds a lone surrogate at offset 0"],
    [["즐", { paper: "가".repeat(22) }], RangeError, "KKUUK_INVALID_OPTION_VALUE",
        "paper must be at most 64 bytes of UTF-8, not 66"],
    ...["\n", "\r", "\v", "\f", "\u0085", "\u2028", "\u2029"].map((lineBreak) => [["즐", { ink: `a${lineBreak}b` }],
        RangeError, "KKUUK_INVALID_OPTION_VALUE", `ink must not hold a line break (U+${
            lineBreak.codePointAt(0).toString(16).toUpperCase().padStart(4, "0")})`]),
    [["즐", { signs: "circles" }], RangeError, "KKUUK_INVALID_OPTION_VALUE",
        'signs must be "squares", "emoji", "shortcodes", not "circles"'],
    [["즐", { width: "40" }], TypeError, "KKUUK_INVALID_OPTION_TYPE", "width must be a number, not string"],
    ...[-1, 2147483648, 2.5, NaN].map((width) => [["즐", { width }], RangeError, "KKUUK_INVALID_OPTION_VALUE",
        `width must be a whole number from 0 to 2147483647, not ${width}`]),
    [["즐", { dpi: 72 }], RangeError, "KKUUK_INVALID_OPTION_VALUE",
        "dpi must be 96, not 72: this engine holds its glyphs at 96 dpi only"],
    [["즐", { dpi: 96.5 }], RangeError, "KKUUK_INVALID_OPTION_VALUE",
        "dpi must be a whole number from 1 to 9007199254740991, not 96.5"],
    [["즐", { dpi: "96" }], TypeError, "KKUUK_INVALID_OPTION_TYPE", "dpi must be a number, not string"],
    [["즐", { crlf: "yes" }], TypeError, "KKUUK_INVALID_OPTION_TYPE", "crlf must be true or false, not string"],
    [["즐", { align: "middle" }], RangeError, "KKUUK_INVALID_OPTION_VALUE",
        'align must be "left", "center", "right", not "middle"'],
    [["즐", { align: Symbol("x") }], TypeError, "KKUUK_INVALID_OPTION_TYPE", "align must be a string, not symbol"],
    ...[5, true, {}].map((filters) => [["즐", { filters }], TypeError, "KKUUK_INVALID_OPTION_TYPE",
        `filters must be a string or an array of strings, not ${typeof filters}`]),
    [["즐", { filters: ["crop", 5] }], TypeError, "KKUUK_INVALID_OPTION_TYPE",
        "filters must be a string or an array of strings, not number"],
    ...[["crop:sparkle", "sparkle"], [["crop", ""], ""], ["list", "list"], [["crpo"], "crpo"]].map(([filters, name]) =>
        [["즐", { filters }], RangeError, "KKUUK_INVALID_OPTION_VALUE",
            `filters holds "${name}", which is not a filter: the filters are crop, flip, flop, 180, left, right, border`]),
    [["즐", { filters: Array(101).fill("crop") }], RangeError, "KKUUK_INVALID_OPTION_VALUE",
        "filters: at most 100 filters can be applied, not 101"],
    [["즐", { maxLength: -1 }], RangeError, "KKUUK_INVALID_OPTION_VALUE",
        "maxLength must be a whole number from 0 to 9007199254740991, not -1"],
    [["즐", { maxCharacters: 0 }], RangeError, "KKUUK_INVALID_OPTION_VALUE",
        "maxCharacters must be a whole number from 1 to 9007199254740991, not 0"],
    [["즐즐", { maxLength: 1 }], RangeError, "KKUUK_TEXT_TOO_LONG",
        "text is too long: it has 2 UTF-16 units, more than maxLength (1)"],
    [["가".repeat(1_000_001)], RangeError, "KKUUK_TEXT_TOO_LONG",
        "text is too long: it has 1000001 UTF-16 units, more than maxLength (1000000)"],
    [["즐", { maxCharacters: 181 }], RangeError, "KKUUK_BANNER_TOO_LONG",
        "the banner is too long: it has 182 characters, more than maxCharacters (181)"],
];

test("a wrong type is a TypeError, a value out of range a RangeError, each with its code", async () => {
    for (const [args, name, code, message] of kRefusals) {
        await assert.rejects(banner(...args), (error) => {
            assert.ok(error instanceof name, `${error.name} for ${message}`);
            assert.deepEqual({ code: error.code, message: error.message }, { code, message });
            return true;
        });
    }
    assert.equal(await banner("즐", { dpi: 96, maxCharacters: 182, maxLength: 2 }), await banner("즐"));
});

test("a refused option leaves the engine as it was", async () => {
    const jeul = await banner("즐", { ink: "#", paper: "." });
    await assert.rejects(banner("즐", { ink: "#", paper: ".", dpi: 0 }));
    assert.equal(await banner("즐", { ink: "#", paper: "." }), jeul);
    assert.equal(await banner("즐"), fixture("jeul.banner"));
});

// Where there is no Node Buffer, as in a browser, the banner's text is made by TextDecoder.
test("banner gives the same strings without Node's Buffer", async () => {
    const cases = [["즐", {}], [kTexts.widerThanSurface, {}], ["즐", { ink: "#", paper: "\ufeff" }]];
    const script = `delete globalThis.Buffer;
        const { banner } = await import(${JSON.stringify(pathToFileURL(join(packageDir, "kkuuk.js")).href)});
        const cases = JSON.parse(process.argv[1]);
        console.log(JSON.stringify(await Promise.all(cases.map(([text, options]) => banner(text, options)))));`;
    const made = JSON.parse(execFileSync(process.execPath,
        ["--input-type=module", "-e", script, JSON.stringify(cases)], { encoding: "utf8" }));
    for (const [i, [text, options]] of cases.entries()) {
        assert.equal(made[i], await banner(text, options), JSON.stringify(options));
    }
    assert.ok(made[2].startsWith("\ufeff"), "a leading U+FEFF is a sign, kept");
});

describe("bannerSync", () => {
    test("gives banner()'s strings and throws what banner() rejects with", async () => {
        const cases = [
            ["즐", undefined],
            ["", undefined],
            [kTexts.widerThanSurface, undefined],
            ["즐 즐", { width: 20, crlf: true, filters: "crop:border" }],
            ["꾸욱", { ink: "🟥", paper: "⬜" }],
        ];
        for (const [text, options] of cases) {
            assert.equal(kkuuk.bannerSync(text, options), await banner(text, options), text);
        }
        for (const [args] of kRefusals) {
            const rejected = await banner(...args).catch((error) => error);
            assert.throws(() => kkuuk.bannerSync(...args),
                { name: rejected.name, code: rejected.code, message: rejected.message }, String(args[0]));
        }
    });

    test("is refused until the engine is loaded", async () => {
        const fresh = await import(`${pathToFileURL(join(packageDir, "kkuuk.js")).href}?fresh`);
        assert.throws(() => fresh.bannerSync("즐"), { code: "KKUUK_ENGINE_NOT_LOADED",
            message: "the engine is not loaded: await ready() before bannerSync()" });
        await fresh.ready();
        assert.equal(fresh.bannerSync("즐"), fixture("jeul.banner"));
    });
});

describe("for a chat", () => {
    test("each line of a text makes its banners, as each line of kkuuk-banner's input does", async () => {
        for (const [text, options, args] of [
            ["즐\n즐", {}, []],
            ["즐\r\n\n꾸욱\n", {}, []],
            ["즐 즐\n가", { width: 20, crlf: true }, ["-w", "20", "--crlf"]],
            ["\n", {}, []],
        ]) {
            const native = runNative(args, { input: text });
            assert.equal(await banner(text, options), native.stdout.toString(), JSON.stringify(text));
        }
    });

    test("named signs are pairs a chat shows evenly, and ink or paper given wins", async () => {
        const plain = await banner("즐");
        const cases = [
            [{ signs: "squares" }, "■", "□"],
            [{ signs: "emoji" }, "⬛", "⬜"],
            [{ signs: "shortcodes" }, ":black_large_square:", ":white_large_square:"],
            [{ signs: "emoji", paper: "." }, "⬛", "."],
        ];
        for (const [options, ink, paper] of cases) {
            assert.equal(await banner("즐", options), plain.replaceAll("■", ink).replaceAll("□", paper),
                JSON.stringify(options));
        }
    });

    test("measure gives the rows, columns and characters of the banner it would make", async () => {
        const cases = [
            ["즐", {}],
            ["안녕하세요 여러분 반가워요", { width: 40 }],
            ["즐\n즐", { signs: "shortcodes", crlf: true }],
            ["꾸욱", { ink: "🟥", paper: "□", filters: "crop:border" }],
            ["", {}],
        ];
        for (const [text, options] of cases) {
            const made = await banner(text, options);
            const lines = made === "" ? [] : made.split(/\r?\n/).slice(0, -1);
            assert.deepEqual(await measure(text, options), {
                rows: lines.length,
                columns: Math.max(0, ...lines.map((line) =>
                    [...line.replaceAll(options.ink ?? "■", "#").replaceAll(options.paper ?? "□", ".")
                        .replaceAll(":black_large_square:", "#").replaceAll(":white_large_square:", ".")].length)),
                characters: [...made].length,
                length: made.length,
            }, JSON.stringify([text, options]));
        }
        const discord = await measure("안녕하세요 여러분 반가워요", { width: 40 });
        await assert.rejects(banner("안녕하세요 여러분 반가워요", { width: 40, maxCharacters: discord.characters - 1 }),
            { code: "KKUUK_BANNER_TOO_LONG", size: discord.characters });
    });

    test("bannerDetails names each character drawn as the missing-glyph box once", async () => {
        const text = "🧿가𠀀ก🧿\n가ก";
        const details = await bannerDetails(text, { signs: "emoji" });
        assert.deepEqual(details.missing, ["🧿", "𠀀", "ก"]);
        assert.equal(details.banner, await banner(text, { signs: "emoji" }));
        assert.deepEqual({ ...details, banner: undefined, missing: undefined },
            { ...(await measure(text, { signs: "emoji" })), banner: undefined, missing: undefined });
        assert.deepEqual((await bannerDetails("꾸욱 Kkuuk")).missing, []);
        const native = runNative(["🧿가𠀀ก🧿"]);
        assert.equal(native.stderr.match(/no font has/g)?.length, 3, native.stderr);
    });
});

// A banner past what 32-bit sizes hold was sized from a wrapped count and written past its
// buffer; now each such length is the same RangeError, and the engine goes on.
test("a banner too long for the engine is a RangeError with its size, whatever the length", async () => {
    for (const letters of [21e6, 26e6, 31e6]) {
        const text = "a".repeat(letters);
        await assert.rejects(banner(text, { maxLength: Infinity }), (error) => {
            assert.ok(error instanceof RangeError, `${error.name}: ${error.message}`);
            assert.equal(error.code, "KKUUK_BANNER_TOO_LONG");
            assert.match(error.message, /^the banner is too long: it has \d+ characters/);
            assert.ok(error.size > 2 ** 29, `${letters}: ${error.size}`);
            return true;
        }, String(letters));
    }
    assert.equal(await banner("즐"), fixture("jeul.banner"));
});

describe("ready", () => {
    const fresh = (name) => import(`${pathToFileURL(join(packageDir, "kkuuk.js")).href}?${name}`);
    const engineUrl = pathToFileURL(join(packageDir, "kkuuk-engine.wasm"));

    test("takes the engine's URL, its text or a Response", async () => {
        const engineBytes = readFileSync(engineUrl);
        for (const [name, source] of [
            ["url", engineUrl],
            ["text", engineUrl.href],
            ["response", new Response(engineBytes, { headers: { "content-type": "application/wasm" } })],
            ["module", await WebAssembly.compile(engineBytes)],
        ]) {
            const kkuukFresh = await fresh(name);
            await kkuukFresh.ready(source);
            assert.equal(kkuukFresh.bannerSync("즐"), fixture("jeul.banner"), name);
        }
    });

    test("names the file it could not load and what to do, and tries again later", async () => {
        const kkuukFresh = await fresh("missing");
        const missing = new URL("nowhere/kkuuk-engine.wasm", engineUrl);
        await assert.rejects(kkuukFresh.ready(missing), (error) => {
            assert.equal(error.code, "KKUUK_ENGINE_UNAVAILABLE");
            assert.match(error.message, new RegExp(`^cannot load the engine kkuuk-engine.wasm from ${missing.href}: `
                + "ENOENT.*Serve kkuuk-engine.wasm from the kkuuk package beside the script, or pass its URL"));
            return true;
        });
        await assert.rejects(kkuukFresh.ready(new Response("", { status: 404, statusText: "Not Found" })),
            { code: "KKUUK_ENGINE_UNAVAILABLE", message: /^cannot load the engine kkuuk-engine.wasm: 404 Not Found\./ });
        await assert.rejects(kkuukFresh.ready(5), { name: "TypeError", code: "KKUUK_INVALID_SOURCE" });
        assert.equal(await kkuukFresh.banner("즐"), fixture("jeul.banner"));
    });
});
