// Browsers driven over WebDriver BiDi with puppeteer-core, each with a profile of its own that is
// thrown away afterwards, against the web edition served by web/serve.py on a free port.
import { execFileSync, spawn, spawnSync } from "node:child_process";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import readline from "node:readline";
import { fileURLToPath } from "node:url";

import puppeteer from "puppeteer-core";

const here = path.dirname(fileURLToPath(import.meta.url));
export const root = path.resolve(here, "../../..");
export const site = path.resolve(process.env.KKUUK_WEB_SITE ?? path.join(root, "build-web/site"));

function program(setting, ...names) {
    if (process.env[setting]) {
        return process.env[setting];
    }
    for (const folder of (process.env.PATH ?? "").split(path.delimiter)) {
        for (const name of names) {
            const candidate = path.join(folder, name);
            if (fs.existsSync(candidate)) {
                return candidate;
            }
        }
    }
    throw new Error(`${names[0]} is not on PATH; install it or name it in ${setting}`);
}

// Firefox by default; KKUUK_BIDI_BROWSER=chromium takes Debian's Chromium over the same
// protocol. With touch, Firefox takes its pointer for a finger, as on a phone or tablet (its
// touch emulation leaves the pointer fine).
export async function launch(engine = process.env.KKUUK_BIDI_BROWSER ?? "firefox",
                             { touch = false } = {}) {
    const profile = fs.mkdtempSync(path.join(os.tmpdir(), `kkuuk-${engine}-`));
    const options = { headless: true, userDataDir: profile, protocol: "webDriverBiDi" };
    if (engine === "firefox") {
        Object.assign(options, {
            browser: "firefox",
            executablePath: program("KKUUK_FIREFOX", "firefox-esr", "firefox"),
            // The clipboard read back without the paste prompt a person would answer.
            extraPrefsFirefox: {
                "dom.events.testing.asyncClipboard": true,
                ...(touch ? { "ui.primaryPointerCapabilities": 1, "ui.allPointerCapabilities": 1 }
                    : {}),
            },
        });
    } else {
        Object.assign(options, {
            browser: "chrome",
            executablePath: program("KKUUK_CHROMIUM", "chromium"),
            args: ["--disable-gpu", "--no-first-run", "--disable-background-networking",
                   ...(process.getuid?.() === 0 ? ["--no-sandbox"] : [])],
        });
    }
    let browser;
    try {
        browser = await puppeteer.launch(options);
    } catch (error) {
        fs.rmSync(profile, { recursive: true, force: true });
        throw error;
    }
    return {
        engine,
        browser,
        async close() {
            try {
                await browser.close();
            } finally {
                fs.rmSync(profile, { recursive: true, force: true });
            }
        },
    };
}

// The site (or a folder given) served on 127.0.0.1 at a free port until stop().
export async function serve(folder = site) {
    const server = spawn(path.join(root, "web/serve.py"), [folder, "--port", "0"],
                         { stdio: ["ignore", "pipe", "ignore"] });
    const lines = readline.createInterface({ input: server.stdout });
    const url = await new Promise((resolve, reject) => {
        lines.on("line", (line) => {
            const found = line.match(/(http:\/\/127\.0\.0\.1:\d+\/)/);
            if (found) {
                resolve(found[1]);
            }
        });
        server.on("exit", (code) => reject(new Error(`serve.py ended with status ${code}`)));
    });
    return {
        url,
        stop() {
            if (server.exitCode === null) {
                const ended = new Promise((resolve) => server.on("exit", resolve));
                server.kill("SIGINT");
                return ended;
            }
            return Promise.resolve();
        },
    };
}

// The banner of each text as kkuuk-banner prints it, 13 lines each; drawn with the faces the
// fontconfig configuration fontsConf offers, when one is named. With allDrawn, a character
// drawn as the missing-glyph box is an error.
export function nativeBanners(texts, fontsConf, { allDrawn = false } = {}) {
    const banner = process.env.KKUUK_BANNER_PROGRAM ?? path.join(root, "build/bin/kkuuk-banner");
    const env = fontsConf ? { ...process.env, FONTCONFIG_FILE: fontsConf } : process.env;
    const input = texts.map((text) => `${text}\n`).join("");
    const run = spawnSync(banner, { input, env, maxBuffer: 1 << 30 });
    if (run.error || run.status !== 0 || (allDrawn && run.stderr.length)) {
        throw new Error(run.error?.message ?? (run.stderr.toString().trim()
            || `kkuuk-banner ended with status ${run.status}`));
    }
    const lines = run.stdout.toString("utf8").split("\n");
    return texts.map((_, index) => lines.slice(index * 14, index * 14 + 13));
}

// Turns the copy of the site in folder into a new build, as the Chromium suite does; what
// marks the new build: its title's start and its cache's name's.
export function makeNewBuild(folder) {
    const maker = path.join(here, "..", "new_build.py");
    return JSON.parse(execFileSync("/usr/bin/python3", [maker, folder]).toString("utf8"));
}

// The phones the page is tried on, by name: each a viewport for puppeteer.
export function readPhones() {
    const phones = JSON.parse(fs.readFileSync(path.join(here, "..", "phones.json"), "utf8"));
    return Object.entries(phones).map(([name, { width, height, scale, touch }]) =>
        ({ name, width, height, deviceScaleFactor: scale, hasTouch: touch, isMobile: touch }));
}

export function readTexts() {
    return JSON.parse(fs.readFileSync(path.join(here, "..", "texts.json"), "utf8"));
}

// Texts of characters kkuuk-banner draws with Debian's faces, one a line.
export function readDebianFaces() {
    const fixture = path.join(root, "tests/fixtures/debian-faces.txt");
    return fs.readFileSync(fixture, "utf8").split("\n").filter((line) => line !== "");
}

// Presses 꾸욱 and waits until the box is no longer busy; the box's lines.
export async function convert(page) {
    await page.click("#Button1");
    await page.waitForFunction(() => !document.getElementById("Memo1").hasAttribute("aria-busy"),
                               { polling: 20 });
    const value = await page.$eval("#Memo1", (memo) => memo.value);
    return value ? value.split("\n").slice(0, -1) : [];
}

export async function setText(page, text) {
    await page.$eval("#Edit1", (edit, value) => { edit.value = value; }, text);
}
