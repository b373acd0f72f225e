#!/usr/bin/python3
"""Turns a copy of the site into a new build, for the tests of the service worker's update path
in both browser engines: new_build.py FOLDER rewrites the copy in FOLDER and prints, as JSON,
what marks the new build."""

import json
import os
import pathlib
import re
import sys

# The new build's page title starts with TITLE, and its service worker keeps the site in a
# cache whose name starts with CACHE.
MARKS = {"title": "새 판 ", "cache": "kkuuk-new-"}


def rewrite(path, text):
    """Writes text to path dated an hour before the copy the server sent, as a rollback to an
    earlier build copied with its dates would be: the browser must see it changed all the same."""
    sent = path.stat().st_mtime
    path.write_text(text, encoding="utf-8")
    os.utime(path, (sent - 3600, sent - 3600))


def make(folder):
    """Another page, and so another digest in the service worker; the compressed copies go,
    so the server sends the new files as they are."""
    folder = pathlib.Path(folder)
    page = folder / "index.html"
    rewrite(page, page.read_text(encoding="utf-8").replace("<title>", "<title>" + MARKS["title"]))
    worker = folder / "sw.js"
    renamed, count = re.subn(r'"kkuuk-([0-9a-f]+)"', rf'"{MARKS["cache"]}\1"',
                             worker.read_text(encoding="utf-8"))
    if count != 1:
        raise RuntimeError(f"{worker} names {count} caches, not one")
    rewrite(worker, renamed)
    for stale in folder.glob("*.[bg][rz]"):
        stale.unlink()
    return MARKS


if __name__ == "__main__":
    if len(sys.argv) != 2:
        print("usage: new_build.py FOLDER", file=sys.stderr)
        sys.exit(2)
    print(json.dumps(make(sys.argv[1]), ensure_ascii=False))
