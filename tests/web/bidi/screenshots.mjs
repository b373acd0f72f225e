// Pictures of the web edition after pressing 꾸욱, in Firefox ESR and in Chromium, on a desktop
// and on two phones: node screenshots.mjs FOLDER (the site is KKUUK_WEB_SITE, else
// build-web/site).
import fs from "node:fs";
import path from "node:path";

import { convert, launch, readPhones, serve } from "./harness.mjs";

const screens = [
    { name: "desktop-1280x800", width: 1280, height: 800, deviceScaleFactor: 1 },
    ...readPhones().map((phone) => ({
        ...phone, name: `phone-${phone.width}x${phone.height}@${phone.deviceScaleFactor}`,
        isMobile: true, hasTouch: true,
    })),
];

const folder = process.argv[2];
if (!folder) {
    console.error("usage: screenshots.mjs FOLDER");
    process.exit(2);
}
fs.mkdirSync(folder, { recursive: true });
const served = await serve();
try {
    for (const engine of ["firefox", "chromium"]) {
        const session = await launch(engine);
        try {
            for (const screen of screens) {
                const page = await session.browser.newPage();
                // Firefox has no mobile emulation: its phone is a narrow window.
                const { isMobile, hasTouch, ...size } = screen;
                await page.setViewport(engine === "firefox" ? size : screen);
                await page.goto(served.url);
                await convert(page);
                const file = path.join(folder, `${engine}-${screen.name}.png`);
                await page.screenshot({ path: file });
                console.log(`screenshot: ${file}`);
                await page.close();
            }
        } finally {
            await session.close();
        }
    }
} finally {
    await served.stop();
}
