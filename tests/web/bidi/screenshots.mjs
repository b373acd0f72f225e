// Pictures of the web edition after pressing 꾸욱, in Firefox ESR and in Chromium, on a desktop,
// on the test phones and with the banner stacked for a chat: node screenshots.mjs FOLDER (the
// site is KKUUK_WEB_SITE, else build-web/site).
import fs from "node:fs";
import path from "node:path";

import { convert, launch, readPhones, serve, setText } from "./harness.mjs";

const screens = [
    { name: "desktop-1280x800", width: 1280, height: 800, deviceScaleFactor: 1 },
    ...readPhones().map((phone) => ({
        ...phone, name: `phone-${phone.width}x${phone.height}@${phone.deviceScaleFactor}`,
    })),
];
// The banner stacked for a chat, on the first phone.
const stacked = { ...screens[1], name: `${screens[1].name}-stacked`, text: "꾸욱 Kk", stack: true };

const folder = process.argv[2];
if (!folder) {
    console.error("usage: screenshots.mjs FOLDER");
    process.exit(2);
}
fs.mkdirSync(folder, { recursive: true });
const served = await serve();
try {
    for (const engine of ["firefox", "chromium"]) {
        // Firefox takes a touch screen for the phones from a browser told so.
        const sessions = { desktop: await launch(engine),
                           touch: await launch(engine, { touch: engine === "firefox" }) };
        try {
            for (const screen of [...screens, stacked]) {
                const { name, text, stack, ...viewport } = screen;
                const session = viewport.hasTouch ? sessions.touch : sessions.desktop;
                const page = await session.browser.newPage();
                await page.setViewport(viewport);
                await page.goto(served.url);
                if (text) {
                    await setText(page, text);
                }
                if (stack) {
                    await page.click("#StackBox");
                }
                await convert(page);
                const file = path.join(folder, `${engine}-${name}.png`);
                await page.screenshot({ path: file });
                console.log(`screenshot: ${file}`);
                await page.close();
            }
        } finally {
            await Promise.all(Object.values(sessions).map((session) => session.close()));
        }
    }
} finally {
    await served.stop();
}
