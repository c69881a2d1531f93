"""The animal yard beside the cow and sheep factories: fences, animals, feed (100 px per
unit, feet at the bottom centre; animals face right)."""
import random

from tools.svgkit.sprite import OUT, svg, rect, circle, ellipse, path, poly, line, shade, tint, blob


def fence(c="#FFFFFF", length=600):
    h = 70
    b = rect(0, 26, length, 9, c, rx=3, sw=3) + rect(0, 48, length, 9, c, rx=3, sw=3)
    for x in range(10, length, 40):
        b += path(f"M{x} 70 L{x} 12 L{x + 8} 2 L{x + 16} 12 L{x + 16} 70 Z", c, sw=3)
    return svg(length, h, b)


def cow(spots="#4A2C2A", body="#FFFFFF"):
    w, h = 160, 120
    b = ""
    for x in (34, 50, 106, 122):
        b += rect(x, 74, 12, 44, body, rx=4, sw=3) + rect(x, 108, 12, 10, "#8E5530", rx=2, sw=2.5)
    b += path("M22 40 Q20 24 40 24 L112 24 Q132 24 132 44 L132 72 Q132 86 116 86 L38 86 Q22 86 22 72 Z", body)
    b += path(blob(60, 44, 16, 12, 6, seed=1), spots, stroke=None)
    b += path(blob(98, 62, 14, 10, 6, seed=2), spots, stroke=None)
    b += path(blob(44, 70, 9, 7, 5, seed=3), spots, stroke=None)
    b += path("M22 44 Q8 46 10 62", "none", stroke=OUT, sw=4)
    b += ellipse(70, 86, 12, 7, "#F7B5C8", sw=2.5)
    # Head.
    b += path("M118 30 Q122 10 140 12 Q158 14 156 36 Q154 52 142 56 Q126 56 120 44 Z", body)
    b += ellipse(146, 48, 11, 8, "#F7B5C8", sw=2.5)
    b += circle(143, 47, 1.8, OUT, stroke=None) + circle(150, 47, 1.8, OUT, stroke=None)
    b += circle(138, 28, 3, OUT, stroke=None)
    b += path("M124 18 Q118 8 126 4", "none", stroke=OUT, sw=3.5)
    b += path("M120 24 Q108 20 112 30 Z", body, sw=3)
    return svg(w, h, b)


def sheep(wool="#FFFFFF", face="#4A2C2A"):
    w, h = 140, 110
    b = ""
    for x in (36, 52, 90, 104):
        b += rect(x, 70, 9, 38, face, rx=3, stroke=None)
    b += path(blob(70, 54, 52, 30, 11, seed=5, jitter=0.1), wool)
    b += path(blob(64, 46, 30, 14, 7, seed=6), tint("#E8EEF2", 0.2), stroke=None)
    b += path("M106 30 Q114 18 126 24 Q136 32 132 48 Q128 60 116 58 Q104 54 104 42 Z", face)
    b += ellipse(108, 34, 9, 6, face, sw=2.5)
    b += circle(124, 38, 3, "#FFFFFF", stroke=None)
    b += path(blob(110, 24, 12, 8, 6, seed=7), wool, sw=2.5)
    return svg(w, h, b)


def hay():
    w, h = 120, 70
    b = rect(6, 22, 108, 46, "#E8C35A", rx=8)
    for x in range(16, 110, 14):
        b += line(x, 26, x + 4, 64, "#C9A040", 2.5)
    b += line(6, 36, 114, 36, "#8E5530", 4) + line(6, 54, 114, 54, "#8E5530", 4)
    b += rect(6, 22, 108, 46, "none", rx=8)
    return svg(w, h, b)


def trough():
    w, h = 130, 60
    b = rect(16, 40, 8, 20, "#8E5530", sw=2.5) + rect(106, 40, 8, 20, "#8E5530", sw=2.5)
    b += path("M4 14 L126 14 L114 46 L16 46 Z", "#C9824A")
    b += rect(10, 14, 110, 8, "#58C3FF", stroke=None)
    b += path("M4 14 L126 14", "none", sw=3.5)
    return svg(w, h, b)


def tuft(seed=1, c="#5E9E3A"):
    w, h = 60, 34
    rnd = random.Random(seed)
    b = ""
    for i in range(6):
        x = 8 + i * 9
        b += poly([(x - 4, 34), (x + 4, 34), (x + rnd.uniform(-8, 8), rnd.uniform(4, 14))], c, sw=2)
    return svg(w, h, b)


def shed(wall="#C9824A", roof="#8E5530", snow=False):
    """A small stable at the back of the yard."""
    w, h = 260, 200
    b = rect(20, 80, 220, 120, wall)
    for x in range(32, 236, 22):
        b += line(x, 84, x, 196, shade(wall, 0.2), 3)
    b += poly([(6, 90), (40, 30), (220, 30), (254, 90)], roof)
    b += rect(92, 110, 76, 90, "#5C3521", rx=4)
    b += rect(92, 110, 76, 30, "#8E5530", sw=3)
    b += circle(130, 56, 14, "#FFF1D6", sw=3)
    if snow:
        b += path("M6 90 L40 30 L220 30 L254 90 L236 92 Q200 70 170 84 Q130 62 96 82 Q60 66 24 92 Z", "#FFFFFF", sw=3)
    return svg(w, h, b)
