"""The ground-floor office: its shop front (one per factory), the coin piles that grow in
front of it, the collect plate and the coin of the collect burst.

The front is 800 x 245 px: 8 x 2.45 scene units at 100 px per unit, its bottom edge on
the ground. Left: a shop window behind the coin piles; middle: the door the passers-by
walk past; right: a lit window behind the collect plate; a sign on the cornice."""
import math
import random

from tools.svgkit.sprite import OUT, svg, rect, circle, ellipse, path, poly, line, polyline, shade, tint, blob

W, H = 800, 245
GLOW = "#FFE9A8"      # warm light inside the windows
GLASS = "#BFE8F5"
GOLD, GOLD_SH, GOLD_HI = "#FFC93C", "#E59E1E", "#FFF3B0"
WOOD, DARK_WOOD = "#C9824A", "#8E5530"

# Plate and sign positions in sprite pixels (the templates place their canvases there).
PLATE = (486, 92, 296, 120)   # x, y, w, h
SIGN = (290, 0, 220, 44)


def _awning(x0, x1, y0, y1, a, b, snow=False):
    """A striped awning with a scalloped hem."""
    n = max(4, round((x1 - x0) / 34))
    sw = (x1 - x0) / n
    out = rect(x0 - 6, y0 - 8, x1 - x0 + 12, 10, shade(a, 0.25), rx=4)
    for i in range(n):
        c = a if i % 2 == 0 else b
        xa = x0 + i * sw
        out += path(f"M{xa:.1f} {y0} L{xa + sw:.1f} {y0} L{xa + sw:.1f} {y1} "
                    f"Q{xa + sw / 2:.1f} {y1 + sw * 0.55:.1f} {xa:.1f} {y1} Z", c, stroke=None)
    # One outline around the whole hem.
    d = f"M{x0} {y0} L{x1} {y0} L{x1} {y1} "
    for i in range(n - 1, -1, -1):
        xa = x0 + i * sw
        d += f"Q{xa + sw / 2:.1f} {y1 + sw * 0.55:.1f} {xa:.1f} {y1} "
    out += path(d + "Z", "none")
    out += rect(x0, y0, x1 - x0, 6, "#FFFFFF", stroke=None, opacity=0.25)
    if snow:
        out += path(f"M{x0 - 8} {y0 - 6} " + "".join(
            f"Q{x0 - 8 + (i + 0.5) * (x1 - x0 + 16) / 6:.1f} {y0 - 20 - (i % 2) * 5} "
            f"{x0 - 8 + (i + 1) * (x1 - x0 + 16) / 6:.1f} {y0 - 6} " for i in range(6)) + "Z",
            "#FFFFFF", sw=3)
    return out


def _coin_stack(x, y, n, r=9):
    out = ""
    for i in range(n):
        out += ellipse(x, y - i * 5, r, r * 0.42, GOLD if i % 2 == 0 else GOLD_SH, sw=2)
    return out


def _window(x, y, w, h, frame, inside="shop", style=None):
    out = rect(x - 8, y - 8, w + 16, h + 16, frame, rx=8)
    out += rect(x, y, w, h, GLOW, rx=4, sw=3)
    if inside == "shop":
        # Shelves with coin stacks and a potted plant: the money is kept here.
        sy = y + h * 0.55
        out += rect(x + 4, sy, w - 8, 7, WOOD, stroke=None)
        for i, sx in enumerate(range(int(x + 28), int(x + w - 50), 38)):
            out += _coin_stack(sx, sy - 4, 2 + (i * 7) % 4)
        out += rect(x + w - 44, sy - 22, 22, 20, "#E2674A", rx=3, sw=2.5)
        out += path(blob(x + w - 33, sy - 36, 18, 14, 7, seed=3), "#6CC24A", sw=2.5)
        out += rect(x + 4, y + h - 18, w - 8, 14, shade(GLOW, 0.12), stroke=None)
    # Glass reflections.
    out += path(f"M{x + 12} {y + h - 6} L{x + 50} {y + 6} L{x + 74} {y + 6} L{x + 36} {y + h - 6} Z",
                "#FFFFFF", stroke=None, opacity=0.35)
    out += path(f"M{x + 86} {y + h - 6} L{x + 110} {y + 6} L{x + 120} {y + 6} L{x + 96} {y + h - 6} Z",
                "#FFFFFF", stroke=None, opacity=0.3)
    out += line(x + w / 2, y, x + w / 2, y + h, frame, 6)
    out += rect(x, y, w, h, "none", rx=4, sw=3)
    return out


def _door(p, style):
    x0, x1, y0, y1 = 342, 458, 78, 222
    out = rect(x0 - 12, y0 - 12, x1 - x0 + 24, y1 - y0 + 12, p["frame"], rx=10)
    out += rect(x0, y0, x1 - x0, y1 - y0, p["door"], rx=6)
    out += path(f"M{x0 + 18} {y0 + 78} L{x0 + 18} {y0 + 40} Q{x0 + 18} {y0 + 14} {(x0 + x1) / 2} {y0 + 14} "
                f"Q{x1 - 18} {y0 + 14} {x1 - 18} {y0 + 40} L{x1 - 18} {y0 + 78} Z", GLOW, sw=3)
    out += line((x0 + x1) / 2, y0 + 14, (x0 + x1) / 2, y0 + 78, p["door"], 4)
    out += line(x0 + 18, y0 + 50, x1 - 18, y0 + 50, p["door"], 4)
    out += rect(x0 + 16, y0 + 94, x1 - x0 - 32, 36, shade(p["door"], 0.12), rx=4, sw=2.5)
    out += circle(x1 - 16, y0 + 84, 6, GOLD, sw=2.5)
    out += rect(x0 + 6, y1 - 14, x1 - x0 - 12, 10, GOLD_SH, rx=2, sw=2.5)
    if style == "chalet":
        # A wreath on the door.
        out += circle((x0 + x1) / 2, y0 + 112, 20, "#3F7D5A", sw=3)
        out += circle((x0 + x1) / 2, y0 + 112, 10, p["door"], sw=2.5)
        out += circle((x0 + x1) / 2 - 12, y0 + 126, 5, "#E8483B", sw=2)
        out += circle((x0 + x1) / 2 + 12, y0 + 126, 5, "#E8483B", sw=2)
    # Door mat.
    out += rect(x0 - 4, 226, x1 - x0 + 8, 10, "#E8483B" if style != "city" else "#B57EDC", rx=3, sw=2.5)
    return out


def _wall_pattern(p, style):
    wall = p["wall"]
    out = ""
    if style == "stone":
        # Rough stone blocks along the lower wall.
        for row, y in enumerate(range(150, 216, 22)):
            off = 0 if row % 2 == 0 else 30
            for x in range(14 + off, 790, 60):
                out += rect(x, y, 52, 18, shade(wall, 0.08 + (x * 7 % 5) * 0.015), rx=6, sw=2)
    elif style == "beach":
        for y in range(46, 216, 20):
            out += line(12, y, 788, y, shade(wall, 0.18), 2)
    elif style == "chalet":
        for x in (18, 318, 482, 782):
            out += rect(x - 8, 30, 16, 188, DARK_WOOD, sw=2.5)
        out += rect(12, 40, 776, 12, DARK_WOOD, sw=2.5)
    elif style == "city":
        for row, y in enumerate(range(40, 216, 16)):
            off = 0 if row % 2 == 0 else 20
            for x in range(12 + off, 788, 40):
                out += rect(x, y, 36, 12, shade(wall, 0.06 + (x * 13 % 7) * 0.012), rx=2, stroke=None)
    elif style == "cottage":
        # Ivy climbing the left corner.
        for i, (x, y) in enumerate([(20, 200), (28, 180), (18, 160), (30, 140), (22, 118), (34, 98)]):
            out += path(blob(x, y, 12, 10, 6, seed=i), "#5E9E3A", sw=2)
            out += path(blob(x + 4, y - 3, 5, 4, 5, seed=i + 3), "#8CC152", stroke=None)
    return out


def _deco(p, style, kind):
    out = ""
    if kind == "flowers":
        for x0 in (44, 508):
            out += rect(x0, 204, 254, 16, WOOD, rx=4, sw=3)
            for i in range(9):
                cx = x0 + 16 + i * 28
                out += path(blob(cx, 200, 12, 8, 6, seed=i), "#5E9E3A", sw=2)
                c = ["#E8483B", "#FFC93C", "#B57EDC", "#FFFFFF"][i % 4]
                out += circle(cx + 2, 195, 5.5, c, sw=2)
    elif kind == "lanterns":
        for x in (320, 480):
            out += line(x, 62, x, 76, OUT, 3)
            out += rect(x - 10, 76, 20, 28, GLOW, rx=5, sw=3)
            out += rect(x - 12, 72, 24, 6, DARK_WOOD, rx=2, sw=2.5)
            out += circle(x, 90, 16, GLOW, stroke=None, opacity=0.35)
    elif kind == "plants":
        for x in (312, 488):
            out += path(f"M{x - 13} 200 L{x + 13} 200 L{x + 10} 226 L{x - 10} 226 Z", "#E2674A", sw=3)
            out += path(blob(x, 180, 18, 24, 8, seed=x), "#5E9E3A", sw=2.5)
            out += path(blob(x - 3, 172, 8, 10, 6, seed=x + 1), "#8CC152", stroke=None)
    if style == "beach":
        # A life ring by the door and rope along the cornice.
        out += circle(478, 118, 16, "#FFFFFF", sw=3)
        out += circle(478, 118, 7, p["wall"], sw=2.5)
        for a in (0, 90, 180, 270):
            r = math.radians(a + 45)
            out += line(478 + 8 * math.cos(r), 118 + 8 * math.sin(r), 478 + 15 * math.cos(r),
                        118 + 15 * math.sin(r), "#E8483B", 6)
    if style == "city":
        # String lights under the cornice.
        pts = [(12 + i * 26, 36 + 6 * abs(((i % 6) - 3)) / 3) for i in range(31)]
        out += polyline(pts, OUT, 2)
        for i, (x, y) in enumerate(pts[1:-1]):
            c = ["#FFC93C", "#E8483B", "#3FB8AF", "#B57EDC"][i % 4]
            out += circle(x, y + 5, 4.5, c, sw=1.5)
    if style == "chalet":
        # Icicles under the cornice.
        for x in range(24, 790, 34):
            h = 8 + (x * 7) % 11
            out += poly([(x - 5, 30), (x + 5, 30), (x, 30 + h)], "#E6F4FB", sw=1.5)
    return out


def front(p):
    """The drawing of one factory's shop front (800 x 245), from its palette p."""
    style, kind = p["style"], p["deco"]
    wall, trim = p["wall"], p["trim"]
    b = ""
    b += rect(8, 20, 784, 204, wall, rx=6)
    b += _wall_pattern(p, style)
    # Pilasters and plinth.
    for x in (8, 770):
        b += rect(x, 20, 22, 204, shade(wall, 0.08), sw=3)
    b += rect(4, 216, 792, 27, p["plinth"], rx=5)
    b += line(10, 224, 790, 224, tint(p["plinth"], 0.3), 3)
    # Cornice.
    b += rect(2, 4, 796, 28, trim, rx=6)
    b += rect(8, 8, 784, 6, "#FFFFFF", stroke=None, opacity=0.25)
    # Windows and awnings.
    snow = style == "chalet"
    b += _window(52, 104, 238, 94, p["frame"])
    b += _awning(40, 302, 56, 88, p["awn_a"], p["awn_b"], snow)
    px, py, pw, ph = PLATE
    b += _window(px + 10, py + 10, pw - 20, ph - 14, p["frame"], inside="plain")
    b += _awning(502, 768, 56, 88, p["awn_a"], p["awn_b"], snow)
    b += _door(p, style)
    # Sign board on the cornice (its text is a label of the template).
    sx, sy, sw_, sh = SIGN
    b += rect(sx, sy + 2, sw_, sh, p["sign"], rx=10)
    b += rect(sx + 6, sy + 7, sw_ - 12, sh - 10, "none", rx=7, stroke=tint(p["sign"], 0.3), sw=2)
    for x in (sx + 14, sx + sw_ - 14):
        b += circle(x, sy + 2 + sh / 2, 3, GOLD_HI, stroke=None)
    if snow:
        b += path("M0 8 " + "".join(f"Q{(i + 0.5) * 800 / 14:.0f} {-4 - (i % 3) * 3} {(i + 1) * 800 / 14:.0f} 8 "
                                    for i in range(14)) + "L800 14 L0 14 Z", "#FFFFFF", sw=3)
    b += _deco(p, style, kind)
    return b


STRIPS = 4  # the front is drawn as side-by-side strips: a big quad in perspective would bend


def front_strip(p, k):
    """Strip k (0 = left) of a shop front: the same drawing seen through a narrower window."""
    w = W // STRIPS
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{H}" '
            f'viewBox="{k * w} 0 {w} {H}">\n{front(p)}\n</svg>\n')


# Coin piles: (width, height) in px at 100 px per unit; each holds more than the last.
PILES = [(44, 30), (50, 40), (58, 48), (66, 56), (74, 64), (82, 74), (96, 92)]


def _coin(x, y, r=11, flat=0.42, sw=2.5):
    return (ellipse(x, y + 3, r, r * flat, GOLD_SH, sw=sw) + ellipse(x, y, r, r * flat, GOLD, sw=sw) +
            ellipse(x - r * 0.25, y - r * 0.1, r * 0.35, r * 0.12, GOLD_HI, stroke=None))


def pile(i):
    """Pile i (1-based): stacks at first, then a heap, and a money bag on the biggest."""
    w, h = PILES[i - 1]
    b = ""
    base = h - 5
    if i <= 2:
        # One or two short stacks.
        stacks = [(w / 2, 4)] if i == 1 else [(w * 0.34, 5), (w * 0.7, 3)]
        for sx, n in stacks:
            for k in range(n):
                b += ellipse(sx, base - k * 5.5, 11, 4.6, GOLD if k % 2 == 0 else GOLD_SH, sw=2.2)
            b += ellipse(sx - 3, base - (n - 1) * 5.5 - 1, 4, 1.5, GOLD_HI, stroke=None)
    else:
        top = 12 if i < 7 else 30
        mound = (f"M4 {base} Q{w * 0.12:.1f} {base - (h - top) * 0.55:.1f} {w * 0.5:.1f} {top} "
                 f"Q{w * 0.88:.1f} {base - (h - top) * 0.55:.1f} {w - 4} {base} "
                 f"Q{w / 2:.1f} {base + 5} 4 {base} Z")
        b += path(mound, GOLD)
        b += path(f"M{w * 0.55:.1f} {top + 4} Q{w * 0.8:.1f} {base - (h - top) * 0.4:.1f} {w - 8} {base - 2} "
                  f"Q{w * 0.7:.1f} {base + 1} {w * 0.55:.1f} {base} Z", GOLD_SH, stroke=None, opacity=0.6)
        # Coins lying on the heap.
        rnd = random.Random(i * 11)
        for k in range(3 + i):
            t = rnd.random()
            cx = 10 + t * (w - 20)
            top_at = top + (h - top) * (abs(t - 0.5) * 2) ** 1.6 * 0.8
            cy = top_at + 6 + rnd.random() * (base - top_at - 10)
            b += _coin(cx, cy, 7 + rnd.random() * 2, sw=2)
        b += ellipse(w * 0.4, top + 8, 6, 2.5, GOLD_HI, stroke=None)
        if i >= 5:
            b += _coin(w * 0.18, base - 3, 9)
            b += _coin(w * 0.84, base - 2, 9)
        if i == 7:
            # A money bag on top.
            cx = w * 0.52
            b += path(f"M{cx - 16:.1f} 40 Q{cx - 22:.1f} 18 {cx - 6:.1f} 14 L{cx - 10:.1f} 6 L{cx + 10:.1f} 6 "
                      f"L{cx + 6:.1f} 14 Q{cx + 22:.1f} 18 {cx + 16:.1f} 40 Q{cx:.1f} 46 {cx - 16:.1f} 40 Z",
                      "#EBC48E")
            b += line(cx - 7, 14, cx + 7, 14, "#C4493A", 4)
            b += circle(cx, 29, 7.5, GOLD, sw=2.2)
            b += line(cx, 24, cx, 34, GOLD_SH, 2.2)
    return svg(w, h, b)


def coin_fx():
    return svg(48, 48, circle(24, 24, 19, GOLD_SH, sw=3) + circle(22, 22, 17, GOLD, sw=3) +
               circle(22, 22, 10, "none", stroke=GOLD_SH, sw=3) +
               path("M14 14 Q18 9 24 9", "none", stroke=GOLD_HI, sw=3))


def coin_icon():
    """The coin in front of the unpaid amount (64 x 64)."""
    return svg(64, 64, circle(33, 34, 26, GOLD_SH, sw=4) + circle(31, 31, 26, GOLD, sw=4) +
               circle(31, 31, 16, "none", stroke=GOLD_SH, sw=4) +
               rect(27, 21, 8, 20, GOLD_SH, rx=3, stroke=None) +
               path("M16 22 Q21 12 32 11", "none", stroke=GOLD_HI, sw=4))


def plate():
    """The board behind the unpaid coin and income (296 x 120)."""
    w, h = PLATE[2], PLATE[3]
    b = rect(3, 5, w - 6, h - 8, DARK_WOOD, rx=18, sw=4)
    b += rect(12, 14, w - 24, h - 26, "#5C3521", rx=12, sw=3)
    b += rect(16, 18, w - 32, 6, "#FFFFFF", rx=3, stroke=None, opacity=0.12)
    for x, y in ((10, 11), (w - 10, 11), (10, h - 10), (w - 10, h - 10)):
        b += circle(x, y, 3.5, GOLD, sw=1.5)
    b += line(30, 70, w - 30, 70, "#8E5530", 2, opacity=0.8)
    return svg(w, h, b)


def sign_plate():
    return svg(220, 44, rect(2, 2, 216, 40, DARK_WOOD, rx=10))
