"""The engine in the page draws every character of code page 949 as kkuuk-banner does."""

import unittest

import browser
import native

BATCH = 2000


def code_page_949():
    """Every character code page 949 encodes, printable ASCII and all double-byte ones."""
    characters = [chr(c) for c in range(0x20, 0x7F)]
    trail_bytes = [*range(0x41, 0x5B), *range(0x61, 0x7B), *range(0x81, 0xFF)]
    for lead in range(0x81, 0xFF):
        for trail in trail_bytes:
            try:
                characters.append(bytes([lead, trail]).decode("cp949"))
            except UnicodeDecodeError:
                pass
    return characters


class RepertoireTest(unittest.TestCase):
    def test_every_character_equals_the_companions(self):
        characters = code_page_949()
        self.assertGreater(len(characters), 17000)
        expected = native.banners(characters)
        with browser.ServedSite() as site, browser.Chromium() as chromium:
            chromium.driver.get(site.url)
            for start in range(0, len(characters), BATCH):
                batch = characters[start:start + BATCH]
                drawn = chromium.driver.execute_async_script(
                    """const [texts, done] = arguments;
                    import("./kkuuk.js").then(({ banner }) => Promise.all(texts.map((text) => banner(text))))
                        .then((drawn) => done(drawn.map((lines) => lines.split("\\n").slice(0, -1))),
                              (e) => done(String(e)));
                    """, batch)
                self.assertIsInstance(drawn, list, drawn)
                for character, lines, banner in zip(batch, drawn, expected[start:]):
                    if lines != banner:
                        self.fail(f"U+{ord(character):04X} {character} differs:\n"
                                  + "\n".join(lines) + "\nkkuuk-banner:\n" + "\n".join(banner))


if __name__ == "__main__":
    unittest.main()
