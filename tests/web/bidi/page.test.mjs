// The web edition in a second browser engine, Firefox ESR over WebDriver BiDi: the touch
// layout, the copy action, the same banners as kkuuk-banner, conversions that leave the page
// answering, the site kept offline by its service worker, and an accessibility audit.
import assert from "node:assert/strict";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import { after, before, describe, test } from "node:test";

import { convert, launch, makeNewBuild, nativeBanners, readDebianFaces, readPhones, readTexts, root,
         serve, setText, site } from "./harness.mjs";

const phones = readPhones();
const touchLayout = fs.readFileSync(path.join(root, "tests/web/touch-layout.js"), "utf8");
const longText = "a".repeat(1_000_000);

let session;
let served;

before(async () => {
    [session, served] = await Promise.all([launch(), serve()]);
});

after(async () => {
    await Promise.allSettled([session?.close(), served?.stop()]);
});

async function open(url = served.url, viewport = { width: 1280, height: 800 }) {
    const page = await session.browser.newPage();
    await page.setViewport(viewport);
    await page.goto(url);
    return page;
}

describe("the page", () => {
    test("banners equal kkuuk-banner's for the table of texts", async () => {
        const texts = readTexts();
        const expected = nativeBanners(Object.values(texts));
        const page = await open();
        for (const [index, [name, text]] of Object.entries(texts).entries()) {
            await setText(page, text);
            assert.deepEqual(await convert(page), expected[index], name);
        }
        await page.close();
    });

    test("the characters of Debian's faces draw as kkuuk-banner draws them there", async () => {
        const texts = readDebianFaces();
        const expected = nativeBanners(texts, process.env.KKUUK_DEBIAN_FONTS_CONF,
                                       { allDrawn: true });
        const page = await open();
        for (const [index, text] of texts.entries()) {
            await setText(page, text);
            assert.deepEqual(await convert(page), expected[index], text);
        }
        await page.close();
    });

    test("touch layout on every touch screen", async (context) => {
        const touch = await launch(undefined, { touch: true });
        context.after(() => touch.close());
        for (const { name, ...phone } of phones) {
            const page = await touch.browser.newPage();
            await page.setViewport(phone);
            await page.goto(served.url);
            await setText(page, "꾸욱 ".repeat(8));
            assert.equal((await convert(page)).length, 13);
            const layout = await page.evaluate(`(() => { ${touchLayout} })()`);
            assert.ok(layout.pageWidth <= phone.width, `${name}: page ${layout.pageWidth} px wide`);
            for (const control of [...layout.controls, ...layout.errorBox]) {
                const where = `${name}: ${JSON.stringify(control)}`;
                assert.ok(control.left >= 0 && control.right <= phone.width, where);
                if (control.name !== "Memo1") {
                    assert.ok(control.width >= 44 && control.height >= 44, where);
                }
            }
            const tops = layout.controls.map((control) => control.top);
            assert.deepEqual(tops, [...tops].sort((a, b) => a - b));
            assert.ok(layout.editFont >= 16);
            assert.ok(layout.signFont >= 8);
            assert.ok(layout.memoLines >= 13, `${layout.memoLines} lines`);
            assert.ok(layout.memoScrollsSideways);
            assert.equal(layout.wrapped, false);
            await page.close();
        }
    });

    test("copy puts the 13 lines on the clipboard, each ending in LF", async () => {
        const page = await open();
        const lines = await convert(page);
        await page.click("#CopyButton");
        await page.waitForFunction(
            () => document.getElementById("Status").textContent.includes("복사"));
        const copied = await page.evaluate(() => navigator.clipboard.readText());
        assert.equal(copied, lines.map((line) => `${line}\n`).join(""));
        assert.equal(lines.length, 13);
        await page.close();
    });

    test("a long conversion leaves the page answering and the old banner in the box", async () => {
        const page = await open();
        const [jeul] = nativeBanners(["즐"]);
        assert.deepEqual(await convert(page), jeul);
        await setText(page, longText);
        // The page's own thread takes its next turn while the engine is still drawing, however
        // long a round trip to the browser takes, and what is added to the box then stays.
        const busy = await page.evaluate(async () => {
            const memo = document.getElementById("Memo1");
            document.getElementById("Button1").click();
            await new Promise((resolve) => setTimeout(resolve));
            memo.value += "끝";
            return memo.getAttribute("aria-busy");
        });
        assert.equal(busy, "true");
        await page.waitForFunction(() => document.getElementById("ErrorBox").open,
                                   { timeout: 120_000, polling: 50 });
        assert.match(await page.$eval("#ErrorMessage", (p) => p.textContent), /너무 깁니다/);
        assert.equal(await page.$eval("#Memo1", (memo) => memo.value),
                     jeul.map((line) => `${line}\n`).join("") + "끝");
        await page.close();
    });

    test("no accessibility violation", async () => {
        const page = await open();
        await convert(page);
        const axe = fs.readFileSync(path.join(root, "node_modules/axe-core/axe.min.js"), "utf8");
        await page.evaluate(`${axe}\n;undefined`);
        const [passes, violations] = await page.evaluate(async () => {
            const results = await window.axe.run(document);
            return [results.passes.length, results.violations.map((v) => `${v.id}: ${v.help}`)];
        });
        assert.deepEqual(violations, []);
        assert.ok(passes > 10, `axe checked only ${passes} rules`);
        await page.close();
    });
});

// A copy of the site that a test takes off the network or replaces with a new build.
async function servedCopy() {
    const folder = fs.mkdtempSync(path.join(os.tmpdir(), "kkuuk-site-"));
    fs.cpSync(site, folder, { recursive: true });
    const server = await serve(folder);
    return {
        folder,
        url: server.url,
        stop: () => server.stop(),
        async remove() {
            await server.stop();
            fs.rmSync(folder, { recursive: true, force: true });
        },
    };
}

async function visitUntilKept(url) {
    const page = await open(url);
    const worker = await page.waitForFunction(() =>
        navigator.serviceWorker.controller?.state === "activated"
            && navigator.serviceWorker.controller.scriptURL, { polling: 50 });
    return [page, await worker.jsonValue()];
}

describe("the kept site", () => {
    test("a reload after a first visit works offline, and the manifest is the app's", async () => {
        const own = await servedCopy();
        try {
            const [page, worker] = await visitUntilKept(own.url);
            assert.equal(worker, `${own.url}sw.js`);
            const manifest = await page.evaluate(async () => {
                const link = document.querySelector("link[rel=manifest]");
                return (await fetch(link.href)).json();
            });
            assert.deepEqual([manifest.name, manifest.lang, manifest.display, manifest.start_url],
                             ["꾸욱", "ko", "standalone", "./"]);
            await own.stop();
            await page.reload();
            await setText(page, "가가");
            assert.deepEqual(await convert(page), nativeBanners(["가가"])[0]);
            await page.close();
        } finally {
            await own.remove();
        }
    });

    test("a new build replaces the kept copy on the next visit", async () => {
        const own = await servedCopy();
        try {
            const [page] = await visitUntilKept(own.url);
            const old = await page.evaluate(() => caches.keys());
            const marks = makeNewBuild(own.folder);
            await page.reload();
            // The new copy is kept once the old one is gone.
            const kept = await page.waitForFunction(async (prefix) => {
                const keys = await caches.keys();
                return keys.length === 1 && keys[0].startsWith(prefix) && keys;
            }, { polling: 50 }, marks.cache);
            assert.notDeepEqual(await kept.jsonValue(), old);
            // The page that was open meanwhile says so, and goes on as it was.
            await page.waitForFunction(
                () => document.getElementById("Status").textContent.includes("새 판"),
                { polling: 50 });
            await page.reload();
            assert.ok((await page.title()).startsWith(marks.title), await page.title());
            await own.stop();
            await page.reload();
            assert.ok((await page.title()).startsWith(marks.title), await page.title());
            await page.close();
        } finally {
            await own.remove();
        }
    });
});
