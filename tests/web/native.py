"""Banners from the native kkuuk-banner, the reference the web edition must equal."""

import os
import subprocess


def program():
    path = os.environ.get("KKUUK_BANNER_PROGRAM", "build/bin/kkuuk-banner")
    if not os.access(path, os.X_OK):
        raise RuntimeError(f"{path} is not a program; build it or name it in KKUUK_BANNER_PROGRAM")
    return path


def banners(texts):
    """The banner of each text (none may be empty or hold a line break), as lists of lines."""
    for text in texts:
        if not text or "\n" in text or "\r" in text:
            raise ValueError(f"kkuuk-banner reads one text a line, so cannot take {text!r}")
    result = subprocess.run([program()], input="".join(t + "\n" for t in texts).encode(),
                            capture_output=True, check=True)
    # One banner a text, a blank line between two banners.
    lines = result.stdout.decode().split("\n")
    found = [lines[i:i + 13] for i in range(0, len(lines), 14)][:len(texts)]
    if len(found) != len(texts) or any(len(banner) != 13 for banner in found):
        raise RuntimeError(f"kkuuk-banner printed {len(lines)} lines for {len(texts)} texts")
    return found
