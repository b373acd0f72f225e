#!/usr/bin/python3
"""Saves a picture of the web edition's window after pressing 꾸욱: screenshot.py SITE FILE."""

import os
import pathlib
import sys

import browser


def main():
    if len(sys.argv) != 3:
        print("usage: screenshot.py SITE FILE", file=sys.stderr)
        return 2
    os.environ["KKUUK_WEB_SITE"] = sys.argv[1]
    picture = pathlib.Path(sys.argv[2]).resolve()
    picture.parent.mkdir(parents=True, exist_ok=True)
    with browser.ServedSite() as site, browser.Chromium() as chromium:
        chromium.driver.get(site.url)
        conversions, lines = chromium.convert()
        if conversions != 1 or len(lines) != 13:
            print("screenshot: the page made no banner", file=sys.stderr)
            return 1
        chromium.driver.find_element("id", "Frame").screenshot(str(picture))
    print(f"screenshot: {picture}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
