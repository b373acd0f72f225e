"""The engine in the page draws every character of code page 949, and those of Debian's faces,
as kkuuk-banner does."""

import os
import pathlib
import unittest

import browser
import native

BATCH = 2000


def code_page_949():
    """Every character code page 949 encodes: the byte sequences of banner/strike/code-page-949.txt,
    as Python's codec decodes them."""
    table = pathlib.Path(__file__).resolve().parents[2] / "banner" / "strike" / "code-page-949.txt"
    ranges = {}
    for line in table.read_text(encoding="ascii").splitlines():
        if line and not line.startswith("#"):
            kind, *spans = line.split()
            ranges[kind] = [b for span in spans
                            for b in range(int(span[:2], 16), int(span[3:], 16) + 1)]
    characters = [bytes([single]).decode("cp949") for single in ranges["single"]]
    for lead in ranges["lead"]:
        for trail in ranges["trail"]:
            try:
                characters.append(bytes([lead, trail]).decode("cp949"))
            except UnicodeDecodeError:
                pass
    return characters


def debian_faces_table():
    """Texts of characters kkuuk-banner draws with Debian's faces, one a line."""
    fixture = pathlib.Path(__file__).resolve().parents[1] / "fixtures" / "debian-faces.txt"
    return fixture.read_text(encoding="utf-8").splitlines()


def assert_draws_as(test, driver, url, texts, expected):
    """Fails test where the page at url, open in driver, draws one of texts otherwise than
    expected."""
    driver.get(url)
    for start in range(0, len(texts), BATCH):
        batch = texts[start:start + BATCH]
        drawn = driver.execute_async_script(
            """const [texts, done] = arguments;
            import("./kkuuk.js").then(({ banner }) => Promise.all(texts.map((text) => banner(text))))
                .then((drawn) => done(drawn.map((lines) => lines.split("\\n").slice(0, -1))),
                      (e) => done(String(e)));
            """, batch)
        test.assertIsInstance(drawn, list, drawn)
        for text, lines, banner in zip(batch, drawn, expected[start:]):
            if lines != banner:
                codes = " ".join(f"U+{ord(c):04X}" for c in text)
                test.fail(f"{codes} {text} differs:\n" + "\n".join(lines)
                          + "\nkkuuk-banner:\n" + "\n".join(banner))


class RepertoireTest(unittest.TestCase):
    def assert_page_draws_as(self, texts, expected):
        with browser.ServedSite() as site, browser.Chromium() as chromium:
            assert_draws_as(self, chromium.driver, site.url, texts, expected)

    def test_every_character_equals_the_companions(self):
        characters = code_page_949()
        self.assertGreater(len(characters), 17000)
        self.assert_page_draws_as(characters, native.banners(characters))

    def test_debian_faces_draw_as_the_companion_draws_them_there(self):
        texts = debian_faces_table()
        expected = native.banners(texts, os.environ["KKUUK_DEBIAN_FONTS_CONF"], all_drawn=True)
        self.assert_page_draws_as(texts, expected)


if __name__ == "__main__":
    unittest.main()
