#!/usr/bin/python3
"""Serves the web edition's folder on 127.0.0.1 as a static host would: each file's compressed
copy (FILE.br, FILE.gz) where the browser accepts that encoding, the file itself elsewhere. A
browser's copy is validated by content (an ETag of the digest of what is sent), never by date,
so an older build copied over a newer one, or one file edited by hand, is sent again."""

import argparse
import functools
import hashlib
import http.server
import io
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

    def matches(self, tag):
        wanted = self.headers.get("If-None-Match")
        if not wanted:
            return False
        return wanted.strip() == "*" or tag in (
            item.strip().removeprefix("W/") for item in wanted.split(","))

    def send_head(self):
        path = pathlib.Path(self.translate_path(self.path))
        if path.is_dir():
            if not self.path.partition("?")[0].endswith("/"):
                return super().send_head()
            path = path / "index.html"
        if not path.is_file():
            return super().send_head()
        accepted = self.accepted_encodings()
        encoding, chosen = next(
            ((name, path.with_name(path.name + suffix)) for name, suffix in self.encodings
             if name in accepted and path.with_name(path.name + suffix).is_file()),
            (None, path))
        try:
            data = chosen.read_bytes()
        except OSError:
            return super().send_head()
        tag = f'"{hashlib.sha256(data).hexdigest()[:32]}"'
        compressible = any(path.with_name(path.name + suffix).is_file()
                           for _, suffix in self.encodings)
        if self.matches(tag):
            self.send_response(304)
            self.send_header("ETag", tag)
            if compressible:
                self.send_header("Vary", "Accept-Encoding")
            self.end_headers()
            return None
        self.send_response(200)
        self.send_header("Content-Type", self.guess_type(str(path)))
        if encoding:
            self.send_header("Content-Encoding", encoding)
        if compressible:
            self.send_header("Vary", "Accept-Encoding")
        self.send_header("Content-Length", str(len(data)))
        self.send_header("ETag", tag)
        self.end_headers()
        return io.BytesIO(data)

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
