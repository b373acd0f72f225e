"""The web edition's window in headless Chromium: its state, its conversions, its focus order,
Korean input, the credit link and what the page may load."""

import os
import time
import unittest

from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.wait import WebDriverWait

import browser
import native

HOST = os.environ.get("KKUUK_DISTRIBUTOR_HOST") or "kkuuk.test"

# Left, top, width and height of each control in the window, as designed.
GEOMETRY = {
    "Edit1": (8, 8, 169, 20),
    "Button1": (184, 8, 65, 25),
    "Memo1": (8, 40, 585, 201),
}

TEXTS = {
    "initial_text": "즐",
    "hangul_latin_digits": "꾸욱 Kkuuk 2026",
    "hanja_beside_hangul": "大韓民國 만세 佈",
    "blanks_only": "   ",
    "blanks_around": "  가 ",
    "decomposed_jamo_compose": "\u1100\u1161\u11a8",
    "invisible_format_characters": "가\u200b\u200d나",
    "hangul_filler_and_soft_hyphen": "가\u3164나\u00ad다",
    "symbols": "■□★※㈜①",
    "no_glyph_draws_box": "가\u0e01",  # Thai: in none of the faces the page carries
    "wider_than_surface": "꾸욱 Kkuuk 大韓 " * 40,
}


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
        self.assertEqual(self.element("Edit1").get_attribute("value"), "즐")
        self.assertEqual(self.element("Memo1").get_attribute("value"), "")
        self.assertEqual(self.element("Button1").text, "꾸욱")
        self.assertEqual(self.element("Label1").text, f"배포 : {HOST} (Kalmuth)")
        self.assertEqual(self.driver.title, "폼1")

    def test_controls_at_their_places(self):
        form = self.element("Form1").rect
        self.assertEqual((form["width"], form["height"]), (607, 268))
        for name, (left, top, width, height) in GEOMETRY.items():
            with self.subTest(name):
                rect = self.element(name).rect
                self.assertEqual((rect["x"] - form["x"], rect["y"] - form["y"],
                                  rect["width"], rect["height"]), (left, top, width, height))
        label = self.element("Label1").rect
        self.assertEqual((label["x"] - form["x"], label["y"] - form["y"]), (424, 248))
        style = self.driver.execute_script(
            """const label = getComputedStyle(document.getElementById("Label1"));
            const memo = getComputedStyle(document.getElementById("Memo1"));
            return [label.color, label.textDecorationLine, label.cursor, memo.overflowX,
                    memo.overflowY, memo.whiteSpace, label.fontSize];""")
        self.assertEqual(style, ["rgb(0, 0, 255)", "underline", "pointer", "scroll", "scroll",
                                 "pre", "12px"])

    def test_narrow_screen_scales_the_whole_form(self):
        self.chromium.cdp("Emulation.setDeviceMetricsOverride", width=320, height=480,
                          deviceScaleFactor=1, mobile=False)
        try:
            WebDriverWait(self.driver, 5).until(lambda driver: self.box("Form1")[2] < 607)
            form, memo = self.box("Form1"), self.box("Memo1")
            self.assertLessEqual(form[0] + form[2], 320)
            self.assertAlmostEqual(memo[2] / form[2], 585 / 607, places=3)
            self.assertAlmostEqual((memo[1] - form[1]) / form[3], 40 / 268, places=3)
            self.assertFalse(self.driver.execute_script(
                "return document.documentElement.scrollWidth > innerWidth"))
        finally:
            self.chromium.cdp("Emulation.clearDeviceMetricsOverride")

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
        self.element("Edit1").click()
        order = []
        for _ in range(3):
            order.append(self.driver.switch_to.active_element.get_attribute("id"))
            self.driver.switch_to.active_element.send_keys(Keys.TAB)
        self.assertEqual(order, ["Edit1", "Button1", "Memo1"])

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
        before = set(self.chromium.page_targets())
        self.element("Label1").click()
        opened = self.chromium.wait_for_new_pages(before)
        self.assertEqual(len(opened), 1)
        self.assertEqual(opened[0]["url"], f"https://{HOST}/")
        self.assertFalse(opened[0]["canAccessOpener"])
        self.assertFalse(self.element("ErrorBox").get_attribute("open"))

    def test_refused_window_is_reported(self):
        self.driver.execute_script("window.open = () => null")
        self.element("Label1").click()
        box = self.element("ErrorBox")
        self.assertTrue(box.get_attribute("open"))
        self.assertIn(f"https://{HOST}/", self.element("ErrorMessage").text)
        self.assertEqual(self.element("ErrorTitle").text, "kkuuk")

    def test_engine_that_cannot_load_is_reported_and_page_goes_on(self):
        self.chromium.cdp("Network.enable")
        self.chromium.cdp("Network.setBlockedURLs", urls=["*.wasm"])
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
