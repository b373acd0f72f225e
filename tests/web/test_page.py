"""The web edition's window in headless Chromium: its state and layout as the form designs
them, its conversions, its focus order, Korean input, the credit link and what the page may
load."""

import json
import os
import pathlib
import time
import unittest

from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

import browser
import native
from form import Form

HOST = os.environ.get("KKUUK_DISTRIBUTOR_HOST") or "kkuuk.test"
FORM = Form()

# Texts whose banners the page must draw as kkuuk-banner does, by the rule each row checks;
# the Firefox suite reads the same table.
TEXTS = json.loads((pathlib.Path(__file__).parent / "texts.json").read_text())


class PageTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.site = browser.ServedSite().__enter__()
        cls.chromium = browser.Chromium()
        cls.driver = cls.chromium.driver

    @classmethod
    def tearDownClass(cls):
        cls.chromium.close()
        cls.site.__exit__(None, None, None)

    def setUp(self):
        self.chromium.close_other_windows()
        self.driver.get(self.site.url)

    def element(self, name):
        return self.driver.find_element(By.ID, name)

    def box(self, name):
        """Left, top, width and height of an element as drawn, scaling included."""
        return self.driver.execute_script(
            """const box = document.getElementById(arguments[0]).getBoundingClientRect();
            return [box.left, box.top, box.width, box.height];""", name)

    def set_text(self, text):
        self.driver.execute_script("document.getElementById('Edit1').value = arguments[0]", text)

    def test_initial_state(self):
        self.assertEqual(self.element("Edit1").get_attribute("value"), FORM.text("Edit1", HOST))
        self.assertEqual(self.element("Memo1").get_attribute("value"), "")
        self.assertEqual(self.element("Button1").text, FORM.text("Button1", HOST))
        self.assertEqual(self.element("Label1").text, FORM.text("Label1", HOST))
        self.assertIn("현수막", self.driver.title)
        self.assertIn("현수막", self.driver.find_element(
            By.CSS_SELECTOR, "meta[name=description]").get_attribute("content"))
        self.assertEqual(self.driver.switch_to.active_element.get_attribute("id"), "Edit1")

    def test_controls_at_their_places(self):
        form = self.element("Form1").rect
        self.assertEqual((form["width"], form["height"]), FORM.geometry("TForm1")[2:])
        for name in ("Edit1", "Button1", "Memo1"):
            with self.subTest(name):
                rect = self.element(name).rect
                self.assertEqual((rect["x"] - form["x"], rect["y"] - form["y"],
                                  rect["width"], rect["height"]), FORM.geometry(name))
        label = self.element("Label1").rect
        self.assertEqual((label["x"] - form["x"], label["y"] - form["y"]),
                         FORM.geometry("Label1")[:2])
        style = self.driver.execute_script(
            """const label = getComputedStyle(document.getElementById("Label1"));
            const memo = getComputedStyle(document.getElementById("Memo1"));
            return [label.color, label.textDecorationLine, label.cursor, memo.overflowX,
                    memo.overflowY, memo.whiteSpace, label.fontSize];""")
        self.assertEqual(style, ["rgb(0, 0, 255)", "underline", "pointer", "scroll", "scroll",
                                 "pre", "12px"])

    def test_banners_equal_the_companions(self):
        expected = native.banners(list(TEXTS.values()))
        for (name, text), banner in zip(TEXTS.items(), expected):
            with self.subTest(name):
                self.set_text(text)
                conversions, lines = self.chromium.convert()
                self.assertEqual(conversions, 1)
                self.assertEqual(lines, banner)

    def test_first_press_shows_jeul_and_second_replaces_it(self):
        jeul, gaga = native.banners(["즐", "가가"])
        self.assertEqual(self.chromium.convert(), (1, jeul))
        self.set_text("가가")
        self.assertEqual(self.chromium.convert(), (1, gaga))

    def test_empty_text_keeps_the_banner(self):
        _, first = self.chromium.convert()
        self.set_text("")
        self.assertEqual(self.chromium.convert(), (1, first))

    def test_converts_offline_once_loaded(self):
        self.driver.execute_async_script(
            "const done = arguments[arguments.length - 1];"
            "if (document.readyState === 'complete') done(); else onload = () => done();")
        self.chromium.cdp("Network.enable")
        self.chromium.cdp("Network.emulateNetworkConditions", offline=True, latency=0,
                          downloadThroughput=-1, uploadThroughput=-1)
        try:
            (gaga,) = native.banners(["가가"])
            self.set_text("가가")
            self.assertEqual(self.chromium.convert(), (1, gaga))
        finally:
            self.chromium.cdp("Network.emulateNetworkConditions", offline=False, latency=0,
                              downloadThroughput=-1, uploadThroughput=-1)

    def test_memo_is_editable(self):
        self.chromium.convert()
        memo = self.element("Memo1")
        memo.send_keys(Keys.CONTROL, Keys.END, Keys.NULL, "끝")
        self.assertTrue(memo.get_attribute("value").endswith("끝"))

    def test_tab_order(self):
        """The form's tab stops, then the credit link and the page's own copy action."""
        self.chromium.convert()
        self.element("Edit1").click()
        order = []
        for _ in range(len(FORM.tab_order()) + 2):
            order.append(self.driver.switch_to.active_element.get_attribute("id"))
            self.driver.switch_to.active_element.send_keys(Keys.TAB)
        self.assertEqual(order, FORM.tab_order() + ["Label1", "CopyButton"])

    def test_enter_in_the_text_box_does_not_convert(self):
        url = self.driver.current_url
        self.element("Edit1").send_keys(Keys.ENTER)
        time.sleep(0.2)
        self.assertEqual(self.element("Memo1").get_attribute("value"), "")
        self.assertEqual(self.driver.current_url, url)

    def test_click_commits_korean_composition_once(self):
        edit = self.element("Edit1")
        edit.clear()
        edit.click()
        self.chromium.cdp("Input.insertText", text="가")
        self.chromium.cdp("Input.imeSetComposition", text="나", selectionStart=1,
                          selectionEnd=1)
        self.assertEqual(edit.get_attribute("value"), "가나")
        (expected,) = native.banners(["가나"])
        self.assertEqual(self.chromium.convert(), (1, expected))
        self.assertEqual(edit.get_attribute("value"), "가나")

    def test_credit_opens_one_window_at_the_distributor(self):
        link = self.element("Label1")
        self.assertEqual((link.tag_name, link.get_attribute("href"), link.get_attribute("target"),
                          link.get_attribute("rel")),
                         ("a", f"https://{HOST}/", "_blank", "noopener noreferrer"))
        before = set(self.chromium.page_targets())
        link.click()
        opened = self.chromium.wait_for_new_pages(before)
        self.assertEqual(len(opened), 1)
        self.assertEqual(opened[0]["url"], f"https://{HOST}/")
        self.assertFalse(opened[0]["canAccessOpener"])
        self.assertFalse(self.element("ErrorBox").get_attribute("open"))

    def test_engine_that_cannot_load_is_reported_and_page_goes_on(self):
        self.chromium.cdp("Network.enable")
        self.chromium.cdp("Network.setBlockedURLs", urls=["*.wasm"])
        # The service worker registered by an earlier visit would answer from its own cache.
        self.driver.execute_async_script(
            """const done = arguments[arguments.length - 1];
            navigator.serviceWorker.getRegistrations()
                .then((all) => Promise.all(all.map((registration) => registration.unregister())))
                .then(() => done());""")
        try:
            self.driver.get(self.site.url)
            conversions, lines = self.chromium.convert()
            self.assertEqual((conversions, lines), (1, []))
            self.assertTrue(self.element("ErrorBox").get_attribute("open"))
            self.assertEqual(self.element("ErrorTitle").text, "kkuuk")
            self.element("ErrorOk").click()
            self.assertFalse(self.element("ErrorBox").get_attribute("open"))
            self.chromium.cdp("Network.setBlockedURLs", urls=[])
            (jeul,) = native.banners(["즐"])
            self.assertEqual(self.chromium.convert(), (1, jeul))
        finally:
            self.chromium.cdp("Network.setBlockedURLs", urls=[])

    def test_no_accessibility_violation(self):
        """axe-core's audit of the window and of the touch layout, each with a banner shown."""
        axe = (pathlib.Path(__file__).resolve().parents[2] / "node_modules" / "axe-core"
               / "axe.min.js").read_text()
        self.addCleanup(self.chromium.cdp, "Emulation.clearDeviceMetricsOverride")
        for name, (width, height, scale, mobile) in {"window": (1280, 800, 1, False),
                                                     "touch": (390, 844, 3, True)}.items():
            with self.subTest(name):
                self.chromium.cdp("Emulation.setDeviceMetricsOverride", width=width,
                                  height=height, deviceScaleFactor=scale, mobile=mobile)
                self.driver.get(self.site.url)
                self.chromium.convert()
                self.driver.execute_script(axe)
                passes, violations = self.driver.execute_async_script(
                    """const done = arguments[arguments.length - 1];
                    axe.run(document).then((results) => done([results.passes.length,
                        results.violations.map((v) => `${v.id}: ${v.help}`)]),
                        (e) => done([0, [String(e)]]));""")
                self.assertEqual(violations, [])
                self.assertGreater(passes, 10)

    def test_nothing_comes_from_another_origin(self):
        self.chromium.requested_urls(self.site.url)
        self.driver.get(self.site.url)
        self.chromium.convert()
        urls = self.chromium.requested_urls(self.site.url)
        self.assertIn(self.site.url + "kkuuk-engine.wasm", urls)
        self.assertEqual({url for url in urls if not url.startswith(self.site.url)}, set())
        # The page's policy turns away a fetch from anywhere else.
        refused = self.driver.execute_async_script(
            """const done = arguments[arguments.length - 1];
            const port = Number(location.port) + 1;
            document.addEventListener("securitypolicyviolation",
                                      (event) => done(event.violatedDirective));
            fetch(`http://127.0.0.2:${port}/`).catch(() => {});""")
        self.assertEqual(refused, "connect-src")


if __name__ == "__main__":
    unittest.main()
