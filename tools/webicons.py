#!/usr/bin/python3
"""Makes the icons a phone asks of an installable page, from the game's icon.

    tools/webicons.py SITE

Writes into SITE: icon-192.png and icon-512.png (the icon as it is, a rounded tile),
icon-maskable-512.png (the tile's sky and grass to the edges and the picture inside the
circle a launcher may cut it to) and apple-touch-icon.png (180 px, full-bleed: the home
screen rounds its corners itself and shows transparency as black).

The pictures are rasterised from packaging/icons/idlefactory.svg by rsvg-convert where it
is installed (scripts/setup --icon-tools); elsewhere they are resampled from the 512 px
rasterisation of the same drawing that tools/generate keeps beside it. Debian's python3
with python3-pil.
"""
import os
import shutil
import subprocess
import sys
import tempfile

from PIL import Image

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SVG = os.path.join(ROOT, "packaging", "icons", "idlefactory.svg")
PNG_512 = os.path.join(ROOT, "packaging", "icons", "idlefactory-512.png")
# The drawing's sky and grass (tools/iconart), and where the grass begins on its 256 grid.
SKY, GRASS, GRASS_TOP = (0x9E, 0xDC, 0xF7, 255), (0x8C, 0xC1, 0x52, 255), 184
# Every part of the picture lies within this distance of the tile's centre (the coin's far
# edge), on the 256 grid; a maskable icon's safe zone is a circle of 40 % of its size.
PICTURE_RADIUS = 149


def tile(size):
    """The icon as drawn, size x size, RGBA."""
    rsvg = shutil.which("rsvg-convert")
    if rsvg:
        with tempfile.TemporaryDirectory() as tmp:
            out = os.path.join(tmp, "icon.png")
            subprocess.run([rsvg, "-w", str(size), "-h", str(size), "-o", out, SVG], check=True)
            with Image.open(out) as im:
                return im.convert("RGBA")
    with Image.open(PNG_512) as im:
        im = im.convert("RGBA")
        # (premultiplied, so the transparent corners lend no colour to the tile's edge)
        return im if size == im.width else im.convert("RGBa").resize((size, size), Image.LANCZOS).convert("RGBA")


def sky_and_grass(size, horizon):
    out = Image.new("RGBA", (size, size), SKY)
    out.paste(Image.new("RGBA", (size, size - horizon), GRASS), (0, horizon))
    return out


def full_bleed(size, scale):
    """The tile at scale on a square of its own sky and grass, which meet the tile's
    horizon, so no edge or corner of the tile shows."""
    # The tile's corners are filled first, so resampling finds no edge to blur there.
    square = sky_and_grass(512, GRASS_TOP * 2)
    square.alpha_composite(tile(512))
    inner = round(size * scale)
    offset = (size - inner) // 2
    out = sky_and_grass(size, offset + round(GRASS_TOP * inner / 256))
    out.paste(square.resize((inner, inner), Image.LANCZOS), (offset, offset))
    return out


def write_icons(site):
    os.makedirs(site, exist_ok=True)
    for size in (192, 512):
        tile(size).save(os.path.join(site, f"icon-{size}.png"), optimize=True)
    full_bleed(512, 0.4 * 256 / PICTURE_RADIUS * 0.98).save(os.path.join(site, "icon-maskable-512.png"),
                                                           optimize=True)
    full_bleed(180, 0.86).convert("RGB").save(os.path.join(site, "apple-touch-icon.png"), optimize=True)


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    write_icons(sys.argv[1])


if __name__ == "__main__":
    main()
