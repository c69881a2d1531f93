"""The build panel that floats in front of the next floor: its plate, buttons and icons."""
import math

from tools.svgkit.sprite import OUT, svg, rect, circle, path, poly, line, polyline

GOLD, GOLD_SH, GOLD_HI = "#FFC93C", "#E59E1E", "#FFF3B0"


def panel():
    """460 x 220: a cream plate with a terracotta ribbon along the top for the title."""
    b = rect(6, 14, 448, 200, "#4A2C2A", rx=30, stroke=None, opacity=0.25)   # drop shade
    b += rect(4, 6, 448, 200, "#FFF1D6", rx=30, sw=4)
    b += rect(12, 150, 432, 48, "#F6D7A7", rx=22, stroke=None)
    b += path("M4 60 L4 36 Q4 6 34 6 L422 6 Q452 6 452 36 L452 60 Z", "#E2674A", sw=4)
    b += rect(20, 12, 416, 8, "#FFFFFF", rx=4, stroke=None, opacity=0.25)
    b += rect(4, 6, 448, 200, "none", rx=30, sw=4)
    return svg(460, 220, b)


def button(color, lip, w=300, h=96):
    """A rounded button with a darker lip at the bottom and a soft highlight."""
    r = h * 0.32
    b = rect(3, 8, w - 6, h - 11, lip, rx=r, sw=4)
    b += rect(3, 3, w - 6, h - 15, color, rx=r, sw=4)
    b += rect(14, 9, w - 28, (h - 15) * 0.28, "#FFFFFF", rx=(h - 15) * 0.14, stroke=None, opacity=0.3)
    return svg(w, h, b)


def coin():
    return svg(64, 64, circle(33, 34, 26, GOLD_SH, sw=4) + circle(31, 31, 26, GOLD, sw=4) +
               circle(31, 31, 16, "none", stroke=GOLD_SH, sw=4) +
               rect(27, 21, 8, 20, GOLD_SH, rx=3, stroke=None) +
               path("M16 22 Q21 12 32 11", "none", stroke=GOLD_HI, sw=4))


def diamond():
    b = poly([(32, 58), (4, 24), (16, 8), (48, 8), (60, 24)], "#D6B4F0", sw=4)
    b += poly([(32, 58), (18, 24), (46, 24)], "#B57EDC", stroke=None)
    b += poly([(16, 8), (24, 24), (4, 24)], "#EBDCF8", stroke=None)
    b += poly([(32, 58), (4, 24), (16, 8), (48, 8), (60, 24)], "none", sw=4)
    b += polyline([(4, 24), (60, 24)], OUT, 3)
    b += polyline([(18, 24), (32, 58), (46, 24)], OUT, 2.5)
    b += polyline([(16, 8), (24, 24), (32, 8), (40, 24), (48, 8)], OUT, 2.5)
    return svg(64, 64, b)


def clock():
    b = circle(32, 34, 26, "#FFFFFF", sw=4)
    b += rect(26, 2, 12, 8, "#E2674A", rx=3, sw=3)
    for i in range(12):
        a = math.radians(i * 30)
        r0 = 19 if i % 3 else 16
        b += line(32 + r0 * math.sin(a), 34 - r0 * math.cos(a), 32 + 22 * math.sin(a), 34 - 22 * math.cos(a),
                  OUT, 2.5 if i % 3 else 3.5)
    b += line(32, 34, 32, 18, OUT, 4)
    b += line(32, 34, 43, 40, "#E2674A", 4)
    b += circle(32, 34, 3.5, OUT, stroke=None)
    return svg(64, 64, b)


def film():
    """A video frame with a play mark: finish the build by watching an ad."""
    b = rect(4, 10, 56, 44, "#FFFFFF", rx=8, sw=4)
    for y in (16, 48):
        for x in range(12, 56, 10):
            b += rect(x - 3, y - 3, 6, 6, OUT, rx=1, stroke=None)
    b += poly([(25, 23), (25, 41), (41, 32)], "#E8483B", sw=3)
    return svg(64, 64, b)


def hammer():
    """The build mark beside the panel's title."""
    b = rect(29, 24, 10, 38, "#C9824A", rx=4, sw=3.5)
    b += path("M12 10 L44 10 Q54 10 56 20 L56 26 L12 26 Q8 18 12 10 Z", "#9AA5B1", sw=3.5)
    b += rect(16, 13, 30, 4, "#FFFFFF", rx=2, stroke=None, opacity=0.5)
    return svg(64, 64, b)


def pill():
    """The dark rounded strip behind the countdown (250 x 58)."""
    return svg(250, 58, rect(3, 3, 244, 52, "#5C3521", rx=24, sw=3.5) +
               rect(14, 8, 222, 8, "#FFFFFF", rx=4, stroke=None, opacity=0.15))
