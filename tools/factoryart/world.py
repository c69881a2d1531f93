"""The worlds' backdrops and props: distant layers (drawn as wide strips that stand on
the ground), trees, houses and small things beside the tower, and clouds.

Layer strips are drawn at 10 px per scene unit; props at 100 px per unit, their feet at
the bottom centre."""
import math
import random

from tools.svgkit.sprite import (OUT, svg, rect, circle, ellipse, path, poly, line, polyline, group, linear, shade,
                  tint, blob, star_points)

GOLD, GOLD_SH, GOLD_HI = "#FFC93C", "#E59E1E", "#FFF3B0"
GLOW = "#FFE9A8"


# ---------------------------------------------------------------- layer strips

def _smooth(points, w, h, fill, stroke=None, sw=None):
    """A closed silhouette through points (x, y), smoothed, down to the bottom edge.
    Distant layers get a thin outline in a darker tone of their own colour."""
    stroke = stroke or shade(fill, 0.32)
    sw = 1.4
    d = f"M0 {h} L0 {points[0][1]:.1f} "
    for i in range(len(points) - 1):
        (x0, y0), (x1, y1) = points[i], points[i + 1]
        d += f"Q{x0:.1f} {y0:.1f} {(x0 + x1) / 2:.1f} {(y0 + y1) / 2:.1f} "
    d += f"L{points[-1][0]:.1f} {points[-1][1]:.1f} L{w} {h} Z"
    return path(d, fill, stroke=stroke, sw=sw)


def _ridge(w, base, amp, waves, seed, n=60):
    rnd = random.Random(seed)
    phases = [rnd.random() * 6.28 for _ in waves]
    pts = []
    for i in range(n + 1):
        x = w * i / n
        y = base
        for (k, a), ph in zip(waves, phases):
            y -= amp * a * (0.5 + 0.5 * math.sin(x / w * k * 6.283 + ph))
        pts.append((x, y))
    return pts


def _peaks(w, base, heights, seed):
    """A jagged mountain line: one peak per height (fractions of the strip height)."""
    rnd = random.Random(seed)
    pts = [(0, base - heights[0] * 0.6)]
    step = w / len(heights)
    for i, hgt in enumerate(heights):
        x = step * (i + 0.3 + rnd.random() * 0.4)
        pts.append((x - step * 0.22, base - hgt * 0.72))
        pts.append((x, base - hgt))
        pts.append((x + step * 0.25, base - hgt * 0.68))
    pts.append((w, base - heights[-1] * 0.5))
    return pts


def _mountains(w, h, pts, fill, snow=None, shade_c=None, sw=None):
    sw = 1.4
    d = "M0 {0} ".format(h) + " ".join(f"L{x:.1f} {y:.1f}" for x, y in pts) + f" L{w} {h} Z"
    out = path(d, fill, stroke=shade(fill, 0.32), sw=sw)
    for i in range(1, len(pts) - 1):
        x, y = pts[i]
        if y < pts[i - 1][1] and y < pts[i + 1][1]:
            # The lit side of the peak, and a snow cap on high ones.
            x1, y1 = pts[i + 1]
            depth = h - y
            if shade_c:
                out += poly([(x, y), (x1, y1), (x + (x1 - x) * 0.35, y + (h - y) * 0.6)], shade_c, stroke=None,
                            opacity=0.55)
            if snow and depth > h * 0.45:
                x0, y0 = pts[i - 1]
                k = 0.28
                a = (x + (x0 - x) * k, y + (y0 - y) * k)
                b = (x + (x1 - x) * k, y + (y1 - y) * k)
                out += poly([(x, y), b, ((x + b[0]) / 2 + 6, b[1] + 10), (x, a[1] - 2), a], snow,
                            stroke=shade(fill, 0.2), sw=1)
    return out


def _mist_band(w, y, h, opacity):
    """A soft band of mist: overlapping flat ovals, thicker in the middle of the band."""
    out = ""
    rnd = random.Random(y * 7 + h)
    x = -h
    while x < w + h:
        rx = h * rnd.uniform(2.5, 4.5)
        out += ellipse(x, y + h / 2, rx, h * rnd.uniform(0.35, 0.6), "#FFFFFF", stroke=None, opacity=opacity * 0.6)
        x += rx * 1.2
    return out


def _tiny_tree(x, y, s, c):
    return (line(x, y, x, y - s * 0.6, shade(c, 0.4), s * 0.22) +
            circle(x, y - s * 0.9, s * 0.55, c, stroke=shade(c, 0.35), sw=1))


def _tiny_pine(x, y, s, c, snow=None):
    out = poly([(x - s * 0.45, y), (x + s * 0.45, y), (x, y - s * 1.5)], c, stroke=shade(c, 0.35), sw=1)
    if snow:
        out += poly([(x - s * 0.18, y - s * 0.9), (x + s * 0.18, y - s * 0.9), (x, y - s * 1.5)], snow,
                    stroke=None)
    return out


def layer(world, which):
    """The strip `which` ("hill1" near, "hill2" middle, "far") of a world. Strips are drawn
    wide (at 10 px per unit) and cut to the width the view needs, margin for a factory
    slide included; a wider quad only costs drawing time."""
    text = LAYERS[world][which]()
    head, body = text.split("\n", 1)
    body = body.rsplit("</svg>", 1)[0]
    w0 = float(head.split('width="')[1].split('"')[0])
    h0 = float(head.split('height="')[1].split('"')[0])
    size = FAR_DUSK_SIZE if (world == 5 and which == "far") else LAYER_SIZE[which]
    w, h = size[0] * 10, size[1] * 10
    x0 = (w0 - w) / 2
    if h != h0:
        # The far ranges are drawn 550 px high and stretched up: tall enough that the
        # view from the top of a tower still ends in mountains, not in empty sky.
        body = group(body, transform=f"scale(1 {h / h0:.4f})")
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w:g}" height="{h:g}" '
            f'viewBox="{x0:g} 0 {w:g} {h:g}">\n{body}\n</svg>\n')


def _w1_hill1():
    w, h = 1600, 140
    b = _smooth(_ridge(w, 100, 70, [(3, 0.6), (7, 0.3), (13, 0.15)], 1), w, h, "#A2D06A", sw=5)
    b += _smooth(_ridge(w, 140, 80, [(4, 0.5), (9, 0.3)], 2), w, h, "#8CC152", sw=5)
    rnd = random.Random(5)
    for i in range(26):
        x = rnd.random() * w
        b += _tiny_tree(x, 112 + rnd.random() * 20, 9 + rnd.random() * 5, rnd.choice(["#5E9E3A", "#6FAE44"]))
    # Hedgerows between fields.
    for x in range(60, w, 170):
        b += polyline([(x, 140), (x + 30, 118), (x + 70, 104)], "#5E9E3A", 2.5)
    return svg(w, h, b)


def _w1_hill2():
    w, h = 2200, 300
    b = _smooth(_ridge(w, 170, 150, [(2, 0.6), (5, 0.35), (11, 0.12)], 3), w, h, "#93C8A0", sw=6)
    b += _smooth(_ridge(w, 240, 120, [(3, 0.55), (8, 0.3)], 4), w, h, "#97C95F", sw=6)
    rnd = random.Random(7)
    # Patchwork fields on the front hill.
    for i in range(14):
        x = rnd.random() * w
        c = rnd.choice(["#A8CF5E", "#E8D06A", "#6AA83A", "#B9D86E"])
        b += poly([(x, 300), (x + 60, 262), (x + 150, 266), (x + 110, 300)], c, stroke=shade(c, 0.3), sw=1.2)
    for i in range(30):
        x = rnd.random() * w
        b += _tiny_tree(x, 250 + rnd.random() * 40, 10 + rnd.random() * 6, "#5E9E3A")
    return svg(w, h, b)


def _w1_far():
    w, h = 2600, 550
    b = _mountains(w, h, _peaks(w, h, [330, 420, 360, 480, 390, 450, 350, 470, 380, 430, 340, 410], 9),
                   "#A9C9D6", snow="#FFFFFF", shade_c="#C9DEE6")
    b += _smooth(_ridge(w, 470, 200, [(4, 0.6), (9, 0.3)], 10), w, h, "#9CC3A8", sw=7)
    b += _smooth(_ridge(w, 530, 130, [(6, 0.6), (13, 0.3)], 11), w, h, "#A3CF72", sw=7)
    return svg(w, h, b)


def _w2_hill1():
    w, h = 1600, 140
    b = _smooth(_ridge(w, 80, 60, [(3, 0.6), (8, 0.3)], 21), w, h, "#86B394", sw=5)
    b += _mist_band(w, 70, 30, 0.35)
    b += _smooth(_ridge(w, 140, 60, [(5, 0.5), (11, 0.3)], 22), w, h, "#7FB069", sw=5)
    rnd = random.Random(23)
    for i in range(40):
        x = rnd.random() * w
        b += _tiny_pine(x, 120 + rnd.random() * 20, 11 + rnd.random() * 5, "#3F7D5A")
    return svg(w, h, b)


def _w2_hill2():
    w, h = 2200, 300
    b = _smooth(_ridge(w, 140, 130, [(2, 0.6), (6, 0.3)], 24), w, h, "#A3C4B8", sw=6)
    b += _mist_band(w, 120, 60, 0.4)
    b += _smooth(_ridge(w, 230, 120, [(3, 0.6), (7, 0.3)], 25), w, h, "#8DB97C", sw=6)
    b += _mist_band(w, 230, 40, 0.3)
    rnd = random.Random(26)
    for i in range(50):
        x = rnd.random() * w
        b += _tiny_pine(x, 270 + rnd.random() * 30, 12 + rnd.random() * 6, "#5A8F6E")
    return svg(w, h, b)


def _w2_far():
    w, h = 2600, 550
    b = _mountains(w, h, _peaks(w, h, [360, 440, 400, 500, 420, 470, 380, 490, 410, 450, 370, 430], 27),
                   "#B3C6CF", shade_c="#CCDAE0")
    b += _mist_band(w, 300, 80, 0.45)
    b += _smooth(_ridge(w, 460, 180, [(3, 0.6), (8, 0.3)], 28), w, h, "#A7C4C0", sw=7)
    b += _mist_band(w, 440, 60, 0.4)
    b += _smooth(_ridge(w, 540, 110, [(5, 0.6), (12, 0.3)], 29), w, h, "#9FC593", sw=7)
    return svg(w, h, b)


def _w3_hill2():
    """Across the bay: a green headland with a lighthouse and a white town."""
    w, h = 2200, 300
    b = _smooth(_ridge(w, 250, 170, [(2, 0.7), (5, 0.25)], 33), w, h, "#9FCB8C", sw=6)
    b += _smooth(_ridge(w, 300, 60, [(4, 0.6), (9, 0.3)], 34), w, h, "#E8C98C", sw=6)
    rnd = random.Random(35)
    for i in range(40):
        x = 300 + rnd.random() * 700
        y = 230 + rnd.random() * 40
        b += rect(x, y - 16, 16, 16, "#FFFFFF", sw=1) + poly([(x - 2, y - 16), (x + 18, y - 16), (x + 8, y - 26)],
                                                            "#E2674A", sw=1)
    lx, ly = 1500, 150
    b += path(f"M{lx - 16} {ly} L{lx - 10} {ly - 90} L{lx + 10} {ly - 90} L{lx + 16} {ly} Z", "#FFFFFF", sw=1.5)
    for k in range(3):
        y0 = ly - 20 - k * 25
        b += rect(lx - 15 + k * 2, y0 - 8, 30 - k * 4, 10, "#E8483B", stroke=None)
    b += rect(lx - 12, ly - 108, 24, 18, GLOW, sw=1.5) + poly([(lx - 15, ly - 108), (lx + 15, ly - 108),
                                                              (lx, ly - 124)], "#E8483B", sw=1.5)
    return svg(w, h, b)


def _w3_far():
    w, h = 2600, 550
    b = _smooth(_ridge(w, 400, 300, [(2, 0.6), (5, 0.3), (11, 0.1)], 36), w, h, "#B9D3C7", sw=7)
    b += _smooth(_ridge(w, 520, 260, [(3, 0.6), (7, 0.3)], 38), w, h, "#A9CDB0", sw=7)
    b += _smooth(_ridge(w, 550, 120, [(3, 0.6), (8, 0.3)], 37), w, h, "#E9D6A6", sw=7)
    b += rect(0, 522, w, 28, "#4FC0B8", stroke=None)
    return svg(w, h, b)


def _w4_hill1():
    w, h = 1600, 140
    b = _smooth(_ridge(w, 90, 70, [(3, 0.6), (7, 0.3)], 41), w, h, "#EEF4F8", sw=5)
    b += _smooth(_ridge(w, 140, 60, [(5, 0.5), (11, 0.3)], 42), w, h, "#F4F7FA", sw=5)
    rnd = random.Random(43)
    for i in range(40):
        x = rnd.random() * w
        b += _tiny_pine(x, 118 + rnd.random() * 22, 11 + rnd.random() * 6, "#3F7D5A", snow="#FFFFFF")
    return svg(w, h, b)


def _w4_hill2():
    w, h = 2200, 300
    b = _mountains(w, h, _peaks(w, h, [180, 230, 200, 260, 210, 240, 190, 250], 44), "#C9D8E6",
                   snow="#FFFFFF", shade_c="#E3ECF4", sw=6)
    b += _smooth(_ridge(w, 300, 90, [(4, 0.6), (10, 0.3)], 45), w, h, "#EAF1F7", sw=6)
    rnd = random.Random(46)
    for i in range(50):
        x = rnd.random() * w
        b += _tiny_pine(x, 282 + rnd.random() * 18, 12 + rnd.random() * 6, "#4C8766", snow="#FFFFFF")
    return svg(w, h, b)


def _w4_far():
    w, h = 2600, 550
    b = _mountains(w, h, _peaks(w, h, [420, 520, 460, 540, 480, 530, 440, 510, 470, 535, 450, 500], 47),
                   "#B7C9DB", snow="#FFFFFF", shade_c="#D6E2EE")
    b += _smooth(_ridge(w, 550, 120, [(4, 0.6), (9, 0.3)], 48), w, h, "#E0EAF2", sw=7)
    return svg(w, h, b)


def _w5_hill1():
    """Dusk: dark hills with lit cottages."""
    w, h = 1600, 140
    b = _smooth(_ridge(w, 100, 60, [(3, 0.6), (8, 0.3)], 51), w, h, "#56705E", sw=5)
    b += _smooth(_ridge(w, 140, 50, [(5, 0.5), (11, 0.3)], 52), w, h, "#65784E", sw=5)
    rnd = random.Random(53)
    for i in range(24):
        x = rnd.random() * w
        y = 125 + rnd.random() * 12
        b += rect(x, y - 12, 16, 12, "#8E7A9E", sw=1) + rect(x + 5, y - 9, 6, 5, GLOW, stroke=None)
        b += poly([(x - 2, y - 12), (x + 18, y - 12), (x + 8, y - 20)], "#4E4466", sw=1)
    return svg(w, h, b)


def _city(w, ground, rnd, colors, win, lit=0.45, heights=(60, 170), step=(50, 110)):
    """A row of buildings standing on y = ground, their windows partly lit."""
    out = ""
    x = -20
    while x < w:
        bw = rnd.uniform(*step)
        top = ground - rnd.uniform(*heights)
        c = rnd.choice(colors)
        out += rect(x, top, bw, ground - top + 10, c, stroke=shade(c, 0.35), sw=1.5)
        if rnd.random() < 0.3:
            out += poly([(x, top), (x + bw, top), (x + bw / 2, top - bw * 0.5)], shade(c, 0.15),
                        stroke=shade(c, 0.35), sw=1.5)
        if rnd.random() < 0.25:
            out += line(x + bw / 2, top, x + bw / 2, top - 40, shade(c, 0.4), 2)
            out += circle(x + bw / 2, top - 42, 4, "#E8483B", stroke=None)
        for wy in range(int(top + 14), int(ground) - 10, 26):
            for wx in range(int(x + 10), int(x + bw - 14), 20):
                if rnd.random() < lit:
                    out += rect(wx, wy, 9, 12, win, stroke=None)
        x += bw - 2
    return out


def _w5_hill2():
    """The town across the valley, windows lit."""
    w, h = 2200, 300
    rnd = random.Random(54)
    b = _city(w, h - 20, rnd, ["#6E5D8E", "#7A6A98", "#5F5482", "#84709E"], GLOW, lit=0.5, heights=(30, 85),
              step=(28, 60))
    b += _smooth(_ridge(w, 300, 50, [(4, 0.6), (9, 0.3)], 55), w, h, "#5E6F50", sw=6)
    return svg(w, h, b)


def _w5_far():
    """The city skyline against a dusk sky (the sky is part of this strip: it stands
    behind everything and is taller than any view of it)."""
    w, h = 2600, 900
    b = linear("dusk", "#2E2A5C", "#F29E6D")
    b += rect(0, 0, w, h, "url(#dusk)", stroke=None)
    rnd = random.Random(56)
    for i in range(160):
        x, y = rnd.random() * w, rnd.random() * h * 0.55
        r = 1.5 + rnd.random() * 2.5
        b += circle(x, y, r, "#FFFFFF", stroke=None, opacity=0.5 + rnd.random() * 0.5)
    for i in range(14):
        x, y = rnd.random() * w, rnd.random() * h * 0.45
        b += poly(star_points(x, y, 9, 3.5, 4, 0), "#FFF3B0", stroke=None)
    b += circle(1900, 170, 60, "#FFF3B0", stroke="#E8D890", sw=2)
    b += circle(1880, 160, 10, "#F0E0A0", stroke=None) + circle(1915, 195, 7, "#F0E0A0", stroke=None)
    b += _city(w, h, rnd, ["#4B3F6E", "#54487A", "#3F3560", "#5C4F82"], "#FFD36A", lit=0.35,
               heights=(110, 340), step=(60, 140))
    b += _smooth(_ridge(w, 900, 60, [(5, 0.6), (11, 0.3)], 57), w, h, "#586854", sw=7)
    return svg(w, h, b)


LAYERS = {
    1: {"hill1": _w1_hill1, "hill2": _w1_hill2, "far": _w1_far},
    2: {"hill1": _w2_hill1, "hill2": _w2_hill2, "far": _w2_far},
    3: {"hill2": _w3_hill2, "far": _w3_far},  # the beach runs straight down to the sea
    4: {"hill1": _w4_hill1, "hill2": _w4_hill2, "far": _w4_far},
    5: {"hill1": _w5_hill1, "hill2": _w5_hill2, "far": _w5_far},
}

# Layer strip sizes in scene units (width, height).
LAYER_SIZE = {"hill1": (90, 14), "hill2": (110, 30), "far": (130, 72)}
FAR_DUSK_SIZE = (130, 90)


# ---------------------------------------------------------------- clouds

def cloud(k):
    rnd = random.Random(60 + k)
    w, h = [(320, 130), (240, 110), (420, 150)][k - 1]
    body = ""
    lobes = [(w * (0.2 + 0.6 * i / 4), h * (0.55 - 0.25 * math.sin(math.pi * i / 4)), h * (0.28 + 0.12 * rnd.random()))
             for i in range(5)]
    for x, y, r in lobes:
        body += circle(x, y, r, "#FFFFFF", stroke="#B9DDF0", sw=5)
    body += rect(w * 0.12, h * 0.55, w * 0.76, h * 0.3, "#FFFFFF", rx=h * 0.15, stroke="#B9DDF0", sw=5)
    # Cover the inner outlines so only the outer edge shows.
    for x, y, r in lobes:
        body += circle(x, y, r - 3, "#FFFFFF", stroke=None)
    body += rect(w * 0.12 + 3, h * 0.55, w * 0.76 - 6, h * 0.3 - 3, "#FFFFFF", rx=h * 0.13, stroke=None)
    body += rect(w * 0.16, h * 0.72, w * 0.68, h * 0.1, "#E3F2FA", rx=h * 0.05, stroke=None)
    return svg(w, h, body)


def mist():
    w, h = 800, 60
    b = ""
    for i in range(6):
        b += ellipse(80 + i * 130, 34, 110, 20, "#FFFFFF", stroke=None, opacity=0.55)
    return svg(w, h, b)


# ---------------------------------------------------------------- props (100 px per unit)

def tree_round(c="#6CC24A", c2="#5E9E3A", fruit=None, seed=1):
    w, h = 150, 230
    b = path("M66 230 L70 130 L80 130 L86 230 Z", "#8E5530")
    b += path(blob(75, 96, 62, 70, 9, seed=seed), c2)
    b += path(blob(70, 86, 50, 56, 8, seed=seed + 2), c, stroke=None)
    b += path(blob(56, 70, 18, 14, 6, seed=seed + 4), tint(c, 0.3), stroke=None)
    if fruit:
        rnd = random.Random(seed)
        for i in range(6):
            b += circle(40 + rnd.random() * 70, 60 + rnd.random() * 70, 6, fruit, sw=2)
    return svg(w, h, b)


def pine(c="#3F7D5A", snow=None, w=110, h=240):
    b = rect(w / 2 - 8, h - 36, 16, 36, "#8E5530")
    tiers = [(h - 30, 52), (h - 90, 42), (h - 145, 31)]
    for i, (y, r) in enumerate(tiers):
        top = y - 95
        b += path(f"M{w / 2 - r} {y} Q{w / 2} {y + 10} {w / 2 + r} {y} L{w / 2} {top} Z", c)
        if snow:
            b += path(f"M{w / 2 - r * 0.45} {y - 48} Q{w / 2} {y - 38} {w / 2 + r * 0.45} {y - 48} L{w / 2} {top} Z",
                      snow, sw=2.5)
    return svg(w, h, b)


def palm():
    w, h = 220, 330
    b = path("M104 330 Q96 230 118 120 L130 122 Q112 230 122 330 Z", "#C9824A")
    for y in range(150, 320, 22):
        b += line(102 + (330 - y) * 0.05, y, 124 + (330 - y) * 0.03, y - 4, "#8E5530", 3)
    leaves = [(-95, 20), (-60, -30), (0, -50), (60, -32), (95, 18), (40, 40), (-40, 40)]
    for dx, dy in leaves:
        cx, cy = 124, 118
        ex, ey = cx + dx, cy + dy + 20
        b += path(f"M{cx} {cy} Q{cx + dx * 0.5} {cy + dy - 30} {ex} {ey} Q{cx + dx * 0.55} {cy + dy * 0.4} {cx} {cy} Z",
                  "#5E9E3A", sw=3)
    b += circle(118, 126, 9, "#8E5530", sw=2.5) + circle(132, 128, 9, "#8E5530", sw=2.5)
    return svg(w, h, b)


def bush(c="#6CC24A", c2="#5E9E3A", flowers=None, seed=3):
    w, h = 140, 80
    b = path(blob(70, 48, 64, 32, 9, seed=seed), c2)
    b += path(blob(64, 42, 50, 24, 8, seed=seed + 1), c, stroke=None)
    if flowers:
        rnd = random.Random(seed)
        for i in range(7):
            b += circle(20 + rnd.random() * 100, 26 + rnd.random() * 36, 5, flowers, sw=2)
    b += rect(8, 76, 124, 4, c2, stroke=None)
    return svg(w, h, b)


def flowers(seed=1):
    w, h = 120, 50
    rnd = random.Random(seed)
    b = ""
    for i in range(9):
        x = 10 + i * 12 + rnd.random() * 4
        top = 12 + rnd.random() * 18
        b += line(x, 50, x, top, "#5E9E3A", 3)
        c = rnd.choice(["#E8483B", "#FFC93C", "#B57EDC", "#FFFFFF", "#58C3FF"])
        b += circle(x, top, 6, c, sw=2) + circle(x, top, 2, "#FFC93C" if c != "#FFC93C" else "#E59E1E", stroke=None)
    return svg(w, h, b)


def rock(c="#B8B0A4", snow=None):
    w, h = 100, 60
    b = path("M6 60 Q4 30 30 18 Q52 4 74 16 Q96 28 94 60 Z", c)
    b += path("M30 24 Q50 12 66 20 Q50 22 38 34 Z", tint(c, 0.3), stroke=None)
    if snow:
        b += path("M22 26 Q50 2 80 22 Q60 26 50 20 Q36 28 22 26 Z", snow, sw=2.5)
    return svg(w, h, b)


def house(wall="#FFF1D6", roof="#E2674A", lit=False, chimney=True, snow=False):
    w, h = 240, 220
    b = ""
    if chimney:
        b += rect(160, 34, 24, 50, "#B0574A")
    b += rect(30, 100, 180, 120, wall)
    b += poly([(14, 108), (120, 24), (226, 108)], roof)
    if snow:
        b += path("M14 108 L120 24 L226 108 L210 112 Q170 80 140 96 Q120 70 90 94 Q60 80 30 112 Z", "#FFFFFF", sw=3)
    win = GLOW if lit else "#BFE8F5"
    for x in (50, 150):
        b += rect(x, 126, 40, 36, win, rx=3) + line(x + 20, 126, x + 20, 162, OUT, 3)
    b += rect(104, 150, 34, 70, "#8E5530", rx=4) + circle(130, 186, 3.5, GOLD, stroke=None)
    return svg(w, h, b)


def barn():
    w, h = 300, 240
    b = rect(30, 90, 240, 150, "#E2674A")
    b += poly([(16, 100), (80, 36), (220, 36), (284, 100)], "#C4493A")
    b += rect(110, 130, 80, 110, "#FFF1D6", sw=4)
    b += line(110, 130, 190, 240, "#C4493A", 6) + line(190, 130, 110, 240, "#C4493A", 6)
    b += rect(110, 130, 80, 110, "none", sw=4)
    b += rect(128, 56, 44, 30, "#FFF1D6") + line(150, 56, 150, 86, OUT, 3)
    for x in (46, 214):
        b += rect(x, 120, 40, 36, "#FFF1D6")
    return svg(w, h, b)


def windmill():
    w, h = 260, 380
    b = path("M96 380 L110 150 L150 150 L164 380 Z", "#FFF1D6")
    b += poly([(100, 156), (130, 110), (160, 156)], "#E2674A")
    b += rect(118, 320, 24, 60, "#8E5530", rx=4)
    for a in (20, 110, 200, 290):
        r = math.radians(a)
        ex, ey = 130 + 118 * math.cos(r), 140 + 118 * math.sin(r)
        px, py = -math.sin(r) * 16, math.cos(r) * 16
        b += poly([(130 + 20 * math.cos(r), 140 + 20 * math.sin(r)), (ex, ey), (ex + px, ey + py),
                   (130 + 20 * math.cos(r) + px, 140 + 20 * math.sin(r) + py)], "#FFFFFF", sw=3)
    b += circle(130, 140, 10, "#8E5530", sw=3)
    return svg(w, h, b)


def haybale():
    w, h = 100, 70
    b = ellipse(50, 40, 46, 28, "#E8C35A") + ellipse(30, 40, 16, 24, "#F2D77A", sw=3)
    b += path("M30 22 Q40 40 30 58", "none", stroke="#C9A040", sw=2.5)
    return svg(w, h, b)


def lamp(glow=False):
    w, h = 70, 280
    b = rect(31, 70, 8, 205, "#4A5560", sw=3) + rect(22, 266, 26, 14, "#4A5560", rx=3, sw=3)
    if glow:
        b = circle(35, 52, 34, GLOW, stroke=None, opacity=0.45) + b
    b += rect(20, 34, 30, 36, GLOW if glow else "#FFF3B0", rx=6, sw=3)
    b += path("M14 36 L56 36 L46 22 L24 22 Z", "#4A5560", sw=3)
    return svg(w, h, b)


def umbrella(a="#E8483B", b_="#FFFFFF"):
    w, h = 200, 220
    b = line(100, 60, 108, 220, "#8E5530", 6)
    segs = 6
    for i in range(segs):
        x0 = 10 + i * 30
        b += path(f"M100 40 L{x0} 110 Q{x0 + 15} 100 {x0 + 30} 110 Z", a if i % 2 == 0 else b_, sw=3)
    b += circle(100, 38, 6, a, sw=2.5)
    return svg(w, h, b)


def beach_hut(c="#58C3FF"):
    w, h = 180, 220
    b = rect(20, 80, 140, 140, "#FFFFFF")
    for x in range(28, 160, 24):
        b += rect(x, 82, 12, 136, c, stroke=None)
    b += rect(20, 80, 140, 140, "none")
    b += poly([(8, 88), (90, 30), (172, 88)], "#E2674A")
    b += rect(66, 140, 48, 80, "#FFF1D6", rx=4)
    return svg(w, h, b)


def boat():
    w, h = 160, 180
    b = path("M10 140 L150 140 L128 176 L32 176 Z", "#E8483B")
    b += line(80, 140, 80, 14, OUT, 5)
    b += poly([(84, 20), (84, 130), (148, 130)], "#FFFFFF", sw=3)
    b += poly([(76, 34), (76, 130), (24, 130)], "#FFF1D6", sw=3)
    return svg(w, h, b)


def wave():
    w, h = 120, 30
    return svg(w, h, path("M4 24 Q20 4 40 16 Q60 2 80 16 Q100 4 116 24 Z", "#FFFFFF", stroke="#B9E6EE", sw=3,
                          opacity=0.9))


def snowman():
    w, h = 120, 190
    b = circle(60, 140, 46, "#FFFFFF") + circle(60, 72, 32, "#FFFFFF")
    b += rect(36, 18, 48, 26, "#4A2C2A", rx=3) + rect(28, 40, 64, 8, "#4A2C2A", rx=3)
    b += poly([(60, 76), (90, 82), (60, 84)], "#F28C28", sw=2.5)
    b += circle(50, 66, 3.5, OUT, stroke=None) + circle(70, 66, 3.5, OUT, stroke=None)
    b += path("M34 96 Q60 110 86 96 L86 104 Q60 118 34 104 Z", "#E8483B", sw=3)
    b += rect(72, 100, 12, 34, "#E8483B", rx=3, sw=3)
    for y in (124, 146):
        b += circle(60, y, 4, OUT, stroke=None)
    return svg(w, h, b)


def snow_mound():
    w, h = 140, 60
    return svg(w, h, path("M4 60 Q20 14 70 12 Q120 14 136 60 Z", "#FFFFFF", sw=3.5) +
               path("M20 50 Q40 28 70 26", "none", stroke="#DCE8F0", sw=4))


def bench(c="#C9824A"):
    w, h = 160, 90
    b = rect(14, 50, 8, 40, "#4A5560", sw=2.5) + rect(138, 50, 8, 40, "#4A5560", sw=2.5)
    b += rect(6, 44, 148, 12, c, rx=3) + rect(6, 14, 148, 12, c, rx=3) + rect(6, 30, 148, 10, c, rx=3)
    return svg(w, h, b)


def mailbox():
    w, h = 60, 110
    return svg(w, h, rect(26, 50, 8, 60, "#8E5530") + path("M6 54 L6 24 Q6 8 30 8 Q54 8 54 24 L54 54 Z", "#58C3FF") +
               rect(48, 14, 6, 22, "#E8483B", sw=2))


def lighthouse():
    w, h = 140, 360
    b = path("M44 360 L54 90 L86 90 L96 360 Z", "#FFFFFF")
    for y in (300, 220, 140):
        b += path(f"M{44 + (360 - y) * 0.037:.1f} {y} L{96 - (360 - y) * 0.037:.1f} {y} "
                  f"L{96 - (360 - y + 40) * 0.037:.1f} {y - 40} L{44 + (360 - y + 40) * 0.037:.1f} {y - 40} Z",
                  "#E8483B", sw=3)
    b += rect(46, 54, 48, 36, GLOW, sw=3.5) + line(70, 54, 70, 90, OUT, 3)
    b += rect(38, 86, 64, 10, "#4A5560", rx=3, sw=3)
    b += poly([(40, 56), (100, 56), (70, 20)], "#E8483B")
    b += rect(56, 300, 28, 60, "#8E5530", rx=6)
    return svg(w, h, b)


def props():
    """Every standing prop of the worlds by sprite name."""
    return {
        "tree_round": tree_round(),
        "tree_apple": tree_round(fruit="#E8483B", seed=4),
        "tree_dusk": tree_round("#4E7A62", "#3B5E4E", fruit="#FFE9A8", seed=6),
        "pine": pine(),
        "pine_tall": pine("#4C8766", w=130, h=320),
        "pine_snow": pine("#3F7D5A", snow="#FFFFFF"),
        "pine_snow_tall": pine("#4C8766", snow="#FFFFFF", w=130, h=320),
        "pine_dusk": pine("#3B5E4E"),
        "palm": palm(),
        "bush": bush(),
        "bush_flower": bush(flowers="#E8483B", seed=5),
        "bush_dark": bush("#6FA47C", "#4E7A5A", seed=7),
        "bush_dusk": bush("#557A62", "#3B5E4E", flowers="#FFE9A8", seed=8),
        "flowers1": flowers(1),
        "flowers2": flowers(2),
        "rock": rock(),
        "rock_snow": rock("#A9B4C0", snow="#FFFFFF"),
        "snow_mound": snow_mound(),
        "house_a": house(),
        "house_stone": house("#DCD3C4", "#5E8C6A"),
        "house_lit": house("#8E7AA8", "#4B3F6E", lit=True),
        "cabin": house("#C9824A", "#8E5530", lit=True, snow=True),
        "barn": barn(),
        "windmill": windmill(),
        "haybale": haybale(),
        "mailbox": mailbox(),
        "lamp": lamp(),
        "lamp_glow": lamp(glow=True),
        "bench": bench(),
        "umbrella_red": umbrella(),
        "umbrella_blue": umbrella("#58C3FF"),
        "beach_hut": beach_hut(),
        "beach_hut_red": beach_hut("#E8483B"),
        "lighthouse_small": lighthouse(),
        "boat": boat(),
        "wave": wave(),
        "snowman": snowman(),
        "shed": house("#C9824A", "#8E5530", chimney=False),
    }
