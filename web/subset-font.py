#!/usr/bin/python3
"""Writes the page's own Galmuri11: the glyphs of every character the page's files hold (its
captions, messages and the banner's signs) and of printable ASCII, and no others, as WOFF2.
Anything else the page shows comes from the system's faces.
Usage: subset-font.py FONT OUTPUT FILE..."""

import sys

from fontTools import subset


def characters(files):
    found = {chr(c) for c in range(0x20, 0x7F)} | {"■", "□", "…"}
    for name in files:
        with open(name, encoding="utf-8") as file:
            found.update(c for c in file.read() if c.isprintable())
    return "".join(sorted(found))


def main():
    if len(sys.argv) < 3:
        print(__doc__.rsplit("Usage: ", 1)[1].strip(), file=sys.stderr)
        return 2
    font, output, *files = sys.argv[1:]
    options = subset.Options()
    options.flavor = "woff2"
    options.desubroutinize = True
    loaded = subset.load_font(font, options)
    subsetter = subset.Subsetter(options)
    subsetter.populate(text=characters(files))
    subsetter.subset(loaded)
    subset.save_font(loaded, output, options)
    return 0


if __name__ == "__main__":
    sys.exit(main())
