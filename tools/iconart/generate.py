"""Draws the game's desktop icon from the main screen's shapes: a three-floor tower under
its red roof on a sky tile, with a coin in front. Writes packaging/icons/idlefactory.svg and
the PNG sizes desktops look for (rasterised by rsvg-convert)."""
import shutil
import subprocess

from tools import output
from tools.mainuiart import icons as I
from tools.svgkit.ui import svg, rect, path, poly, group

NEEDS = {"rsvg-convert": "scripts/setup --icon-tools"}
SCALABLE = "packaging/icons/idlefactory.svg"
SIZES = (16, 24, 32, 48, 64, 128, 256, 512)


def tower():
    out = [rect(8, 8, 240, 240, "#9EDCF7", rx=48, stroke=None),
           path("M8 184 h240 v16 a48 48 0 0 1 -48 48 h-144 a48 48 0 0 1 -48 -48 z", I.GRASS, stroke=None)]
    floor_colours = (I.CREAM, I.BEIGE, I.CREAM)
    for i, face in enumerate(floor_colours):
        y = 148 - i * 44
        out += [rect(52, y, 120, 44, face, sw=6),
                rect(64, y + 10, 24, 24, I.BLUE, rx=3, sw=4),
                rect(136, y + 10, 24, 24, I.BLUE, rx=3, sw=4)]
        if i > 0:  # the ground floor has its door in the middle
            out.append(rect(100, y + 10, 24, 24, I.BLUE, rx=3, sw=4))
    out += [poly([(40, 60), (112, 22), (184, 60)], I.ROOF, sw=6),
            rect(96, 160, 32, 32, I.WOOD, rx=3, sw=5)]
    out.append(group(I.coin(), transform="translate(150 132) scale(1.05)"))
    return svg(256, 256, out)


def draw():
    output.write(SCALABLE, tower())


def generate():
    draw()
    for size in SIZES:
        subprocess.run([shutil.which("rsvg-convert"), "-w", str(size), "-h", str(size), "-o",
                        output.target(f"packaging/icons/idlefactory-{size}.png"), output.target(SCALABLE)],
                       check=True)


# The freshness check compares the drawing only: the PNGs are what the machine's rasteriser
# makes of it, which scripts/setup installs only on request and whose versions differ.
checked = draw
UNCHECKED = "PNG sizes"
