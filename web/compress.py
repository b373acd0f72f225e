#!/usr/bin/python3
"""Writes the compressed copies a static host sends in place of a file: FILE.gz (gzip -9) and,
where Python's brotli module is at hand, FILE.br, each only where it is smaller than what it
replaces. A copy that no longer pays, or that this run cannot write, is removed, so no host
ever sends an old build's bytes. Usage: compress.py FILE..."""

import gzip
import pathlib
import sys

try:
    import brotli
except ImportError:
    brotli = None


def keep(path, data, smaller_than):
    if len(data) < smaller_than * 0.95:
        path.write_bytes(data)
        return len(data)
    path.unlink(missing_ok=True)
    return smaller_than


def main():
    for name in sys.argv[1:]:
        path = pathlib.Path(name)
        data = path.read_bytes()
        packed = keep(path.with_name(path.name + ".gz"),
                      gzip.compress(data, compresslevel=9, mtime=0), len(data))
        br = path.with_name(path.name + ".br")
        if brotli is None:
            br.unlink(missing_ok=True)
        else:
            keep(br, brotli.compress(data, quality=11), packed)
    return 0


if __name__ == "__main__":
    sys.exit(main())
