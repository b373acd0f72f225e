// The package under test and the native kkuuk-banner it must equal, both named by scripts/npm:
// KKUUK_PACKAGE_DIR (the package as installed from its tarball), KKUUK_BANNER_PROGRAM (the
// native program) and FONTCONFIG_FILE (the faces its glyph strike was drawn from).
import { spawnSync } from "node:child_process";
import { readFileSync } from "node:fs";
import { join } from "node:path";
import { pathToFileURL } from "node:url";

function setting(name) {
    const value = process.env[name];
    if (!value) {
        throw new Error(`${name} is not set; run the tests through scripts/npm`);
    }
    return value;
}

export const packageDir = setting("KKUUK_PACKAGE_DIR");
export const nativeProgram = setting("KKUUK_BANNER_PROGRAM");
export const fixtureDir = new URL("../../tests/fixtures/", import.meta.url);
export const kkuuk = await import(pathToFileURL(join(packageDir, "kkuuk.js")).href);

export function fixture(name) {
    return readFileSync(new URL(name, fixtureDir), "utf8");
}

const environment = { ...process.env, LC_ALL: "C.UTF-8", LANG: "C.UTF-8" };
delete environment.COLUMNS;

function run(command, args, { input = "", env = {} } = {}) {
    const result = spawnSync(command[0], [...command.slice(1), ...args], {
        input,
        env: { ...environment, ...env },
        maxBuffer: 1 << 30,
    });
    if (result.error) {
        throw result.error;
    }
    return { status: result.status, stdout: result.stdout, stderr: result.stderr.toString() };
}

// What a run printed and how it ended; stdout as bytes.
export function runNative(args, options) {
    return run([nativeProgram], args, options);
}

export function runBin(args, options) {
    return run([process.execPath, join(packageDir, "kkuuk-banner.js")], args, options);
}

// The native banner of each text (none empty, none with a line break), in one run.
export function nativeBanners(texts) {
    const { status, stdout } = runNative([], { input: texts.map((text) => text + "\n").join("") });
    if (status !== 0) {
        throw new Error(`kkuuk-banner exited with ${status}`);
    }
    const lines = stdout.toString().split("\n");
    const banners = [];
    for (let i = 0; i < texts.length; i += 1) {
        banners.push(lines.slice(14 * i, 14 * i + 13).join("\n") + "\n");
    }
    return banners;
}
