#!/usr/bin/python3
"""Runs tools/webserve.py on a tiny site made here and asks it what a browser asks: the
precompressed form it accepts, validators on every answer, 304 without a body when they
still hold (and a full answer when they do not, or belong to another encoding), a long
cache life only for files whose names carry their content's hash."""
import gzip
import http.client
import os
import subprocess
import sys
import tempfile
import unittest

SERVE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "webserve.py")
PAGE = b"<!doctype html><title>page</title>" * 20
MODULE = b"\0asm" + bytes(range(256)) * 8
VERSIONED = "idlefactory.0123456789.wasm"


class WebServeTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.site = tempfile.TemporaryDirectory()
        files = {"index.html": PAGE, "index.html.br": b"brotli form of the page", "index.html.gz": gzip.compress(PAGE, mtime=0),
                 VERSIONED: MODULE, VERSIONED + ".gz": gzip.compress(MODULE, mtime=0), "plain.txt": b"no compressed copy"}
        for name, data in files.items():
            with open(os.path.join(cls.site.name, name), "wb") as f:
                f.write(data)
        cls.server = subprocess.Popen([sys.executable, SERVE, cls.site.name, "--port", "0"], stdout=subprocess.PIPE,
                                      text=True)
        url = cls.server.stdout.readline().strip()
        cls.host, cls.port = url.removeprefix("http://").rstrip("/").split(":")

    @classmethod
    def tearDownClass(cls):
        cls.server.terminate()
        cls.server.wait()
        cls.server.stdout.close()
        cls.site.cleanup()

    def get(self, path, **headers):
        conn = http.client.HTTPConnection(self.host, int(self.port), timeout=10)
        conn.request("GET", path, headers={k.replace("_", "-"): v for k, v in headers.items()})
        response = conn.getresponse()
        body = response.read()
        conn.close()
        return response, body

    def test_sends_the_form_the_browser_accepts_with_validators(self):
        cases = [  # path, Accept-Encoding, the encoding sent, the body
            ("/", "gzip, deflate, br", "br", b"brotli form of the page"),
            ("/index.html", "gzip", "gzip", gzip.compress(PAGE, mtime=0)),
            ("/index.html", "br;q=0, gzip", "gzip", gzip.compress(PAGE, mtime=0)),
            ("/index.html", None, None, PAGE),
            ("/plain.txt", "br, gzip", None, b"no compressed copy"),
        ]
        for path, accept, coding, body in cases:
            with self.subTest(path=path, accept=accept):
                r, got = self.get(path, **({"Accept-Encoding": accept} if accept else {}))
                self.assertEqual(r.status, 200)
                self.assertEqual(r.getheader("Content-Encoding"), coding)
                self.assertEqual(got, body)
                self.assertEqual(int(r.getheader("Content-Length")), len(body))
                self.assertTrue(r.getheader("ETag", "").startswith('"'))
                self.assertTrue(r.getheader("Last-Modified"))
                self.assertEqual(r.getheader("Vary"), "Accept-Encoding")

    def test_answers_304_while_the_validators_hold(self):
        r, _ = self.get("/", Accept_Encoding="br")
        etag, modified = r.getheader("ETag"), r.getheader("Last-Modified")
        cases = [  # request headers, status
            ({"If-None-Match": etag}, 304),
            ({"If-None-Match": f'"other", W/{etag}'}, 304),
            ({"If-None-Match": "*"}, 304),
            ({"If-None-Match": '"other"'}, 200),
            ({"If-Modified-Since": modified}, 304),
            ({"If-Modified-Since": "Thu, 01 Jan 1970 00:00:00 GMT"}, 200),
            ({"If-Modified-Since": "not a date"}, 200),
            # An ETag decides alone: a stale one is not saved by a later date.
            ({"If-None-Match": '"other"', "If-Modified-Since": modified}, 200),
        ]
        for headers, status in cases:
            with self.subTest(headers=headers):
                r, body = self.get("/", Accept_Encoding="br", **headers)
                self.assertEqual(r.status, status)
                if status == 304:
                    self.assertEqual(body, b"")
                    self.assertEqual(r.getheader("ETag"), etag)
                    self.assertEqual(r.getheader("Cache-Control"), "no-cache")
        # The gzip form is another body: the brotli form's ETag does not stand for it.
        r, body = self.get("/", Accept_Encoding="gzip", If_None_Match=etag)
        self.assertEqual(r.status, 200)
        self.assertEqual(body, gzip.compress(PAGE, mtime=0))
        self.assertNotEqual(r.getheader("ETag"), etag)

    def test_only_content_named_files_are_kept_for_long(self):
        r, _ = self.get("/" + VERSIONED, Accept_Encoding="gzip")
        self.assertEqual(r.getheader("Content-Type"), "application/wasm")
        self.assertEqual(r.getheader("Cache-Control"), "public, max-age=31536000, immutable")
        for path in ("/", "/index.html", "/plain.txt"):
            with self.subTest(path=path):
                self.assertEqual(self.get(path)[0].getheader("Cache-Control"), "no-cache")

    def test_what_is_not_there_is_404(self):
        r, _ = self.get("/missing.wasm", Accept_Encoding="br")
        self.assertEqual(r.status, 404)


if __name__ == "__main__":
    unittest.main()
