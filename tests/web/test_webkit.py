"""The web edition in WebKit, the engine of every browser on an iPhone or iPad, through WebKitGTK's
MiniBrowser: the table of texts, code page 949 and the characters of Debian's faces as
kkuuk-banner draws them, copy, the touch layout on a phone's width, a dead engine's error box,
and the reload offline. WebKitGTK cannot take a phone's pointer or device scale, nor hand the
real clipboard to a headless test: the copy is checked as far as the page sees it."""

import json
import os
import pathlib
import shutil
import tempfile
import unittest

from selenium.webdriver.common.by import By
from selenium.webdriver.support.wait import WebDriverWait

import browser
import native
import test_repertoire

TEXTS = json.loads((pathlib.Path(__file__).parent / "texts.json").read_text(encoding="utf-8"))
PHONES = json.loads((pathlib.Path(__file__).parent / "phones.json").read_text(encoding="utf-8"))


def wait_until(driver, script, *arguments, timeout=30):
    return WebDriverWait(driver, timeout, poll_frequency=0.05).until(
        lambda driver: driver.execute_script(script, *arguments))


class WebKitTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.site = browser.ServedSite().__enter__()
        try:
            cls.webkit = browser.WebKit()
        except BaseException:
            cls.site.__exit__(None, None, None)
            raise
        cls.driver = cls.webkit.driver

    @classmethod
    def tearDownClass(cls):
        cls.webkit.close()
        cls.site.__exit__(None, None, None)

    def setUp(self):
        self.driver.get(self.site.url)

    def element(self, name):
        return self.driver.find_element(By.ID, name)

    def set_text(self, text):
        self.driver.execute_script("document.getElementById('Edit1').value = arguments[0]", text)

    def test_banners_equal_the_companions(self):
        expected = native.banners(list(TEXTS.values()))
        for (name, text), banner in zip(TEXTS.items(), expected):
            with self.subTest(name):
                self.set_text(text)
                self.assertEqual(self.webkit.convert(), (1, banner))

    def test_every_character_equals_the_companions(self):
        characters = test_repertoire.code_page_949()
        test_repertoire.assert_draws_as(self, self.driver, self.site.url, characters,
                                        native.banners(characters))
        texts = test_repertoire.debian_faces_table()
        test_repertoire.assert_draws_as(self, self.driver, self.site.url, texts, native.banners(
            texts, os.environ["KKUUK_DEBIAN_FONTS_CONF"], all_drawn=True))

    def test_copy_takes_the_whole_banner(self):
        _, lines = self.webkit.convert()
        self.element("CopyButton").click()
        status = wait_until(self.driver, "return document.getElementById('Status').textContent"
                                         ".match(/복사/)?.input")
        if status == "현수막을 복사했습니다.":
            return
        # Refused: the banner is left selected, whole, for a copy by hand.
        selected = self.driver.execute_script(
            """const memo = document.getElementById("Memo1");
            return [document.activeElement.id,
                    memo.value.slice(memo.selectionStart, memo.selectionEnd)];""")
        self.assertEqual(selected, ["Memo1", "".join(line + "\n" for line in lines)])

    def test_touch_layout_on_narrow_screens(self):
        """In a frame as wide as the phone: the window cannot be made narrower than its toolbar."""
        for name, phone in PHONES.items():
            if phone["width"] >= 624:
                continue
            with self.subTest(name):
                width = phone["width"]
                self.driver.get(self.site.phone_frame(width, phone["height"]))
                self.driver.switch_to.frame(WebDriverWait(self.driver, 30).until(
                    lambda driver: driver.find_element(By.ID, "Phone")))
                self.addCleanup(self.driver.switch_to.default_content)
                wait_until(self.driver, "return document.readyState === 'complete'")
                self.set_text("꾸욱 " * 8)
                self.assertEqual(len(self.webkit.convert()[1]), 13)
                browser.check_touch_layout(self, self.driver.execute_script(browser.TOUCH_LAYOUT),
                                           width)
                self.driver.switch_to.default_content()

    def test_dead_engine_shows_the_error_box_and_the_next_press_converts(self):
        jeul, gaga = native.banners(["즐", "가가"])
        # The engine loaded, so that the first press below is running, not waiting for it.
        self.set_text("즐")
        self.assertEqual(self.webkit.convert(), (1, jeul))
        self.driver.execute_script(browser.WORKER_SPY)
        # The page's engine started before the spy: a press that supersedes a running one
        # starts the next. Only microtasks come between the two presses, so the engine's answer
        # to the first, a message, cannot come before the second however quick the machine.
        self.set_text("a" * 20_000)
        self.driver.execute_async_script(
            """const done = arguments[arguments.length - 1];
            const button = document.getElementById("Button1");
            button.click();
            (async () => {
                for (let i = 0; i < 100; ++i) {
                    await null;
                }
                document.getElementById("Edit1").value = "즐";
                button.click();
                done();
            })();""")
        wait_until(self.driver, "return kkuukWorkers.length === 1 && "
                   "!document.getElementById('Memo1').hasAttribute('aria-busy')")
        self.assertEqual(browser.memo_lines(self.element("Memo1").get_attribute("value")), jeul)
        self.set_text("가가")
        self.driver.execute_script("document.getElementById('Button1').click();"
                                   "kkuukWorkers.at(-1).terminate();")
        wait_until(self.driver, "return document.getElementById('ErrorBox').open")
        self.assertIn("응답하지 않아", self.element("ErrorMessage").text)
        self.assertEqual(self.element("ErrorTitle").text, "kkuuk")
        wait_until(self.driver, "return !document.getElementById('Memo1').hasAttribute('aria-busy')")
        self.assertEqual(browser.memo_lines(self.element("Memo1").get_attribute("value")), jeul)
        self.element("ErrorOk").click()
        self.assertFalse(self.element("ErrorBox").get_attribute("open"))
        self.assertEqual(self.webkit.convert(), (1, gaga))


class WebKitKeptSiteTest(unittest.TestCase):
    def test_reload_offline_after_a_first_visit(self):
        with tempfile.TemporaryDirectory(prefix="kkuuk-site-") as folder:
            copy = shutil.copytree(browser.site_dir(), folder, dirs_exist_ok=True)
            site = browser.ServedSite(copy).__enter__()
            self.addCleanup(site.__exit__, None, None, None)
            with browser.WebKit() as webkit:
                webkit.driver.get(site.url)
                wait_until(webkit.driver, """return navigator.serviceWorker.controller
                    && navigator.serviceWorker.controller.state === "activated" """)
                site.stop()
                webkit.driver.refresh()
                (gaga,) = native.banners(["가가"])
                webkit.driver.execute_script("document.getElementById('Edit1').value = '가가'")
                self.assertEqual(webkit.convert(), (1, gaga))
                self.assertIn("현수막", webkit.driver.title)


if __name__ == "__main__":
    unittest.main()
