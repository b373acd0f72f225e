#!/usr/bin/python3
"""Serves the web edition's folder on 127.0.0.1 as a plain static host would."""

import argparse
import functools
import http.server
import pathlib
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
    }

    def end_headers(self):
        # A rebuilt page is picked up on the next reload.
        self.send_header("Cache-Control", "no-cache")
        super().end_headers()


class QuietSiteHandler(SiteHandler):
    def log_message(self, format, *args):
        pass


def start(site, port=0, quiet=True):
    """Serves site on 127.0.0.1 from a thread of its own; port 0 takes any free port."""
    site = pathlib.Path(site)
    if not (site / "index.html").is_file():
        raise FileNotFoundError(f"{site} holds no index.html; build it with scripts/web --build")
    handler = functools.partial(QuietSiteHandler if quiet else SiteHandler, directory=str(site))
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
    try:
        server = start(arguments.site, arguments.port, quiet=False)
    except (OSError, FileNotFoundError) as error:
        print(f"web: cannot serve {arguments.site} on port {arguments.port}: {error}",
              file=sys.stderr)
        return 1
    print(f"kkuuk web edition: {address(server)}  (Ctrl+C stops)", flush=True)
    try:
        threading.Event().wait()
    except KeyboardInterrupt:
        pass
    finally:
        server.shutdown()
    return 0


if __name__ == "__main__":
    sys.exit(main())
