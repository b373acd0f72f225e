#!/usr/bin/python3
"""Serves the web edition's folder on 127.0.0.1 as a static host would: each file's compressed
copy (FILE.br, FILE.gz) where the browser accepts that encoding, the file itself elsewhere."""

import argparse
import email.utils
import functools
import http.server
import os
import pathlib
import signal
import sys
import threading

DEFAULT_PORT = 8096


class SiteHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {
        **http.server.SimpleHTTPRequestHandler.extensions_map,
        ".js": "text/javascript",
        ".mjs": "text/javascript",
        ".wasm": "application/wasm",
        ".woff2": "font/woff2",
        ".webmanifest": "application/manifest+json",
    }
    # Best first.
    encodings = (("br", ".br"), ("gzip", ".gz"))

    def accepted_encodings(self):
        accepted = set()
        for item in self.headers.get("Accept-Encoding", "").split(","):
            name, _, parameters = item.strip().partition(";")
            quality = parameters.strip().removeprefix("q=")
            try:
                refused = quality != "" and float(quality) == 0
            except ValueError:
                refused = False
            if name and not refused:
                accepted.add(name.strip().lower())
        return accepted

    def unchanged_since(self, mtime):
        since = self.headers.get("If-Modified-Since")
        if not since or self.headers.get("If-None-Match"):
            return False
        try:
            return int(mtime) <= email.utils.parsedate_to_datetime(since).timestamp()
        except (TypeError, ValueError, IndexError, OverflowError):
            return False

    def send_head(self):
        path = pathlib.Path(self.translate_path(self.path))
        if path.is_dir():
            if not self.path.partition("?")[0].endswith("/"):
                return super().send_head()
            path = path / "index.html"
        variants = [(name, path.with_name(path.name + suffix)) for name, suffix in self.encodings
                    if path.is_file() and path.with_name(path.name + suffix).is_file()]
        if not variants:
            return super().send_head()
        accepted = self.accepted_encodings()
        encoding, chosen = next(((n, v) for n, v in variants if n in accepted), (None, path))
        try:
            body = open(chosen, "rb")
        except OSError:
            return super().send_head()
        size = os.fstat(body.fileno()).st_size
        # Every encoding of a file is as new as the file.
        modified = path.stat().st_mtime
        if self.unchanged_since(modified):
            body.close()
            self.send_response(304)
            self.send_header("Vary", "Accept-Encoding")
            self.end_headers()
            return None
        self.send_response(200)
        self.send_header("Content-Type", self.guess_type(str(path)))
        if encoding:
            self.send_header("Content-Encoding", encoding)
        self.send_header("Vary", "Accept-Encoding")
        self.send_header("Content-Length", str(size))
        self.send_header("Last-Modified", email.utils.formatdate(modified, usegmt=True))
        self.end_headers()
        return body

    def end_headers(self):
        # A rebuilt page is picked up on the next reload.
        self.send_header("Cache-Control", "no-cache")
        super().end_headers()


class QuietSiteHandler(SiteHandler):
    def log_message(self, format, *args):
        pass


def start(site, port=0, quiet=True, handler=None):
    """Serves site on 127.0.0.1 from a thread of its own; port 0 takes any free port. handler,
    when given, is a SiteHandler class to answer with."""
    site = pathlib.Path(site)
    if not (site / "index.html").is_file():
        raise FileNotFoundError(f"{site} holds no index.html; build it with scripts/web --build")
    handler = handler or (QuietSiteHandler if quiet else SiteHandler)
    handler = functools.partial(handler, directory=str(site))
    server = http.server.ThreadingHTTPServer(("127.0.0.1", port), handler)
    thread = threading.Thread(target=server.serve_forever, daemon=True)
    thread.start()
    return server


def address(server):
    host, port = server.server_address[:2]
    return f"http://{host}:{port}/"


def main():
    parser = argparse.ArgumentParser(description="Serves the kkuuk web edition on 127.0.0.1.")
    parser.add_argument("site", help="the folder to serve, build-web/site")
    parser.add_argument("--port", type=int, default=DEFAULT_PORT,
                        help=f"the port to listen on (default {DEFAULT_PORT})")
    arguments = parser.parse_args()
    if not 0 <= arguments.port <= 65535:
        parser.error(f"no such port: {arguments.port}")
    # Ctrl+C or a stop signal is taken by this thread alone, whichever thread the system hands
    # it to; a handler may run on another thread and leave this one waiting for good.
    stops = {signal.SIGINT, signal.SIGTERM}
    signal.pthread_sigmask(signal.SIG_BLOCK, stops)
    try:
        server = start(arguments.site, arguments.port, quiet=False)
    except (OSError, FileNotFoundError) as error:
        print(f"web: cannot serve {arguments.site} on port {arguments.port}: {error}",
              file=sys.stderr)
        return 1
    print(f"kkuuk web edition: {address(server)}  (Ctrl+C stops)", flush=True)
    signal.sigwait(stops)
    server.shutdown()
    return 0


if __name__ == "__main__":
    sys.exit(main())
