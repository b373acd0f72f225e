// The package's kkuuk-banner against the native one: the same bytes on standard output, the
// same messages and the same exit status.
import assert from "node:assert/strict";
import { openSync, closeSync } from "node:fs";
import { spawnSync } from "node:child_process";
import { join } from "node:path";
import { test } from "node:test";

import { fixture, nativeProgram, packageDir, runBin, runNative } from "./programs.mjs";

const kLong = fixture("companion/long-text.txt");

// [rule, arguments, standard input, environment]
const kCases = [
    ["argument gives the banner", ["즐"]],
    ["each input line gives a banner", [], "즐\r\n\n즐\n"],
    ["words join with one space", ["즐", "즐"]],
    ["ink and paper replace the signs", ["--ink", "#", "--paper=."], "즐\n"],
    ["crlf ends every line", ["--crlf", "즐"]],
    ["invalid input line is skipped", [], Buffer.concat([Buffer.from([0x61, 0xc0, 0x0a]), Buffer.from("즐\n")])],
    ["unknown option", ["--frobnicate"]],
    ["dpi out of range", ["--dpi", "500", "즐"]],
    ["missing value", ["--ink"]],
    ["empty sign", ["--paper=", "즐"]],
    ["option that takes no value", ["--crlf=yes", "즐"]],
    ["unknown short option", ["-x", "즐"]],
    ["double dash ends options", ["--", "--ink"]],
    ["version", ["--version"]],
    ["wrap at a space", ["--ink", "#", "--paper", ".", "-w", "20", "즐 즐"]],
    ["wide word split, right", ["-w30", "-r", "즐즐즐"]],
    ["width must be a whole number", ["-w", "abc", "즐"]],
    ["negative width", ["--width=-1", "즐"]],
    ["filter chain", ["-F", "crop:border", "즐"]],
    ["repeated filters", ["-Fcrop", "--filter", "border", "즐"]],
    ["unknown filter", ["-F", "crop:sparkle", "즐"]],
    ["filter list", ["-F", "list"]],
    ["missing glyph named and drawn", ["\u0e01"]],
    ["long line from input, filtered", ["-F", "right:crop:border"], kLong + "\n"],
    ["long wrapped centred framed", ["-w", "3100", "-c", "-F", "border", kLong, kLong]],
    ["terminal width from COLUMNS", ["-t", "--cell-width", "2", "즐 즐"], "", { COLUMNS: "40" }],
    ["last of -t and -w holds", ["-tl", "--cell-width=1", "-w", "20", "즐 즐"], "", { COLUMNS: "40" }],
    ["sign width from the locale", ["-t", "즐 즐"], "", { COLUMNS: "40", LC_ALL: "ko_KR.UTF-8" }],
    ["cell width out of range", ["--cell-width", "3", "즐"]],
];

test("kkuuk-banner for Node prints and exits as the native one", () => {
    for (const [rule, args, input = "", env = {}] of kCases) {
        const options = { input, env };
        const native = runNative(args, options);
        const bin = runBin(args, options);
        assert.deepEqual(
            { status: bin.status, stdout: bin.stdout.toString("latin1"), stderr: bin.stderr },
            { status: native.status, stdout: native.stdout.toString("latin1"), stderr: native.stderr },
            rule);
    }
});

test("a failed write is reported once, with the system's words", () => {
    const full = openSync("/dev/full", "w");
    try {
        for (const command of [[nativeProgram], [process.execPath, join(packageDir, "kkuuk-banner.js")]]) {
            const result = spawnSync(command[0], [...command.slice(1), "즐"],
                { stdio: ["ignore", full, "pipe"] });
            assert.equal(result.status, 1, command.join(" "));
            assert.equal(result.stderr.toString(),
                "kkuuk-banner: cannot write standard output: No space left on device\n");
        }
    } finally {
        closeSync(full);
    }
});

test("--help names the options this kkuuk-banner has", () => {
    const { status, stdout, stderr } = runBin(["--help"]);
    assert.equal(status, 0, stderr);
    const help = stdout.toString();
    for (const option of ["--ink", "--paper", "--dpi 96", "--crlf", "-w, --width", "-t, --termwidth",
        "--cell-width", "-l, --left", "-c, --center", "-r, --right", "-F, --filter", "-F list",
        "-h, --help", "--version"]) {
        assert.ok(help.includes(option), option);
    }
    assert.match(help, /Node/);
    assert.doesNotMatch(help, /72 to 480 \(default/);
});

test("the messages follow the locale, Korean under a Korean one and as before under C", () => {
    const korean = { LC_ALL: "ko_KR.UTF-8", LANG: "ko_KR.UTF-8" };
    const cases = [
        [["--dpi", "500", "즐"], "",
            "kkuuk-banner: 잘못된 값 '500': --dpi 옵션에는 72부터 480까지의 정수가 필요합니다\n"
            + "kkuuk-banner: 'kkuuk-banner --help'로 도움말을 볼 수 있습니다\n",
            "kkuuk-banner: option --dpi takes a whole number from 72 to 480, not '500'\n"
            + "kkuuk-banner: try 'kkuuk-banner --help'\n"],
        [[], Buffer.from([0x61, 0xc0, 0x0a]),
            "kkuuk-banner: 1번째 줄: 바이트 오프셋 1에 올바르지 않은 UTF-8이 있습니다\n",
            "kkuuk-banner: line 1: invalid UTF-8 at byte offset 1\n"],
    ];
    for (const [args, input, inKorean, inC] of cases) {
        assert.equal(runBin(args, { input, env: korean }).stderr, inKorean, args.join(" "));
        assert.equal(runBin(args, { input, env: { LANG: "ko_KR.UTF-8", LC_ALL: "C" } }).stderr, inC);
        assert.equal(runBin(args, { input, env: { LANGUAGE: "ko", LC_MESSAGES: "ko_KR.UTF-8", LC_ALL: "" } })
            .stderr, inKorean);
    }
});

test("another resolution is refused as the font cannot be used", () => {
    const { status, stdout, stderr } = runBin(["--dpi", "120", "즐"]);
    assert.deepEqual({ status, stdout: stdout.toString(), stderr }, {
        status: 1,
        stdout: "",
        stderr: "kkuuk-banner: Cannot draw text at 15 px to the em: this program holds its glyphs at 12 px only\n",
    });
});

// Run under bash, which closes a descriptor or cuts a pipe as asked: [rule, redirection].
const kClosedStreams = [
    ["closed standard output", '"$@" 즐 >&-'],
    ["closed standard input", 'echo 즐 | "$@" <&-'],
    ["closed standard error", '"$@" 즐 2>&- | wc -c'],
    ["standard streams on /dev/null", '"$@" 즐 </dev/null >/dev/null'],
    ["a reader gone from standard output", `"$@" "${"가".repeat(3000)}" | head -c 10 >/dev/null; exit \${PIPESTATUS[0]}`],
];

test("closed standard streams and a cut pipe end the command as they end the native one", () => {
    for (const [rule, script] of kClosedStreams) {
        const [native, bin] = [[nativeProgram], [process.execPath, join(packageDir, "kkuuk-banner.js")]]
            .map((command) => {
                const { status, signal, stdout, stderr } = spawnSync("bash", ["-c", script, "bash", ...command],
                    { encoding: "utf8" });
                return { status, signal, stdout, stderr };
            });
        assert.deepEqual(bin, native, rule);
    }
});
