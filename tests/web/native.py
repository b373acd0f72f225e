"""Banners from the native kkuuk-banner, the reference the web edition must equal."""

import os
import subprocess


def program():
    path = os.environ.get("KKUUK_BANNER_PROGRAM", "build/bin/kkuuk-banner")
    if not os.access(path, os.X_OK):
        raise RuntimeError(f"{path} is not a program; build it or name it in KKUUK_BANNER_PROGRAM")
    return path


def banners(texts, fonts_conf=None, all_drawn=False):
    """The banner of each text (none may be empty or hold a line break), as lists of lines,
    drawn with the faces the fontconfig configuration fonts_conf offers when one is named; with
    all_drawn, a character drawn as the missing-glyph box is an error."""
    for text in texts:
        if not text or "\n" in text or "\r" in text:
            raise ValueError(f"kkuuk-banner reads one text a line, so cannot take {text!r}")
    environment = dict(os.environ, FONTCONFIG_FILE=fonts_conf) if fonts_conf else None
    result = subprocess.run([program()], input="".join(t + "\n" for t in texts).encode(),
                            capture_output=True, check=True, env=environment)
    if all_drawn and result.stderr:
        raise RuntimeError(f"kkuuk-banner: {result.stderr.decode()}")
    # One banner a text, a blank line between two banners.
    lines = result.stdout.decode().split("\n")
    found = [lines[i:i + 13] for i in range(0, len(lines), 14)][:len(texts)]
    if len(found) != len(texts) or any(len(banner) != 13 for banner in found):
        raise RuntimeError(f"kkuuk-banner printed {len(lines)} lines for {len(texts)} texts")
    return found


def printed(text, arguments):
    """What kkuuk-banner prints for text given arguments, whole."""
    result = subprocess.run([program(), *arguments, text], capture_output=True, check=True)
    return result.stdout.decode()
