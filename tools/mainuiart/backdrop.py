"""The scenery around the game's view when the window has another shape than the portrait
one: sky, clouds, hills and trees that continue the factory's world
(assets/Atlas/UI/backdrop.svg). The renderer draws it over the whole window, keeping its
shape, and the view on top, so only its edges show."""
from tools import output
from tools.svgkit.ui import svg, rect, ellipse, circle, path

W = H = 1600


def cloud(x, y, k):
    return [ellipse(x, y, 70 * k, 34 * k, "#FFFFFF", stroke=None, opacity=0.9),
            ellipse(x - 50 * k, y + 10 * k, 46 * k, 26 * k, "#FFFFFF", stroke=None, opacity=0.9),
            ellipse(x + 56 * k, y + 12 * k, 50 * k, 24 * k, "#FFFFFF", stroke=None, opacity=0.9)]


def tree(x, y, k):
    return [rect(x - 8 * k, y - 10 * k, 16 * k, 60 * k, "#9C6B43", rx=4 * k, sw=3),
            circle(x, y - 40 * k, 46 * k, "#6CB548", sw=3),
            circle(x - 18 * k, y - 54 * k, 16 * k, "#8DD06A", stroke=None, opacity=0.8)]


def backdrop():
    b = []
    bands = ["#7CC6EA", "#86CCEC", "#91D2EE", "#9CD8F0", "#A8DDF2", "#B4E2F3"]
    for i, c in enumerate(bands):                       # sky, lighter towards the horizon
        b.append(rect(0, i * 150, W, 152 if i < len(bands) - 1 else H - i * 150, c, stroke=None))
    for x, y, k in ((170, 180, 1.3), (1420, 260, 1.1), (300, 520, 0.9), (1300, 600, 1.2), (800, 120, 1.0)):
        b += cloud(x, y, k)
    b.append(path(f"M0 930 Q300 780 620 900 Q900 1000 1200 860 Q1420 780 {W} 880 L{W} {H} L0 {H} Z",
                  "#A9D27A", stroke=None))             # far hills
    b.append(path(f"M0 1040 Q400 940 800 1030 Q1200 1120 {W} 1010 L{W} {H} L0 {H} Z", "#8CC45D", stroke=None))
    b.append(rect(0, 1180, W, H - 1180, "#79B84E", stroke=None))   # the meadow in front
    b.append(rect(0, 1180, W, 10, "#6AA845", stroke=None))
    for x, y, k in ((110, 1120, 1.4), (260, 1170, 1.0), (1360, 1150, 1.2), (1500, 1100, 1.5), (60, 1420, 1.6),
                    (1540, 1460, 1.4)):
        b += tree(x, y, k)
    for i in range(14):                                 # tufts on the meadow
        x, y = 60 + i * 113, 1260 + (i * 97) % 300
        b.append(path(f"M{x} {y} q6 -22 12 0 q6 -18 12 0", "none", stroke="#5E9A3C", sw=4))
    return svg(W, H, b)


def generate():
    output.sprite("UI/backdrop", backdrop())
