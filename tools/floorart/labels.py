"""The floor's label panel and small effects: plate, medal, progress bar, stars, buttons,
coin icons, sparkles and the speed-boost look."""
from tools.svgkit.sprite import OUT, SW, svg, rect, circle, ellipse, path, poly, line, star_points, mix

GOLD, GOLD_D, GOLD_L = "#FFC93C", "#E59E1E", "#FFF3B0"


def coin(cx, cy, r, sw=SW):
    """The gold coin: shade rim, face, embossed bar and a highlight."""
    return (circle(cx, cy, r, "#E59E1E", sw=sw) +
            circle(cx, cy - r * 0.06, r * 0.78, "#FFC93C", stroke=None) +
            rect(cx - r * 0.14, cy - r * 0.5, r * 0.28, r * 0.9, "#E59E1E", rx=r * 0.1, stroke=None) +
            ellipse(cx - r * 0.38, cy - r * 0.4, r * 0.16, r * 0.1, "#FFF3B0", stroke=None))


def plate():
    return svg(320, 180, rect(3, 3, 314, 174, "#4A2C2A", rx=26, stroke="#FFF1D6", sw=4, opacity=0.78))


def medal():
    b = poly([(14, 2), (26, 2), (34, 22), (22, 24)], "#E8483B", sw=2.5)
    b += poly([(42, 2), (30, 2), (22, 22), (34, 24)], "#58C3FF", sw=2.5)
    b += circle(28, 36, 16, GOLD_D, sw=3) + circle(28, 35, 11, GOLD, stroke=None)
    b += poly(star_points(28, 35, 7, 3), GOLD_L, stroke=None)
    return svg(56, 56, b)


def bar_bg():
    return svg(220, 26, rect(2, 2, 216, 22, "#2B1A19", rx=11, stroke="#FFF1D6", sw=3))


def bar_fill():
    return svg(208, 16, rect(0, 0, 208, 16, "#6CC24A", rx=8, stroke=None) +
               rect(6, 2.5, 196, 4, "#B9F08F", rx=2, stroke=None))


def star(filled):
    pts = star_points(20, 21, 18, 8)
    if filled:
        return svg(40, 40, poly(pts, GOLD, sw=3) + poly(star_points(17, 18, 6, 2.6), GOLD_L, stroke=None))
    return svg(40, 40, poly(pts, "#6B4D45", stroke="#2B1A19", sw=3))


def button():
    """Light so that the code's tint shows its colour."""
    b = rect(3, 8, 124, 86, "#C8CDD2", rx=20, stroke=OUT, sw=4)
    b += rect(3, 3, 124, 80, "#FFFFFF", rx=20, stroke=OUT, sw=4)
    b += rect(14, 10, 100, 12, "#FFFFFF", rx=6, stroke=None, opacity=0.6)
    return svg(130, 97, b)


def arrow_up():
    return svg(40, 40, path("M20 3 L37 21 L27 21 L27 37 L13 37 L13 21 L3 21 Z", "#FFFFFF", sw=3.5))


def reset_button():
    b = rect(3, 8, 124, 86, "#C4493A", rx=20, stroke=OUT, sw=4)
    b += rect(3, 3, 124, 80, "#F47B3A", rx=20, stroke=OUT, sw=4)
    b += rect(14, 10, 100, 12, "#FFFFFF", rx=6, stroke=None, opacity=0.35)
    return svg(130, 97, b)


def reset_icon():
    b = path("M34 12 A15 15 0 1 0 36 30", "none", stroke=OUT, sw=10)
    b += path("M34 12 A15 15 0 1 0 36 30", "none", stroke="#FFFFFF", sw=5)
    b += poly([(26, 4), (40, 6), (36, 20)], "#FFFFFF", sw=3)
    return svg(46, 46, b)


def coin_icon(size=40):
    r = size / 2 - 2
    return svg(size, size, coin(size / 2, size / 2, r, sw=3))


def sparkle():
    b = poly(star_points(16, 16, 15, 4, n=4, rot=-90), GOLD_L, stroke=GOLD, sw=2)
    return svg(32, 32, b)


def boost_bolt():
    b = poly([(40, 2), (12, 52), (32, 52), (22, 96), (60, 36), (38, 36), (52, 2)], GOLD, sw=4)
    b += poly([(40, 8), (20, 46), (30, 46)], GOLD_L, stroke=None)
    return svg(64, 100, b)


def boost_streaks():
    b = ""
    for i, (y, x0, x1) in enumerate(((14, 10, 150), (44, 40, 190), (74, 0, 120), (104, 30, 170))):
        b += line(x0, y, x1, y, "#FFFFFF", 7, opacity=0.85) + line(x1 - 30, y, x1, y, "#58C3FF", 7)
    return svg(200, 120, b)
