"""scripts/web's server sends each file's compressed copy where the request accepts that
encoding, the file itself elsewhere, and says which with Content-Encoding and Vary; it
validates a browser's copy by content, never by date."""

import brotli
import email.utils
import gzip
import http.client
import os
import pathlib
import tempfile
import unittest

import browser

DECODE = {"br": brotli.decompress, "gzip": gzip.decompress, None: lambda data: data}

# Accept-Encoding sent, encoding expected back.
NEGOTIATIONS = {
    "brotli_preferred": ("gzip, deflate, br", "br"),
    "gzip_alone": ("gzip", "gzip"),
    "nothing_accepted": (None, None),
    "brotli_refused_with_q_0": ("br;q=0, gzip", "gzip"),
    "unknown_encoding_only": ("zstd", None),
}


class ServeTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.site = browser.ServedSite().__enter__()
        cls.port = cls.site.server.server_address[1]

    @classmethod
    def tearDownClass(cls):
        cls.site.__exit__(None, None, None)

    def get(self, path, port=None, **headers):
        connection = http.client.HTTPConnection("127.0.0.1", port or self.port, timeout=30)
        self.addCleanup(connection.close)
        connection.request("GET", path, headers={k.replace("_", "-"): v
                                                 for k, v in headers.items() if v})
        response = connection.getresponse()
        return response, response.read()

    def test_encodings(self):
        for path in ("/", "/kkuuk-engine.wasm", "/form1.js"):
            raw = (self.site.site / (path.strip("/") or "index.html")).read_bytes()
            for name, (accepted, expected) in NEGOTIATIONS.items():
                with self.subTest(f"{path} {name}"):
                    response, body = self.get(path, Accept_Encoding=accepted)
                    self.assertEqual(response.status, 200)
                    self.assertEqual(response.getheader("Content-Encoding"), expected)
                    self.assertEqual(response.getheader("Vary"), "Accept-Encoding")
                    self.assertEqual(int(response.getheader("Content-Length")), len(body))
                    self.assertEqual(DECODE[expected](body), raw)
        response, _ = self.get("/kkuuk-engine.wasm", Accept_Encoding="br")
        self.assertEqual(response.getheader("Content-Type"), "application/wasm")

    def test_unchanged_file_is_not_sent_again(self):
        response, _ = self.get("/kkuuk-engine.wasm", Accept_Encoding="br")
        tag = response.getheader("ETag")
        again, body = self.get("/kkuuk-engine.wasm", Accept_Encoding="br", If_None_Match=tag)
        self.assertEqual((again.status, body, again.getheader("ETag")), (304, b"", tag))
        # Each encoding is a copy of its own, validated by its own tag.
        other, body = self.get("/kkuuk-engine.wasm", Accept_Encoding="gzip", If_None_Match=tag)
        self.assertEqual(other.status, 200)
        self.assertNotEqual(other.getheader("ETag"), tag)

    def test_changed_file_is_sent_whatever_its_date(self):
        """A rollback (an older build copied over, dates kept) and a file edited by hand with its
        date put back are both sent again, also to a browser asking with a later date."""
        with tempfile.TemporaryDirectory(prefix="kkuuk-site-") as folder:
            site = pathlib.Path(folder)
            page, packed = site / "index.html", site / "index.html.gz"
            page.write_text("<title>new</title>")
            packed.write_bytes(gzip.compress(page.read_bytes()))
            with browser.ServedSite(site) as served:
                port = served.server.server_address[1]
                tags = {encoding: self.get("/", port, Accept_Encoding=encoding)[0]
                        .getheader("ETag") for encoding in ("gzip", None)}
                for name, content in (("rollback", "<title>old</title>"),
                                      ("hand edit", "<title>edited</title>")):
                    date = page.stat().st_mtime
                    page.write_text(content)
                    packed.write_bytes(gzip.compress(page.read_bytes()))
                    for path in (page, packed):
                        os.utime(path, (date - 3600 if name == "rollback" else date,) * 2)
                    now = email.utils.formatdate(usegmt=True)
                    for encoding, tag in tags.items():
                        for asked in ({"If_None_Match": tag, "If_Modified_Since": now},
                                      {"If_Modified_Since": now}):
                            with self.subTest(f"{name}, {encoding or 'identity'}, {asked}"):
                                response, body = self.get("/", port, Accept_Encoding=encoding,
                                                          **asked)
                                self.assertEqual(response.status, 200)
                                self.assertEqual(DECODE[encoding](body).decode(), content)
                        tags[encoding] = response.getheader("ETag")

    def test_file_without_compressed_copy_is_sent_as_it_is(self):
        response, body = self.get("/Galmuri11.woff2", Accept_Encoding="br, gzip")
        self.assertIsNone(response.getheader("Content-Encoding"))
        self.assertEqual(body, (self.site.site / "Galmuri11.woff2").read_bytes())


if __name__ == "__main__":
    unittest.main()
