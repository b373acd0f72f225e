// banner() against the native kkuuk-banner: the same bytes for every text and option, and its
// messages for what it refuses.
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { readFileSync } from "node:fs";
import { join } from "node:path";
import { describe, test } from "node:test";
import { pathToFileURL } from "node:url";

import { fixture, kkuuk, nativeBanners, packageDir, runNative } from "./programs.mjs";

const { banner } = kkuuk;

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
];

test("banner takes the companion's options with the same bytes", async () => {
    for (const [rule, args, options, text] of kOptionCases) {
        const native = runNative([...args, "--", text]);
        assert.equal(native.status, 0, `${rule}: ${native.stderr}`);
        assert.equal(await banner(text, options), native.stdout.toString(), rule);
    }
});

// Bad options, each beside the arguments kkuuk-banner refuses with the same words.
const kRefusals = [
    [{ dpi: 500 }, ["--dpi", "500"]],
    [{ dpi: 96.5 }, ["--dpi", "96.5"]],
    [{ width: -1 }, ["--width", "-1"]],
    [{ width: "abc" }, ["--width", "abc"]],
    [{ ink: "" }, ["--ink", ""]],
    [{ paper: "" }, ["--paper", ""]],
    [{ filters: "crop:sparkle" }, ["-F", "crop:sparkle"]],
    [{ filters: ["crop", ""] }, ["-F", "crop", "-F", ""]],
    [{ frobnicate: true }, ["--frobnicate"]],
];

test("bad options are refused with kkuuk-banner's message", async () => {
    for (const [options, args] of kRefusals) {
        const native = runNative([...args, "즐"]);
        assert.equal(native.status, 2);
        const message = native.stderr.split("\n")[0].replace(/^kkuuk-banner: /, "")
            .replace(/--(\w+)/, "$1");
        await assert.rejects(banner("즐", options), { name: "Error", message }, args.join(" "));
    }
});

test("what kkuuk-banner has no words for", async () => {
    const cases = [
        [["즐", { align: "middle" }], Error, "option align takes 'left', 'center' or 'right', not 'middle'"],
        [["즐", { filters: "list" }], Error, "unknown filter 'list'"],
        [["즐", { ink: 5 }], TypeError, "option ink takes a string, not number"],
        [["즐", { crlf: "yes" }], TypeError, "option crlf takes true or false, not string"],
        [["즐", "crop"], TypeError, "options must be an object"],
        [[42], TypeError, "text must be a string, not number"],
        [["ab\ud800c"], Error, "text: invalid UTF-16 at offset 2 (a lone surrogate)"],
        [["\udc00"], Error, "text: invalid UTF-16 at offset 0 (a lone surrogate)"],
        [["즐", { ink: "\ud800" }], Error, "option ink takes a non-empty UTF-8 string"],
        [["즐", { ink: "a\nb" }], RangeError,
            "option ink takes a string without a line break, not one holding U+000A"],
        [["즐", { paper: "\u2029" }], RangeError,
            "option paper takes a string without a line break, not one holding U+2029"],
        [["즐", { dpi: 120 }], Error,
            "Cannot draw text at 15 px to the em: this program holds its glyphs at 12 px only"],
    ];
    for (const [args, name, message] of cases) {
        await assert.rejects(banner(...args), (error) => {
            assert.ok(error instanceof name, `${error.name} for ${message}`);
            assert.equal(error.message, message);
            return true;
        });
    }
    assert.equal(await banner("즐", { dpi: 96 }), await banner("즐"), "96 dpi is drawn");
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
        for (const args of [[42], ["ab\ud800c"], ["즐", { width: -1 }], ["즐", { sparkle: 1 }]]) {
            const rejected = await banner(...args).catch((error) => error);
            assert.throws(() => kkuuk.bannerSync(...args),
                { name: rejected.name, message: rejected.message }, String(args[0]));
        }
    });

    test("is refused until the engine is loaded", async () => {
        const fresh = await import(`${pathToFileURL(join(packageDir, "kkuuk.js")).href}?fresh`);
        assert.throws(() => fresh.bannerSync("즐"),
            { message: "the engine is not loaded: await ready() before bannerSync()" });
        await fresh.ready();
        assert.equal(fresh.bannerSync("즐"), fixture("jeul.banner"));
    });
});
