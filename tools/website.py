#!/usr/bin/python3
"""Lays out the browser build as a site a static host serves as it is.

    tools/website.py BUILD SITE

From emscripten's output in BUILD (idlefactory.html, .js, .wasm, .data) writes SITE:
  index.html             the page (never cached for long: it names the build)
  idlefactory.HASH.js    the script, the module and the packaged assets, each named after
  idlefactory.HASH.wasm  its content, so a host may let browsers keep them for good; the
  idlefactory.HASH.data  script names the module and the package it was built with
  idlefactory-sounds.HASH.data   the sounds, which the page fetches after the first frame
  sw.js                  the service worker, which keeps this build whole for offline play
                         under a cache named after the whole site's content
  manifest.webmanifest   what installs the page as an app, with its icons (tools/webicons.py)
and beside every file that compresses a .br (brotli) and a .gz (gzip) copy, which
tools/webserve.py sends to browsers that accept them. Prints what a first visit downloads.

Debian's python3 (with python3-brotli and python3-pil).
"""
import gzip
import hashlib
import json
import os
import shutil
import sys

import brotli

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)
WEB = os.path.join(ROOT, "src", "engine", "web")
sys.path.insert(0, HERE)
import webicons  # noqa: E402

# What the page names before the build is versioned, and the placeholders it leaves for
# the build's own figures.
SCRIPT, MODULE, PACKAGE = "idlefactory.js", "idlefactory.wasm", "idlefactory.data"
SOUNDS = "idlefactory-sounds.data"
FILES_PLACEHOLDER = "/*files*/{}"
BUILD_PLACEHOLDER = "const BUILD = { version: 'unbuilt', files: [] };"
COMPRESSED = (".html", ".js", ".wasm", ".data", ".svg", ".webmanifest")


def digest(data, n=10):
    return hashlib.sha256(data).hexdigest()[:n]


def versioned(name, data):
    stem, ext = os.path.splitext(name)
    return f"{stem}.{digest(data)}{ext}"


def replace_all(text, old, new, what):
    if old not in text:
        sys.exit(f"website: {what} does not name {old}; the page would load nothing")
    return text.replace(old, new)


def read(path):
    with open(path, "rb") as f:
        return f.read()


def write(site, name, data):
    with open(os.path.join(site, name), "wb") as f:
        f.write(data)


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    build, site = sys.argv[1:]
    if os.path.exists(site):
        shutil.rmtree(site)
    os.makedirs(site)

    module, package = read(os.path.join(build, MODULE)), read(os.path.join(build, PACKAGE))
    sounds = read(os.path.join(build, SOUNDS))
    names = {MODULE: versioned(MODULE, module), PACKAGE: versioned(PACKAGE, package), SOUNDS: versioned(SOUNDS, sounds)}
    script = read(os.path.join(build, SCRIPT)).decode("utf-8")
    for old in (MODULE, PACKAGE, SOUNDS):
        script = replace_all(script, f'"{old}"', f'"{names[old]}"', SCRIPT)
    script = script.encode("utf-8")
    names[SCRIPT] = versioned(SCRIPT, script)
    contents = {names[MODULE]: module, names[PACKAGE]: package, names[SCRIPT]: script}

    # The page's loading bar counts these three: each one's size as the page receives it
    # and, as its share of the bar, what it weighs on the wire.
    wire = {name: len(brotli.compress(data, quality=11)) for name, data in contents.items()}
    files = {name: {"bytes": len(data), "wire": wire[name]} for name, data in contents.items()}
    page = read(os.path.join(build, "idlefactory.html")).decode("utf-8")
    for old in (SCRIPT, MODULE, PACKAGE):
        page = replace_all(page, old, names[old], "the page")
    page = replace_all(page, FILES_PLACEHOLDER, "/*files*/" + json.dumps(files, sort_keys=True), "the page")
    contents["index.html"] = page.encode("utf-8")
    contents["manifest.webmanifest"] = read(os.path.join(WEB, "manifest.webmanifest"))
    contents["icon.svg"] = read(os.path.join(ROOT, "packaging", "icons", "idlefactory.svg"))
    # (not on the loading bar: the first frame does not wait for it)
    contents[names[SOUNDS]] = sounds
    for name, data in contents.items():
        write(site, name, data)
    webicons.write_icons(site)

    # The worker keeps every file of the site under one name made of all of them, so a
    # new build is stored beside the old one, complete, before it replaces it.
    everything = sorted(os.listdir(site))
    whole = hashlib.sha256()
    for name in everything:
        whole.update(name.encode("utf-8") + b"\0" + read(os.path.join(site, name)) + b"\0")
    build_info = {"version": whole.hexdigest()[:12], "script": names[SCRIPT], "files": everything}
    worker = read(os.path.join(WEB, "sw.js")).decode("utf-8")
    worker = replace_all(worker, BUILD_PLACEHOLDER, "const BUILD = " + json.dumps(build_info) + ";", "sw.js")
    write(site, "sw.js", worker.encode("utf-8"))

    for name in sorted(os.listdir(site)):
        if name.endswith(COMPRESSED):
            data = read(os.path.join(site, name))
            write(site, name + ".br", brotli.compress(data, quality=11))
            write(site, name + ".gz", gzip.compress(data, 9, mtime=0))

    first = ["index.html", names[SCRIPT], names[MODULE], names[PACKAGE]]
    size = lambda name: os.path.getsize(os.path.join(site, name))
    mb = lambda b: f"{b / 1048576:.1f} MB"
    print(f"Browser build in {site}: {mb(sum(size(n + '.br') for n in first))} to download compressed "
          f"(brotli; {mb(sum(size(n + '.gz') for n in first))} with gzip, {mb(sum(size(n) for n in first))} "
          f"uncompressed) before the first frame, {size(names[SOUNDS] + '.br') / 1024:.0f} KB of sounds after it, "
          f"version {build_info['version']}")


if __name__ == "__main__":
    main()
