"""scripts/web's server sends each file's compressed copy where the request accepts that
encoding, the file itself elsewhere, and says which with Content-Encoding and Vary."""

import brotli
import email.utils
import gzip
import http.client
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

    def get(self, path, **headers):
        connection = http.client.HTTPConnection("127.0.0.1", self.port, timeout=30)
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
        modified = response.getheader("Last-Modified")
        again, body = self.get("/kkuuk-engine.wasm", Accept_Encoding="gzip",
                               If_Modified_Since=modified)
        self.assertEqual((again.status, body), (304, b""))
        older = email.utils.formatdate(0, usegmt=True)
        changed, body = self.get("/kkuuk-engine.wasm", Accept_Encoding="br",
                                 If_Modified_Since=older)
        self.assertEqual(changed.status, 200)
        self.assertGreater(len(body), 0)

    def test_file_without_compressed_copy_is_sent_as_it_is(self):
        response, body = self.get("/Galmuri11.woff2", Accept_Encoding="br, gzip")
        self.assertIsNone(response.getheader("Content-Encoding"))
        self.assertEqual(body, (self.site.site / "Galmuri11.woff2").read_bytes())


if __name__ == "__main__":
    unittest.main()
