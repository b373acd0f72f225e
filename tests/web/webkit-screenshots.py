#!/usr/bin/python3
"""Pictures of the web edition after pressing 꾸욱 in WebKit (WebKitGTK's MiniBrowser), on a
desktop and at the width of each test phone (in a frame of the phone's size: the window cannot
be made that narrow, the frame at the picture's top left on grey): webkit-screenshots.py SITE
FOLDER."""

import json
import os
import pathlib
import sys

import browser

PHONES = json.loads((pathlib.Path(__file__).parent / "phones.json").read_text(encoding="utf-8"))


def main():
    if len(sys.argv) != 3:
        print("usage: webkit-screenshots.py SITE FOLDER", file=sys.stderr)
        return 2
    os.environ["KKUUK_WEB_SITE"] = sys.argv[1]
    folder = pathlib.Path(sys.argv[2]).resolve()
    folder.mkdir(parents=True, exist_ok=True)
    with browser.ServedSite() as site, browser.WebKit() as webkit:
        driver = webkit.driver
        driver.set_window_size(1280, 800)
        screens = {"desktop-1280x800": (site.url, None)}
        for phone in PHONES.values():
            if phone["width"] < 1280:
                screens[f"phone-{phone['width']}x{phone['height']}"] = (
                    site.phone_frame(phone["width"], phone["height"]), phone)
        for name, (url, phone) in screens.items():
            driver.get(url)
            if phone:
                driver.set_window_size(max(phone["width"], 600) + 40, phone["height"] + 240)
                frame = driver.find_element("id", "Phone")
                driver.switch_to.frame(frame)
            if len(webkit.convert()[1]) != 13:
                print("webkit-screenshots: the page made no banner", file=sys.stderr)
                return 1
            picture = folder / f"webkit-{name}.png"
            driver.switch_to.default_content()
            driver.save_screenshot(str(picture))
            print(f"screenshot: {picture}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
