#!/usr/bin/python3
"""Packages the game's assets for the browser build.

    tools/webassets.py ASSETS STAGE DATA FILE_PACKAGER SOUNDS

Copies ASSETS into STAGE, cuts the fonts down to the characters the game can show (every
character of printable ASCII, Latin-1 and the punctuation and currency blocks, and any
other character found in the assets' text, which is how the tables and templates reach
the screen, or in the game's sources, which is how its own texts do), then packs STAGE
with emscripten's file packager into DATA (and DATA.js, the script that loads it at
/assets). The fonts are most of what a player downloads, and the full DejaVu fonts cover
scripts and symbols the game never draws.

The sounds are not in DATA: the first frame waits for every byte of it, and plays no
sound. They go into SOUNDS, which the page fetches once the game draws (page.js): a
little-endian 32-bit length, that many bytes of JSON listing each file's path under
/assets and size, then the files one after the other.

Debian's python3 (fontTools comes from python3-fonttools).
"""
import json
import os
import shutil
import struct
import subprocess
import sys

from fontTools import subset

BLOCKS = [(0x20, 0x7E), (0xA0, 0xFF), (0x2000, 0x206F), (0x20A0, 0x20CF), (0xFFFD, 0xFFFD)]
TEXT_SUFFIXES = (".json", ".txt", ".csv", ".tsv")
SOURCE_SUFFIXES = (".cpp", ".h")
SOURCES = os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "src")


def found_in(root, suffixes, chars):
    for folder, _, files in os.walk(root):
        for name in files:
            if name.endswith(suffixes):
                with open(os.path.join(folder, name), encoding="utf-8", errors="ignore") as f:
                    chars.update(ord(c) for c in f.read() if ord(c) >= 0x80)


def characters(assets):
    chars = set()
    for first, last in BLOCKS:
        chars.update(range(first, last + 1))
    found_in(assets, TEXT_SUFFIXES, chars)
    found_in(SOURCES, SOURCE_SUFFIXES, chars)
    return chars


def subset_font(path, chars):
    options = subset.Options()
    options.layout_features = ["*"]  # keep kerning and ligatures as they are
    options.name_IDs = ["*"]
    options.notdef_outline = True
    options.drop_tables += ["FFTM"]  # a font editor's timestamps
    font = subset.load_font(path, options)
    sub = subset.Subsetter(options)
    sub.populate(unicodes=chars)
    sub.subset(font)
    out = path + ".subset"
    subset.save_font(font, out, options)
    font.close()
    os.replace(out, path)


LATE = "Sound"  # the folder of the assets that come after the first frame


def pack_late(stage, out):
    """Moves the late folder out of the stage into one file (the format is above)."""
    folder = os.path.join(stage, LATE)
    entries, blobs = [], []
    for root, dirs, files in os.walk(folder) if os.path.isdir(folder) else []:
        dirs.sort()
        for name in sorted(files):
            path = os.path.join(root, name)
            with open(path, "rb") as f:
                blobs.append(f.read())
            entries.append({"path": os.path.relpath(path, stage).replace(os.sep, "/"), "size": len(blobs[-1])})
    index = json.dumps(entries, separators=(",", ":")).encode("utf-8")
    with open(out, "wb") as f:
        f.write(struct.pack("<I", len(index)) + index + b"".join(blobs))
    if os.path.isdir(folder):
        shutil.rmtree(folder)


def main():
    if len(sys.argv) != 6:
        sys.exit(__doc__)
    assets, stage, data, packager, late = sys.argv[1:]
    if os.path.exists(stage):
        shutil.rmtree(stage)
    shutil.copytree(assets, stage)
    pack_late(stage, late)
    chars = characters(assets)
    fonts = os.path.join(stage, "fonts")
    for name in sorted(os.listdir(fonts)) if os.path.isdir(fonts) else []:
        if name.endswith((".ttf", ".otf")):
            subset_font(os.path.join(fonts, name), chars)
    # Run beside the data file and name it alone: the packager writes the name it is given
    # into the page's script.
    folder, name = os.path.split(os.path.abspath(data))
    # (Its reminder to link with FORCE_FILESYSTEM, which the build does, is shown only
    # when packing fails.)
    run = subprocess.run([sys.executable, packager, name, "--preload", f"{os.path.abspath(stage)}@/assets",
                          f"--js-output={name}.js"], cwd=folder, stderr=subprocess.PIPE, text=True)
    if run.returncode != 0:
        sys.exit(f"webassets: the file packager failed:\n{run.stderr}")


if __name__ == "__main__":
    main()
