// A page that imports kkuuk, bundled by each bundler as it comes, served on 127.0.0.1 at a free
// port and opened in headless Chromium: its banner must be the native one. KKUUK_NPM_DEV names
// the folder the bundlers are installed in (npm/dev's lock).
import assert from "node:assert/strict";
import { execFile } from "node:child_process";
import { cpSync, mkdirSync, mkdtempSync, readdirSync, readFileSync, rmSync, statSync, writeFileSync } from "node:fs";
import { createServer } from "node:http";
import { tmpdir } from "node:os";
import { extname, join, normalize } from "node:path";
import { after, before, test } from "node:test";
import { pathToFileURL } from "node:url";
import { promisify } from "node:util";

import { packageDir, runNative } from "./programs.mjs";

const tools = join(process.env.KKUUK_NPM_DEV ?? "", "node_modules");
const { default: puppeteer } = await import(pathToFileURL(join(tools, "puppeteer-core/lib/esm/puppeteer/puppeteer-core.js")).href);
const run = promisify(execFile);
const work = mkdtempSync(join(tmpdir(), "kkuuk-bundlers-"));

const kPage = `<!doctype html>
<meta charset="utf-8">
<title>kkuuk</title>
<pre id="banner"></pre>
<script type="module" src="./src/index.js"></script>
`;
const kScript = `import { banner } from "kkuuk";

banner("즐").then((made) => {
    document.getElementById("banner").textContent = made;
}, (error) => {
    document.getElementById("banner").textContent = \`\${error.name} \${error.code}: \${error.message}\`;
}).finally(() => document.body.setAttribute("data-done", ""));
`;
// The same page for a bundler that leaves the engine where it is: its URL from the package.
const kScriptWithUrl = `import { ready } from "kkuuk";
import engine from "kkuuk/kkuuk-engine.wasm";

await ready(new URL(engine, import.meta.url));
${kScript.replace('import { banner } from "kkuuk";\n', 'import { banner } from "kkuuk";')}`;

const bin = (name) => join(tools, ".bin", name);

// A page that gives ready() a URL where there is no engine.
const kScriptMissing = kScript.replace('import { banner }', 'import { ready }')
    .replace('banner("즐")', 'ready("./nowhere/kkuuk-engine.wasm")');

// [bundler, script, command in the project's folder, the script the page loads where the
// bundler writes no page of its own, what the page shows: "banner", or that the engine is missing].
const kBundlers = [
    ["Vite", kScript, [bin("vite"), "build", "--logLevel", "error"], null, "banner"],
    ["webpack 5", kScript, [bin("webpack"), "--no-stats"], "main.js", "banner"],
    ["Parcel", kScript, [bin("parcel"), "build", "index.html", "--no-cache", "--log-level", "error"], null, "banner"],
    ["esbuild", kScript, [bin("esbuild"), "src/index.js", "--bundle", "--format=esm", "--outdir=dist/src",
        "--log-level=error"], "./src/index.js", "banner"],
    ["esbuild, a URL that has no engine", kScriptMissing, [bin("esbuild"), "src/index.js", "--bundle",
        "--format=esm", "--outdir=dist/src", "--log-level=error"], "./src/index.js", "no engine"],
    ["esbuild, the engine's URL from the file loader", kScriptWithUrl, [bin("esbuild"), "src/index.js", "--bundle",
        "--format=esm", "--outdir=dist/src", "--loader:.wasm=file", "--log-level=error"], "./src/index.js", "banner"],
    ["Rollup", kScript, [bin("rollup"), "src/index.js", "-p", "@rollup/plugin-node-resolve", "-f", "es", "-d",
        "dist/src", "--silent"], "./src/index.js", "banner"],
];

function folderSize(folder) {
    const files = readdirSync(folder, { recursive: true }).map((file) => statSync(join(folder, file)));
    return Math.round(files.filter((file) => file.isFile()).reduce((sum, file) => sum + file.size, 0) / 1000);
}

const kTypes = { ".html": "text/html", ".js": "text/javascript", ".wasm": "application/wasm" };

// The folder served on 127.0.0.1 at a port of the system's choosing.
async function serve(folder) {
    let sent = 0;
    const server = createServer((request, response) => {
        const path = normalize(decodeURIComponent(new URL(request.url, "http://x").pathname));
        const file = join(folder, path.endsWith("/") ? `${path}index.html` : path);
        try {
            const body = readFileSync(file);
            response.writeHead(200, { "content-type": kTypes[extname(file)] ?? "application/octet-stream" });
            response.end(body);
            sent += body.length;
        } catch {
            response.writeHead(404).end();
        }
    });
    await new Promise((resolve) => server.listen(0, "127.0.0.1", resolve));
    return { url: `http://127.0.0.1:${server.address().port}/`, close: () => server.close(), sent: () => sent };
}

let browser;
before(async () => {
    browser = await puppeteer.launch({
        headless: true,
        executablePath: process.env.KKUUK_CHROMIUM ?? "/usr/bin/chromium",
        userDataDir: join(work, "profile"),
        args: ["--disable-gpu", "--no-first-run", "--disable-background-networking",
            ...(process.getuid?.() === 0 ? ["--no-sandbox"] : [])],
    });
});
after(async () => {
    await browser?.close();
    rmSync(work, { recursive: true, force: true });
});

async function bundle([name, script, command]) {
    const project = join(work, name.replace(/\W+/g, "-"));
    mkdirSync(join(project, "src"), { recursive: true });
    cpSync(packageDir, join(project, "node_modules", "kkuuk"), { recursive: true });
    // The bundlers' own packages, for Rollup's resolver.
    cpSync(join(tools, "@rollup"), join(project, "node_modules", "@rollup"), { recursive: true });
    writeFileSync(join(project, "package.json"), JSON.stringify({ name: "page", private: true, type: "module" }));
    writeFileSync(join(project, "index.html"), kPage);
    writeFileSync(join(project, "src", "index.js"), script);
    await run(command[0], command.slice(1), { cwd: project, env: { ...process.env, NODE_ENV: "production" } });
    return project;
}

test("every bundler's page shows the native banner, or says which file it could not load", async (t) => {
    const expected = runNative(["즐"]).stdout.toString();
    const projects = await Promise.all(kBundlers.map(bundle));
    for (const [i, [name, , , script, shows]] of kBundlers.entries()) {
        const dist = join(projects[i], "dist");
        if (script) {
            writeFileSync(join(dist, "index.html"), kPage.replace("./src/index.js", script)
                .replace('type="module" ', script === "main.js" ? "" : 'type="module" '));
        }
        const served = await serve(dist);
        const page = await browser.newPage();
        try {
            await page.goto(served.url);
            await page.waitForSelector("body[data-done]", { timeout: 30_000 });
            const shown = await page.$eval("#banner", (element) => element.textContent);
            t.diagnostic(`${name}: ${shown === expected ? "the native banner" : shown} (${folderSize(dist)} kB written, `
                + `${Math.round(served.sent() / 1000)} kB loaded)`);
            const wanted = shows === "banner" ? expected
                : `Error KKUUK_ENGINE_UNAVAILABLE: cannot load the engine kkuuk-engine.wasm from ${served.url}`
                    + "nowhere/kkuuk-engine.wasm: 404 Not Found. Serve kkuuk-engine.wasm from the kkuuk package beside the "
                    + "script, or pass its URL, a Response or a compiled WebAssembly.Module to ready() before the "
                    + "first banner";
            assert.equal(shown, wanted, name);
        } finally {
            await page.close();
            served.close();
        }
    }
});
