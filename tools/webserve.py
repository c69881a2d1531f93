#!/usr/bin/env python3
"""Serves the browser build's folder on the loopback address, as a static host would.

    python3 tools/webserve.py SITE [--port N]

Files with a precompressed FILE.gz beside them are sent gzip-encoded to browsers that
accept it, so what a player downloads is the compressed size; .wasm goes out as
application/wasm, which streaming compilation needs. Port 0 takes a free port. The
address is printed as the first line once the server listens.
"""
import argparse
import functools
import http.server
import os
import sys


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      ".wasm": "application/wasm", ".js": "text/javascript", ".data": "application/octet-stream"}

    def send_head(self):
        path = self.translate_path(self.path)
        if (os.path.isfile(path) and os.path.isfile(path + ".gz")
                and "gzip" in self.headers.get("Accept-Encoding", "")):
            with open(path + ".gz", "rb") as f:
                body = f.read()
            self.send_response(200)
            self.send_header("Content-Type", self.guess_type(path))
            self.send_header("Content-Encoding", "gzip")
            self.send_header("Content-Length", str(len(body)))
            self.send_header("Cache-Control", "no-cache")
            self.end_headers()
            self._body = body
            return None
        self._body = None
        return super().send_head()

    def do_GET(self):
        f = self.send_head()
        if self._body is not None:
            self.wfile.write(self._body)
        elif f:
            try:
                self.copyfile(f, self.wfile)
            finally:
                f.close()

    def end_headers(self):
        if self._body is None:
            self.send_header("Cache-Control", "no-cache")
        super().end_headers()

    def log_message(self, *args):
        pass  # quiet: the game's page makes a handful of requests


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("site")
    parser.add_argument("--port", type=int, default=8000)
    args = parser.parse_args()
    if not os.path.isfile(os.path.join(args.site, "index.html")):
        sys.exit(f"webserve: no index.html in {args.site}; build it with scripts/web")
    handler = functools.partial(Handler, directory=args.site)
    Handler._body = None
    server = http.server.ThreadingHTTPServer(("127.0.0.1", args.port), handler)
    print(f"http://127.0.0.1:{server.server_address[1]}/", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    main()
