#!/usr/bin/env python3
"""Serves the browser build's folder on the loopback address, as a static host would.

    python3 tools/webserve.py SITE [--port N] [--run COMMAND ARGS...]

Files with a precompressed FILE.br or FILE.gz beside them are sent brotli- or
gzip-encoded to browsers that accept it, so what a player downloads is the compressed
size; .wasm goes out as application/wasm, which streaming compilation needs. Every file
carries its validators (ETag, Last-Modified), and a request that names them gets 304
without the body when the file has not changed. Files whose names carry their content's
hash (idlefactory.0123abcd89.wasm) may be kept by browsers for a year without asking
again; everything else (the page, the service worker) is asked about on every use. Port 0
takes a free port. The address is printed as the first line once the server listens.
With --run, the command runs against the server ({url} in its arguments becomes the
address), the server stops when it ends, and its exit code is the server's.
"""
import argparse
import email.utils
import functools
import http.server
import os
import re
import subprocess
import sys
import threading


# A name with its content's hash, as tools/website.py writes them.
VERSIONED = re.compile(r"\.[0-9a-f]{10}\.[a-z]+$")
ENCODINGS = (("br", ".br"), ("gzip", ".gz"))


def accepted(header):
    """The content codings an Accept-Encoding header allows (q=0 refuses one)."""
    codings = set()
    for part in (header or "").split(","):
        name, _, params = part.strip().partition(";")
        q = re.search(r"q\s*=\s*([0-9.]+)", params)
        if name and not (q and float(q.group(1)) == 0):
            codings.add(name.strip().lower())
    return codings


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      ".wasm": "application/wasm", ".js": "text/javascript", ".data": "application/octet-stream",
                      ".webmanifest": "application/manifest+json"}
    cache_control = "no-cache"

    def send_head(self):
        path = self.translate_path(self.path)
        if os.path.isdir(path) and self.path.split("?", 1)[0].endswith("/"):
            path = os.path.join(path, "index.html")
        if not os.path.isfile(path):
            return super().send_head()  # folders without a slash, and what is not there
        coding, body = None, path
        allowed = accepted(self.headers.get("Accept-Encoding"))
        for name, suffix in ENCODINGS:
            if name in allowed and os.path.isfile(path + suffix):
                coding, body = name, path + suffix
                break
        st = os.stat(path)
        # One validator for each form of the file: the brotli and the gzip bodies differ.
        etag = f'"{st.st_mtime_ns:x}-{st.st_size:x}{"-" + coding if coding else ""}"'
        self.cache_control = ("public, max-age=31536000, immutable" if VERSIONED.search(os.path.basename(path))
                              else "no-cache")
        if self.not_modified(etag, st.st_mtime):
            self.send_response(304)
            self.send_validators(etag, st.st_mtime)
            self.end_headers()
            return None
        f = open(body, "rb")
        self.send_response(200)
        self.send_header("Content-Type", self.guess_type(path))
        if coding:
            self.send_header("Content-Encoding", coding)
        self.send_header("Content-Length", str(os.fstat(f.fileno()).st_size))
        self.send_validators(etag, st.st_mtime)
        self.end_headers()
        return f

    def not_modified(self, etag, mtime):
        tags = self.headers.get("If-None-Match")
        if tags is not None:  # it decides alone when it is there
            given = [t.strip().removeprefix("W/") for t in tags.split(",")]
            return "*" in given or etag in given
        since = self.headers.get("If-Modified-Since")
        if since:
            try:
                return int(mtime) <= email.utils.parsedate_to_datetime(since).timestamp()
            except (TypeError, ValueError, IndexError, OverflowError):
                return False
        return False

    def send_validators(self, etag, mtime):
        self.send_header("ETag", etag)
        self.send_header("Last-Modified", self.date_time_string(int(mtime)))
        self.send_header("Vary", "Accept-Encoding")

    def end_headers(self):
        self.send_header("Cache-Control", self.cache_control)
        super().end_headers()

    def log_message(self, *args):
        pass  # quiet: the game's page makes a handful of requests


class Server(http.server.ThreadingHTTPServer):
    def handle_error(self, request, client_address):
        # A browser that closes a connection mid-answer (a page closed while it loads) is
        # no fault of the server's.
        if not isinstance(sys.exc_info()[1], (BrokenPipeError, ConnectionResetError)):
            super().handle_error(request, client_address)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("site")
    parser.add_argument("--port", type=int, default=8000)
    parser.add_argument("--run", nargs=argparse.REMAINDER)
    args = parser.parse_args()
    if not os.path.isfile(os.path.join(args.site, "index.html")):
        sys.exit(f"webserve: no index.html in {args.site}; build it with scripts/web")
    server = Server(("127.0.0.1", args.port),
                    functools.partial(Handler, directory=args.site))
    url = f"http://127.0.0.1:{server.server_address[1]}/"
    print(url, flush=True)
    if args.run:
        threading.Thread(target=server.serve_forever, daemon=True).start()
        code = subprocess.run([a.replace("{url}", url) for a in args.run]).returncode
        server.shutdown()
        sys.exit(code)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    main()
