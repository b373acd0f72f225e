// kkuuk.d.ts as TypeScript projects see it: tsc --strict without skipLibCheck, under each module
// resolution and with or without the DOM's and Node's globals, on a program that uses every
// export and expects a type error for each misuse. KKUUK_NPM_DEV names TypeScript's folder.
import assert from "node:assert/strict";
import { execFile } from "node:child_process";
import { cpSync, mkdirSync, mkdtempSync, rmSync, symlinkSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { after, test } from "node:test";
import { promisify } from "node:util";

import { packageDir } from "./programs.mjs";

const tools = join(process.env.KKUUK_NPM_DEV ?? "", "node_modules");
const run = promisify(execFile);
const work = mkdtempSync(join(tmpdir(), "kkuuk-types-"));
after(() => rmSync(work, { recursive: true, force: true }));

const kProgram = `import { banner, bannerDetails, bannerSync, measure, ready, runCommand } from "kkuuk";
import type { BannerOptions, FilterChain, KkuukError, KkuukErrorCode } from "kkuuk";
import engine from "kkuuk/kkuuk-engine.wasm";

export async function use(): Promise<number> {
    await ready(engine);
    const options: BannerOptions = { signs: "emoji", width: 40, align: "center", maxCharacters: 2000 };
    const chain: FilterChain = "crop:right:border";
    const made: string = await banner("즐", { ...options, filters: [chain, "flip"] });
    // @ts-expect-error a misspelt filter
    await banner("즐", { filters: "crpo" });
    // @ts-expect-error a misspelt filter in a chain
    await banner("즐", { filters: ["crop:bordr"] });
    // @ts-expect-error width is a number
    await banner("즐", { width: "40" });
    // @ts-expect-error no such preset
    await banner("즐", { signs: "circles" });
    try {
        bannerSync(made);
    } catch (error) {
        const code: KkuukErrorCode = (error as KkuukError).code;
        // @ts-expect-error no such code
        const wrong: KkuukErrorCode = "KKUUK_NO_SUCH_CODE";
        return code.length + wrong.length;
    }
    const { rows, columns, characters, length } = await measure("즐");
    const { missing, banner: drawn } = await bannerDetails("🧿");
    const host = { read: () => 0, write: (fd: number, bytes: Uint8Array) => bytes.length, columns: () => 0,
        environment: {} };
    return rows + columns + characters + length + missing.length + drawn.length + (await runCommand(["즐"], host));
}
`;
const kCommonJs = `import kkuuk = require("kkuuk");
import engine = require("kkuuk/kkuuk-engine.wasm");

export async function use(): Promise<string> {
    await kkuuk.ready(engine);
    // @ts-expect-error a misspelt filter
    await kkuuk.banner("즐", { filters: "crpo" });
    return kkuuk.bannerSync("즐", { signs: "shortcodes" });
}
`;

// [module, module resolution, the program's file, the package's type]
const kResolutions = [
    ["node16", "node16", "index.ts", "module"],
    ["nodenext", "nodenext", "index.ts", "module"],
    ["node16", "node16", "index.cts", "module"],
    ["nodenext", "nodenext", "index.ts", "commonjs"],
    ["esnext", "bundler", "index.ts", "module"],
    ["preserve", "bundler", "index.ts", "module"],
];
// [name, lib, types]: no globals beyond the language's, Node's, the DOM's.
const kLibraries = [
    ["ES2023 alone", ["es2023"], []],
    ["ES2023 and @types/node", ["es2023"], ["node"]],
    ["ES2023 and the DOM", ["es2023", "dom"], []],
];

// TypeScript 7 and the last 5.
const kCompilers = [join(tools, ".bin", "tsc"), join(tools, "typescript-5", "bin", "tsc")];

async function check(tsc, [module, moduleResolution, file, type], [name, lib, types]) {
    const project = join(work, `${kCompilers.indexOf(tsc)}-${module}-${moduleResolution}-${file}-${type}-`
        + `${lib.join("-")}-${types.join("-")}`);
    mkdirSync(join(project, "node_modules", "@types"), { recursive: true });
    cpSync(packageDir, join(project, "node_modules", "kkuuk"), { recursive: true });
    symlinkSync(join(tools, "@types", "node"), join(project, "node_modules", "@types", "node"));
    writeFileSync(join(project, "package.json"), JSON.stringify({ name: "user", private: true, type }));
    writeFileSync(join(project, file), file.endsWith(".cts") || type === "commonjs" ? kCommonJs : kProgram);
    writeFileSync(join(project, "tsconfig.json"), JSON.stringify({
        compilerOptions: { strict: true, skipLibCheck: false, noEmit: true, module, moduleResolution, lib, types,
            target: "es2022" },
        files: [file],
    }));
    try {
        await run(tsc, ["-p", project]);
        return null;
    } catch (error) {
        return `${tsc}, ${moduleResolution} ${file} (${type}), ${name}:\n${error.stdout}${error.stderr}`;
    }
}

test("kkuuk.d.ts stands alone under every module resolution and library", async () => {
    const failures = await Promise.all(kCompilers.flatMap((tsc) => kResolutions.flatMap((resolution) =>
        kLibraries.map((library) => check(tsc, resolution, library)))));
    assert.deepEqual(failures.filter(Boolean), []);
});
