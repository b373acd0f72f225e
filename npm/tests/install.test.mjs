// The tarball as a user gets it: installed offline into an empty folder, the module imported by
// its name and the command run from there. KKUUK_TARBALL names it.
import assert from "node:assert/strict";
import { execFileSync, spawnSync } from "node:child_process";
import { mkdtempSync, rmSync, statSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { after, test } from "node:test";

import { fixture } from "./programs.mjs";

const tarball = process.env.KKUUK_TARBALL;
const folder = mkdtempSync(join(tmpdir(), "kkuuk-install-"));
after(() => rmSync(folder, { recursive: true, force: true }));

test("the tarball holds the module, its types, the command, the engine and the licences", () => {
    assert.ok(statSync(tarball).size <= 800 * 1024, `${statSync(tarball).size} bytes`);
    const listing = execFileSync("tar", ["-tzf", tarball], { encoding: "utf8" });
    assert.deepEqual(listing.trim().split("\n").sort(), [
        "package/Baekmuk-LICENSE.txt", "package/DejaVu-LICENSE.txt", "package/Galmuri11-LICENSE.txt",
        "package/LICENSE",
        "package/README.md", "package/engine.js", "package/errors.js", "package/kkuuk-banner.js",
        "package/kkuuk-engine-embedded.js", "package/kkuuk-engine.mjs", "package/kkuuk-engine.wasm", "package/kkuuk-engine.wasm.d.cts",
        "package/kkuuk-engine.wasm.d.ts", "package/kkuuk.cjs", "package/kkuuk.d.cts",
        "package/kkuuk.d.ts", "package/kkuuk.js", "package/option-arguments.js", "package/package.json"]);
});

test("installed offline into an empty folder, the module and the command work", () => {
    execFileSync("npm", ["install", "--offline", "--no-audit", "--no-fund", "--loglevel=error",
        "--prefix", folder, tarball], { stdio: ["ignore", "ignore", "inherit"] });
    const script = 'import { banner } from "kkuuk"; process.stdout.write(await banner("즐"));';
    const module = spawnSync(process.execPath, ["--input-type=module", "-e", script],
        { cwd: folder, encoding: "utf8" });
    assert.equal(module.stderr, "");
    assert.equal(module.stdout, fixture("jeul.banner"));
    const required = spawnSync(process.execPath, ["-e",
        'const kkuuk = require("kkuuk"); kkuuk.banner("즐").then((made) => process.stdout.write(made))'
            + '.then(() => kkuuk.ready()).then(() => process.stdout.write(kkuuk.bannerSync("즐")))'],
        { cwd: folder, encoding: "utf8" });
    assert.equal(required.stderr, "");
    assert.equal(required.stdout, fixture("jeul.banner").repeat(2), "require() gives the same banners");
    const bin = spawnSync(join(folder, "node_modules", ".bin", "kkuuk-banner"), ["즐"],
        { cwd: folder, encoding: "utf8" });
    assert.equal(bin.status, 0, bin.stderr);
    assert.equal(bin.stdout, fixture("jeul.banner"));
});
