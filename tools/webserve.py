#!/usr/bin/env python3
"""Serves the browser build's folder on the loopback address, as a static host would.

    python3 tools/webserve.py SITE [--port N] [--run COMMAND ARGS...]

Files with a precompressed FILE.gz beside them are sent gzip-encoded to browsers that
accept it, so what a player downloads is the compressed size; .wasm goes out as
application/wasm, which streaming compilation needs. Port 0 takes a free port. The
address is printed as the first line once the server listens. With --run, the command
runs against the server ({url} in its arguments becomes the address), the server stops
when it ends, and its exit code is the server's.
"""
import argparse
import functools
import http.server
import os
import subprocess
import sys
import threading


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      ".wasm": "application/wasm", ".js": "text/javascript", ".data": "application/octet-stream"}

    def send_head(self):
        path = self.translate_path(self.path)
        packed = path + ".gz"
        if os.path.isfile(path) and os.path.isfile(packed) and "gzip" in self.headers.get("Accept-Encoding", ""):
            f = open(packed, "rb")
            self.send_response(200)
            self.send_header("Content-Type", self.guess_type(path))
            self.send_header("Content-Encoding", "gzip")
            self.send_header("Content-Length", str(os.fstat(f.fileno()).st_size))
            self.end_headers()
            return f
        return super().send_head()

    def end_headers(self):
        self.send_header("Cache-Control", "no-cache")
        super().end_headers()

    def log_message(self, *args):
        pass  # quiet: the game's page makes a handful of requests


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("site")
    parser.add_argument("--port", type=int, default=8000)
    parser.add_argument("--run", nargs=argparse.REMAINDER)
    args = parser.parse_args()
    if not os.path.isfile(os.path.join(args.site, "index.html")):
        sys.exit(f"webserve: no index.html in {args.site}; build it with scripts/web")
    server = http.server.ThreadingHTTPServer(("127.0.0.1", args.port),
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
