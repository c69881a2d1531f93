"""The world portal: a stone gate on a stepped plinth, a swirl that turns inside it, a
soft glow, crystals and sparkles, and a twilight backdrop of its own."""
import math
import random

from tools.svgkit.sprite import OUT, svg, rect, circle, ellipse, path, poly, line, polyline, linear, mix, shade, tint, star_points

VIOLET, TEAL = "#B57EDC", "#3FB8AF"


def gate():
    """500 x 620 px: an arch of stone blocks; the opening (radius 170 round (250, 260))
    is left empty for the swirl behind it."""
    w, h = 500, 620
    cx, cy, r0, r1 = 250, 260, 172, 232
    b = ""
    # Pillars.
    for x in (18, 366):
        b += rect(x, 250, 116, 370, "#A79BB8")
        for y in range(270, 610, 56):
            b += line(x + 4, y, x + 112, y, shade("#A79BB8", 0.2), 3)
    # Arch of blocks.
    n = 11
    for i in range(n):
        a0 = math.pi + math.pi * i / n
        a1 = math.pi + math.pi * (i + 1) / n
        pts = [(cx + r0 * math.cos(a0), cy + r0 * math.sin(a0)), (cx + r1 * math.cos(a0), cy + r1 * math.sin(a0)),
               (cx + r1 * math.cos(a1), cy + r1 * math.sin(a1)), (cx + r0 * math.cos(a1), cy + r0 * math.sin(a1))]
        c = "#B9AECB" if i % 2 == 0 else "#A79BB8"
        if i == n // 2:
            c = "#8E7FA8"
        b += poly(pts, c, sw=4)
    # Keystone gem.
    b += poly([(cx, cy - r1 - 14), (cx + 24, cy - r1 + 18), (cx, cy - r1 + 50), (cx - 24, cy - r1 + 18)], TEAL, sw=4)
    b += poly([(cx, cy - r1 - 6), (cx + 10, cy - r1 + 16), (cx, cy - r1 + 22)], "#BFF3EE", stroke=None)
    # Glowing runes on the pillars.
    rnd = random.Random(3)
    for x in (76, 424):
        for y in range(300, 560, 64):
            k = rnd.randrange(3)
            d = ["M-10 -12 L10 -12 L0 12 Z", "M0 -14 L0 14 M-10 -4 L10 4", "M-10 10 L0 -12 L10 10 M-6 2 L6 2"][k]
            b += (f'<path d="{d}" transform="translate({x} {y})" fill="none" stroke="#BFF3EE" stroke-width="5" '
                  f'stroke-linecap="round" stroke-linejoin="round"/>')
    # Inner edge of the opening.
    b += path(f"M{cx - r0} 620 L{cx - r0} {cy} A{r0} {r0} 0 0 1 {cx + r0} {cy} L{cx + r0} 620", "none", sw=5)
    b += rect(10, 232, 132, 26, "#8E7FA8", rx=6) + rect(358, 232, 132, 26, "#8E7FA8", rx=6)
    return svg(w, h, b)


def swirl():
    """400 x 400: arms of violet and teal turning into a bright centre."""
    w = h = 400
    c = 200
    b = circle(c, c, 196, "#5B3F8C", stroke=None)
    for arm in range(5):
        pts = []
        for i in range(40):
            t = i / 39
            a = arm * 2 * math.pi / 5 + t * 4.2
            r = 190 * (1 - t) + 8
            pts.append((c + r * math.cos(a), c + r * math.sin(a)))
        col = [VIOLET, TEAL, "#E6D2F6", VIOLET, "#7FE0D8"][arm]
        b += polyline(pts, col, 26 - arm * 2, opacity=0.85)
    b += circle(c, c, 46, "#E6D2F6", stroke=None, opacity=0.9)
    b += circle(c, c, 24, "#FFFFFF", stroke=None)
    return svg(w, h, b)


def glow():
    """A soft halo: rings of light, denser towards the middle."""
    w = h = 256
    b = ""
    for i in range(8):
        r = 128 - i * 13
        b += circle(128, 128, r, mix("#B57EDC", "#F2E6FB", i / 7), stroke=None, opacity=0.16 + i * 0.03)
    return svg(w, h, b)


def plinth():
    """620 x 180: three round-cornered steps."""
    w, h = 620, 180
    b = rect(10, 110, 600, 70, "#8E7FA8", rx=14)
    b += rect(60, 56, 500, 62, "#A79BB8", rx=12)
    b += rect(110, 8, 400, 56, "#B9AECB", rx=10)
    for y, x0, x1 in ((14, 120, 500), (62, 70, 550), (116, 20, 600)):
        b += line(x0, y, x1, y, "#FFFFFF", 3, opacity=0.35)
    b += ellipse(310, 30, 120, 12, "#E6D2F6", stroke=None, opacity=0.5)
    return svg(w, h, b)


def crystal(c=TEAL):
    w, h = 90, 160
    b = poly([(45, 4), (76, 50), (62, 156), (28, 156), (14, 50)], c, sw=4)
    b += poly([(45, 4), (52, 50), (45, 156), (28, 156), (14, 50)], tint(c, 0.35), stroke=None)
    b += poly([(45, 4), (76, 50), (62, 156), (28, 156), (14, 50)], "none", sw=4)
    b += line(14, 50, 76, 50, OUT, 3)
    return svg(w, h, b)


def sparkle():
    return svg(32, 32, poly(star_points(16, 16, 15, 4, 4, -90), "#FFFFFF", stroke=None) +
               circle(16, 16, 4, "#FFF3B0", stroke=None))


def backdrop():
    """2400 x 560: a twilight sky with floating islands over violet mountains."""
    w, h = 2400, 560
    b = linear("sky", "#2B2356", "#8E6BC0")
    b += rect(0, 0, w, h, "url(#sky)", stroke=None)
    rnd = random.Random(9)
    for i in range(120):
        b += circle(rnd.random() * w, rnd.random() * h * 0.5, 1.5 + rnd.random() * 2, "#FFFFFF", stroke=None,
                    opacity=0.4 + rnd.random() * 0.6)
    for i in range(10):
        b += poly(star_points(rnd.random() * w, rnd.random() * h * 0.4, 10, 3.5, 4, 0), "#FFF3B0", stroke=None)
    # Floating islands.
    for x, y, s in ((420, 250, 0.7), (1900, 230, 0.85), (1300, 290, 0.5)):
        b += path(f"M{x - 120 * s} {y} Q{x} {y - 30 * s} {x + 120 * s} {y} L{x + 40 * s} {y + 100 * s} "
                  f"L{x} {y + 140 * s} L{x - 50 * s} {y + 80 * s} Z", "#8E7FA8", stroke="#5B3F8C", sw=3)
        b += path(f"M{x - 124 * s} {y + 2} Q{x} {y - 36 * s} {x + 124 * s} {y + 2} Q{x} {y + 22 * s} "
                  f"{x - 124 * s} {y + 2} Z", "#6CC24A", stroke="#3E7A2A", sw=3)
        b += line(x + 30 * s, y + 130 * s, x + 30 * s, y + 220 * s, "#7FE0D8", 3, opacity=0.5)
    pts = [(w * i / 24, 420 - (90 + 70 * math.sin(i * 1.3) + 50 * math.sin(i * 2.9)) * (0.7 + 0.3 * (i % 2)))
           for i in range(25)]
    b += path(f"M0 {h} " + " ".join(f"L{x:.0f} {y:.0f}" for x, y in pts) + f" L{w} {h} Z", "#6B5A92",
              stroke="#4E3F73", sw=3)
    pts2 = [(w * i / 30, 500 - 50 * math.sin(i * 0.9 + 1) - 20 * math.sin(i * 2.3)) for i in range(31)]
    b += path(f"M0 {h} " + " ".join(f"L{x:.0f} {y:.0f}" for x, y in pts2) + f" L{w} {h} Z", "#5E7A6E",
              stroke="#3F5A4E", sw=3)
    return svg(w, h, b)


def veil():
    """The opening of the gate behind the swirl (360 x 430): an arch of violet light."""
    w, h = 360, 430
    b = path(f"M4 {h} L4 180 A176 176 0 0 1 356 180 L356 {h} Z", "#5B3F8C", stroke=None)
    b += path(f"M40 {h} L40 190 A140 140 0 0 1 320 190 L320 {h} Z", "#7A55B0", stroke=None, opacity=0.8)
    b += path(f"M90 {h} L90 200 A90 90 0 0 1 270 200 L270 {h} Z", "#B57EDC", stroke=None, opacity=0.6)
    return svg(w, h, b)


def ground():
    """1000 x 620 (lying flat): a round stone plaza, seen from the camera as an ellipse."""
    w, h = 1000, 620
    b = ellipse(500, 310, 490, 300, "#8E7FA8", sw=8)
    b += ellipse(500, 310, 410, 250, "#A79BB8", sw=6)
    for i in range(16):
        a = math.radians(i * 22.5)
        b += line(500 + 160 * math.cos(a), 310 + 98 * math.sin(a), 500 + 410 * math.cos(a),
                  310 + 250 * math.sin(a), shade("#A79BB8", 0.15), 4)
    b += ellipse(500, 310, 160, 98, "#B9AECB", sw=6)
    return svg(w, h, b)
