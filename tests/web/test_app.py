"""The web edition as an app in headless Chromium: the touch layout, the copy and share
actions, conversions that never stop the page, the ready state, and the site kept offline
and updated by its service worker."""

import json
import pathlib
import shutil
import tempfile
import unittest

from selenium.webdriver.common.by import By
from selenium.webdriver.support.wait import WebDriverWait

import browser
import native
import new_build

# Width, height and device scale of the phones the page is tried on, in both engines.
PHONES = json.loads((pathlib.Path(__file__).parent / "phones.json").read_text(encoding="utf-8"))

# Far longer than the page shows, and long enough to draw that its answer comes well after
# the page has been asked anything else.
LONG_TEXT = "a" * 1_000_000
# Its banner, 546 million characters, is longer than a string of Chromium holds (2^29 - 24).
BEYOND_A_STRING = "a" * 6_000_000
# Its banner, 3.6 GB in UTF-16, is more than the engine's memory holds.
BEYOND_MEMORY = "a" * 20_000_000



def wait_until(driver, script, *arguments, timeout=30):
    """Waits until script, run in the page, returns something true, and returns that."""
    return WebDriverWait(driver, timeout, poll_frequency=0.05).until(
        lambda driver: driver.execute_script(script, *arguments))


class AppTest(unittest.TestCase):
    def setUp(self):
        self.site = browser.ServedSite().__enter__()
        self.addCleanup(self.site.__exit__, None, None, None)
        self.chromium = browser.Chromium()
        self.addCleanup(self.chromium.close)
        self.driver = self.chromium.driver

    def element(self, name):
        return self.driver.find_element(By.ID, name)

    def set_text(self, text):
        self.driver.execute_script("document.getElementById('Edit1').value = arguments[0]", text)

    def show_phone(self, phone):
        self.chromium.cdp("Emulation.setDeviceMetricsOverride", width=phone["width"],
                          height=phone["height"], deviceScaleFactor=phone["scale"], mobile=True)
        self.chromium.cdp("Emulation.setTouchEmulationEnabled", enabled=phone["touch"],
                          maxTouchPoints=5)
        self.driver.get(self.site.url)

    def test_touch_layout(self):
        """On every touch screen, upright, sideways, zoomed to 200 % or a tablet's: everything
        within the page's width, in order, big enough for a finger."""
        (long_banner,) = native.banners(["꾸욱 " * 8])
        for name, phone in PHONES.items():
            with self.subTest(name):
                width = phone["width"]
                self.show_phone(phone)
                self.set_text("꾸욱 " * 8)
                self.assertEqual(self.chromium.convert(), (1, long_banner))
                layout = self.driver.execute_script(browser.TOUCH_LAYOUT)
                browser.check_touch_layout(self, layout, width)
                order = [control["top"] for control in layout["controls"]]
                self.assertEqual(order, sorted(order))
                self.assertGreaterEqual(layout["signFont"], 8)

    def test_dark_scheme_keeps_the_light_window(self):
        """Declared only light: ink stays black on white paper in a dark scheme, and a browser
        darkening pages itself (Android's "darken websites") leaves the page as it is."""
        self.driver.get(self.site.url)
        colours = "return ['Memo1', 'Form1'].map((n) => getComputedStyle(document.getElementById(n)).backgroundColor + ' ' + getComputedStyle(document.getElementById(n)).color)"
        light = self.driver.execute_script(colours)
        self.assertEqual(light[0], "rgb(255, 255, 255) rgb(0, 0, 0)")
        self.chromium.convert()
        drawn = self.memo_brightness()
        self.assertGreater(drawn, 0.5)
        self.chromium.cdp("Emulation.setEmulatedMedia",
                          features=[{"name": "prefers-color-scheme", "value": "dark"}])
        self.assertEqual(self.driver.execute_script(colours), light)
        self.chromium.cdp("Emulation.setAutoDarkModeOverride", enabled=True)
        self.assertAlmostEqual(self.memo_brightness(), drawn, places=2)

    def memo_brightness(self):
        """The mean brightness, 0 to 1, of the banner box as painted."""
        shot = self.chromium.cdp("Page.captureScreenshot", format="png", clip={
            **dict(zip(("x", "y", "width", "height"), self.driver.execute_script(
                """const box = document.getElementById("Memo1").getBoundingClientRect();
                return [box.left, box.top, box.width, box.height];"""))), "scale": 1})["data"]
        return self.driver.execute_async_script(
            """const [png, done] = arguments;
            const bytes = Uint8Array.from(atob(png), (c) => c.charCodeAt(0));
            createImageBitmap(new Blob([bytes], { type: "image/png" })).then((image) => {
                const canvas = new OffscreenCanvas(image.width, image.height);
                const context = canvas.getContext("2d");
                context.drawImage(image, 0, 0);
                const { data } = context.getImageData(0, 0, image.width, image.height);
                let sum = 0;
                for (let i = 0; i < data.length; i += 4) {
                    sum += data[i] + data[i + 1] + data[i + 2];
                }
                done(sum / (data.length / 4) / 765);
            });""", shot)

    def description(self, name):
        """The element's accessible description, as Chromium hands it to a screen reader."""
        document = self.chromium.cdp("DOM.getDocument")["root"]["nodeId"]
        node = self.chromium.cdp("DOM.querySelector", nodeId=document, selector=f"#{name}")
        tree = self.chromium.cdp("Accessibility.getPartialAXTree", nodeId=node["nodeId"],
                                 fetchRelatives=False)
        return tree["nodes"][0].get("description", {}).get("value")

    def test_banner_is_described_in_words_and_announced(self):
        self.driver.get(self.site.url)
        self.assertEqual(self.description("Memo1"), "현수막이 아직 없습니다.")
        self.set_text("가나")
        _, lines = self.chromium.convert()
        self.assertEqual(self.description("Memo1"), "「가나」의 현수막입니다. 13줄 25칸입니다.")
        self.assertEqual(self.element("Status").text,
                         "「가나」의 현수막을 만들었습니다. 13줄 25칸입니다.")
        self.assertEqual(self.element("Status").get_attribute("role"), "status")
        self.assertEqual(self.element("Memo1").get_attribute("value"),
                         "".join(line + "\n" for line in lines))
        self.set_text("가" * 100)
        self.chromium.convert()
        self.assertTrue(self.description("Memo1").startswith(f"「{'가' * 40}…」의 현수막입니다."))

    def copy_and_read_clipboard(self):
        """Presses 복사 and gives what the clipboard then holds."""
        self.element("CopyButton").click()
        wait_until(self.driver, "return document.getElementById('Status').textContent"
                                ".includes('복사')")
        return self.driver.execute_async_script(
            "const done = arguments[arguments.length - 1];"
            "navigator.clipboard.readText().then(done, (e) => done(String(e)));")

    def test_copy_puts_the_banner_on_the_clipboard(self):
        self.chromium.cdp("Browser.grantPermissions", origin=self.site.url.rstrip("/"),
                          permissions=["clipboardReadWrite", "clipboardSanitizedWrite"])
        self.driver.get(self.site.url)
        self.assertFalse(self.element("CopyButton").is_enabled())
        _, lines = self.chromium.convert()
        copied = self.copy_and_read_clipboard()
        self.assertEqual(copied, "".join(line + "\n" for line in lines))
        self.assertEqual(len(lines), 13)
        self.assertIn("복사", self.element("Status").text)

    def test_stacked_banner_fits_a_phones_chat_bubble(self):
        """Stacked, the banner is kkuuk-banner -w 14's, is what copy and share take, and shows
        every line whole in a chat bubble on a 390-px phone in a Korean face at 16 px, where
        the banner as it is wraps."""
        self.chromium.cdp("Browser.grantPermissions", origin=self.site.url.rstrip("/"),
                          permissions=["clipboardReadWrite", "clipboardSanitizedWrite"])
        self.chromium.cdp("Page.addScriptToEvaluateOnNewDocument", source="""
            navigator.share = (data) => { window.kkuukShared = data; return Promise.resolve(); };
        """)
        self.show_phone(PHONES["phone_390_at_3"])
        text = "꾸욱 Kk 2026"
        self.set_text(text)
        _, wide = self.chromium.convert()
        self.element("StackBox").click()
        wait_until(self.driver, "return document.getElementById('Status').textContent"
                                ".includes('만들었습니다')")
        stacked = self.element("Memo1").get_attribute("value")
        self.assertEqual(stacked, native.printed(text, ["-w", "14"]))
        copied = self.copy_and_read_clipboard()
        self.assertEqual(copied, stacked)
        self.element("ShareButton").click()
        self.assertEqual(wait_until(self.driver, "return window.kkuukShared"), {"text": stacked})
        # A bubble of a chat on that phone: 70 % of its width, less its padding.
        in_bubble = """
            const bubble = document.createElement("div");
            bubble.style.cssText = "width: 249px; padding: 8px 12px; font: 16px/1.4 "
                + "'Baekmuk Gulim', sans-serif; white-space: pre-wrap; overflow-wrap: anywhere;";
            bubble.textContent = arguments[0];
            document.body.append(bubble);
            const lines = bubble.textContent.split("\\n").length - 1;
            const shown = Math.round((bubble.clientHeight - 16) / (16 * 1.4));
            bubble.remove();
            return [lines, shown];"""
        lines, shown = self.driver.execute_script(in_bubble, copied)
        self.assertEqual(shown, lines)
        lines, shown = self.driver.execute_script(in_bubble, "".join(l + "\n" for l in wide))
        self.assertGreater(shown, lines)
        # Back to the banner as it is.
        self.element("StackBox").click()
        wait_until(self.driver, "return document.getElementById('Memo1').value === arguments[0]",
                   "".join(line + "\n" for line in wide))

    def test_share_hands_over_the_banner_where_the_browser_shares(self):
        self.chromium.cdp("Page.addScriptToEvaluateOnNewDocument", source="""
            navigator.share = (data) => { window.kkuukShared = data; return Promise.resolve(); };
        """)
        self.driver.get(self.site.url)
        _, lines = self.chromium.convert()
        share = self.element("ShareButton")
        self.assertTrue(share.is_displayed())
        share.click()
        shared = wait_until(self.driver, "return window.kkuukShared")
        self.assertEqual(shared, {"text": "".join(line + "\n" for line in lines)})

    def test_long_conversion_leaves_the_page_answering_and_the_banner_kept(self):
        (jeul,) = native.banners(["즐"])
        for text in (LONG_TEXT, BEYOND_A_STRING, BEYOND_MEMORY):
            with self.subTest(characters=len(text)):
                self.driver.get(self.site.url)
                self.assertEqual(self.chromium.convert(), (1, jeul))
                self.set_text(text)
                self.assert_answering_while_refused(jeul)
                # The engine that refused is replaced by one that converts.
                self.element("ErrorOk").click()
                self.set_text("즐")
                self.assertEqual(self.chromium.convert(), (1, jeul))

    def assert_answering_while_refused(self, banner):
        # The page's own thread takes its next turn while the engine is still drawing, however
        # long a round trip to the browser takes, and what is added to the box then stays.
        busy = self.driver.execute_async_script(
            """const done = arguments[arguments.length - 1];
            const memo = document.getElementById("Memo1");
            document.getElementById("Button1").click();
            setTimeout(() => {
                memo.value += "끝";
                done([memo.getAttribute("aria-busy"),
                      document.getElementById("Button1").dataset.state]);
            });""")
        self.assertEqual(busy, ["true", "working"])
        wait_until(self.driver, "return !document.getElementById('Memo1').hasAttribute('aria-busy')",
                   timeout=120)
        self.assertEqual(self.element("Memo1").get_attribute("value"),
                         "".join(line + "\n" for line in banner) + "끝")
        self.assertTrue(self.element("ErrorBox").get_attribute("open"))
        message = self.element("ErrorMessage").text
        self.assertIn("너무 깁니다", message)
        self.assertIn("1,000,000", message)

    def test_dead_or_silent_worker_is_reported_and_the_next_press_starts_afresh(self):
        """A worker ended during a conversion (as a browser ends one for its memory) or one that
        never answers: the page says so, keeps the banner, and the next press converts."""
        (jeul, gaga) = native.banners(["즐", "가가"])
        # Every worker the page starts.
        self.chromium.cdp("Page.addScriptToEvaluateOnNewDocument", source=browser.WORKER_SPY)
        # A clock on which the page's long wait for an answer is short, only for the press whose
        # worker stays silent: the conversions that are to succeed keep the whole wait.
        self.chromium.cdp("Page.addScriptToEvaluateOnNewDocument", source="""
            window.kkuukShortWaits = false;
            const wait = setTimeout;
            window.setTimeout = (work, ms, ...args) =>
                wait(work, kkuukShortWaits && ms >= 10000 ? 50 : ms, ...args);
        """)
        ends = {
            "ended": "kkuukWorkers.at(-1).terminate();",
            "silent": "kkuukWorkers.at(-1).postMessage = () => {}; kkuukShortWaits = true;",
        }
        for name, end in ends.items():
            with self.subTest(name):
                self.driver.get(self.site.url)
                self.assertEqual(self.chromium.convert(), (1, jeul))
                self.set_text("가가")
                self.driver.execute_script(
                    ("document.getElementById('Button1').click();" + end) if name == "ended"
                    else (end + "document.getElementById('Button1').click();"))
                wait_until(self.driver, "return document.getElementById('ErrorBox').open")
                self.driver.execute_script("kkuukShortWaits = false;")
                self.assertIn("응답하지 않아", self.element("ErrorMessage").text)
                wait_until(self.driver,
                           "return !document.getElementById('Memo1').hasAttribute('aria-busy')")
                self.assertEqual(browser.memo_lines(self.element("Memo1").get_attribute("value")),
                                 jeul)
                self.assertEqual(self.element("Status").text, "")
                self.element("ErrorOk").click()
                self.assertEqual(self.chromium.convert(), (1, gaga))

    def test_worker_dead_while_the_engine_loads_is_reported(self):
        self.site.__exit__(None, None, None)
        self.site = browser.ServedSite(hold=".wasm").__enter__()
        self.chromium.cdp("Page.addScriptToEvaluateOnNewDocument", source=browser.WORKER_SPY)
        self.driver.get(self.site.url)
        self.element("Button1").click()
        self.assertEqual(self.element("Button1").get_attribute("data-state"), "loading")
        # Once the worker holds its lock, as it does before it asks for the engine.
        wait_until(self.driver, "return kkuukWorkers.length === 1")
        self.driver.execute_async_script(
            """const done = arguments[arguments.length - 1];
            navigator.locks.query().then(function check({ held }) {
                if (held.length) done(); else setTimeout(() => navigator.locks.query().then(check), 20);
            });""")
        self.driver.execute_script("kkuukWorkers[0].terminate()")
        wait_until(self.driver, "return document.getElementById('ErrorBox').open")
        self.assertIn("응답하지 않아", self.element("ErrorMessage").text)
        self.element("ErrorOk").click()
        self.site.release()
        (jeul,) = native.banners(["즐"])
        self.assertEqual(self.chromium.convert(), (1, jeul))

    def test_second_press_supersedes_the_first(self):
        (gaga,) = native.banners(["가가"])
        self.driver.get(self.site.url)
        self.set_text(LONG_TEXT)
        self.element("Button1").click()
        self.set_text("가가")
        self.assertEqual(self.chromium.convert(), (1, gaga))
        self.assertFalse(self.element("ErrorBox").get_attribute("open"))

    def test_press_before_the_engine_is_ready_converts_once_it_is(self):
        self.site.__exit__(None, None, None)
        self.site = browser.ServedSite(hold=".wasm").__enter__()
        self.driver.get(self.site.url)
        self.assertEqual(self.element("Button1").get_attribute("data-state"), "loading")
        self.element("Button1").click()
        self.assertEqual(self.element("Memo1").get_attribute("value"), "")
        self.assertEqual(self.element("Button1").get_attribute("data-state"), "loading")
        self.site.release()
        wait_until(self.driver, "return !document.getElementById('Memo1').hasAttribute('aria-busy')")
        (jeul,) = native.banners(["즐"])
        self.assertEqual(browser.memo_lines(self.element("Memo1").get_attribute("value")), jeul)
        self.assertIsNone(self.element("Button1").get_attribute("data-state"))


class KeptSiteTest(unittest.TestCase):
    """A copy of the site that the tests take off the network or replace with a new build."""

    def setUp(self):
        folder = tempfile.TemporaryDirectory(prefix="kkuuk-site-")
        self.addCleanup(folder.cleanup)
        self.copy = pathlib.Path(shutil.copytree(browser.site_dir(), folder.name,
                                                 dirs_exist_ok=True))
        self.site = browser.ServedSite(self.copy).__enter__()
        self.addCleanup(self.site.__exit__, None, None, None)
        self.chromium = browser.Chromium()
        self.addCleanup(self.chromium.close)
        self.driver = self.chromium.driver

    def visit_until_kept(self):
        self.driver.get(self.site.url)
        return wait_until(self.driver, """
            return navigator.serviceWorker.controller
                && navigator.serviceWorker.controller.state === "activated"
                && navigator.serviceWorker.controller.scriptURL;""")

    def test_reload_offline_after_a_first_visit(self):
        self.visit_until_kept()
        self.site.stop()
        self.driver.refresh()
        (gaga,) = native.banners(["가가"])
        self.driver.execute_script("document.getElementById('Edit1').value = '가가'")
        self.assertEqual(self.chromium.convert(), (1, gaga))
        self.assertIn("현수막", self.driver.title)

    def test_new_build_replaces_the_kept_copy_on_the_next_visit(self):
        self.visit_until_kept()
        old = self.driver.execute_async_script(
            "const done = arguments[arguments.length - 1]; caches.keys().then(done);")
        marks = new_build.make(self.copy)
        self.driver.refresh()
        # The new copy is kept once the old one is gone.
        kept = wait_until(self.driver, """
            if (!window.kkuukKept) {
                window.kkuukKept = [];
                setInterval(() => caches.keys().then((keys) => { window.kkuukKept = keys; }), 50);
            }
            const keys = window.kkuukKept;
            return keys.length === 1 && keys[0].startsWith(arguments[0]) && keys;""",
            marks["cache"])
        self.assertNotEqual(kept, old)
        # The page that was open meanwhile says so, and goes on as it was.
        wait_until(self.driver, "return document.getElementById('Status').textContent"
                                ".includes('새 판')")
        self.driver.refresh()
        self.assertTrue(self.driver.title.startswith(marks["title"]))
        self.site.stop()
        self.driver.refresh()
        self.assertTrue(self.driver.title.startswith(marks["title"]))

    def test_manifest_and_service_worker_as_the_browser_sees_them(self):
        worker = self.visit_until_kept()
        self.assertEqual(worker, self.site.url + "sw.js")
        manifest = self.chromium.cdp("Page.getAppManifest")
        self.assertEqual(manifest["errors"], [])
        seen = manifest["manifest"]
        self.assertEqual((seen["name"], seen["display"], seen["startUrl"], seen["scope"]),
                         ("꾸욱", "kStandalone", self.site.url, self.site.url))
        self.assertEqual(sorted(icon["sizes"] for icon in seen["icons"]),
                         ["192x192", "512x512", "512x512"])
        self.assertEqual(json.loads(manifest["data"])["lang"], "ko")
        # Installable: the icons load and the service worker answers for the page.
        self.assertEqual(
            self.chromium.cdp("Page.getInstallabilityErrors")["installabilityErrors"], [])


if __name__ == "__main__":
    unittest.main()
