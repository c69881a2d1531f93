"""Storey shells: the room (ground and back wall, one camera-facing sheet), the side walls,
the front pillars and beam, the top of the storey's box, the look of a storey not built yet
and the roof of a factory's top storey. Natural sizes are 100 px per world unit."""
from tools.svgkit.sprite import OUT, svg, rect, circle, ellipse, path, poly, line, mix

# The room sheet: 8.8 x 3.3 units; the wall's foot lies 1.0 unit above the bottom edge.
ROOM_W, ROOM_H, SEAM = 880, 330, 230

KINDS = {
    "toilet": {"wall": "#FFF1D6", "wall2": "#F6D7A7", "dado": "#3FB8AF", "dado2": "#2E9C94",
               "ground": "#F6D7A7", "ground2": "#FFF1D6", "side": "#EBC48E", "pillar": "#8E5530",
               "trim": "#E2674A", "deck": "#F6D7A7", "deck2": "#EBC48E"},
    "cow": {"wall": "#C9824A", "wall2": "#B5713D", "dado": "#8E5530", "dado2": "#7A4526",
            "ground": "#EBC48E", "ground2": "#E0B36F", "side": "#A86838", "pillar": "#6E3F22",
            "trim": "#C4493A", "deck": "#C9824A", "deck2": "#B5713D"},
    "sheep": {"wall": "#FFF1D6", "wall2": "#F6D7A7", "dado": "#8CC152", "dado2": "#5E9E3A",
              "ground": "#8CC152", "ground2": "#7DB346", "side": "#EBC48E", "pillar": "#8E5530",
              "trim": "#5E9E3A", "deck": "#8CC152", "deck2": "#5E9E3A"},
}


def room(kind):
    k = KINDS[kind]
    b = []
    # ground: a trapezoid widening towards the viewer
    b.append(poly([(40, SEAM), (840, SEAM), (880, ROOM_H), (0, ROOM_H)], k["ground"], stroke=None))
    if kind == "toilet":
        for row in range(4):
            y0 = SEAM + row * 25
            for col in range(-1, 23):
                if (row + col) % 2 == 0:
                    t0, t1 = y0 - SEAM, y0 + 25 - SEAM
                    xa = 40 - 40 * t0 / 100 + col * (800 + 80 * t0 / 100) / 22
                    xb = 40 - 40 * t0 / 100 + (col + 1) * (800 + 80 * t0 / 100) / 22
                    xc = 40 - 40 * t1 / 100 + (col + 1) * (800 + 80 * t1 / 100) / 22
                    xd = 40 - 40 * t1 / 100 + col * (800 + 80 * t1 / 100) / 22
                    b.append(poly([(xa, y0), (xb, y0), (xc, y0 + 25), (xd, y0 + 25)], k["ground2"], stroke=None))
    elif kind == "cow":
        for i in range(60):
            x = (i * 137) % 860 + 10
            y = SEAM + 8 + (i * 53) % 88
            b.append(line(x, y, x + 14 + (i % 3) * 4, y - 3 + (i % 4), "#C9A05A", 2.5))
            b.append(line(x + 5, y + 4, x + 16, y + 6, "#F6D7A7", 2))
    else:
        for i in range(70):
            x = (i * 131) % 860 + 10
            y = SEAM + 10 + (i * 47) % 86
            b.append(path(f"M{x} {y} l3 -9 l3 9 l3 -7 l2 7", "none", stroke=k["ground2"], sw=2.5))
        for i in range(7):
            x, y = (i * 241) % 800 + 50, SEAM + 30 + (i * 37) % 55
            b.append(circle(x, y, 4, "#FFFFFF", sw=1.5) + circle(x, y, 1.8, "#FFC93C", stroke=None))
    b.append(line(40, SEAM, 0, ROOM_H, OUT, 3) + line(840, SEAM, 880, ROOM_H, OUT, 3))
    # wall
    b.append(rect(40, 0, 800, SEAM, k["wall"], stroke=None))
    if kind == "toilet":
        for y in range(0, SEAM, 30):
            b.append(line(40, y, 840, y, k["wall2"], 2))
        for x in range(40, 841, 40):
            b.append(line(x, 0, x, SEAM - 90, k["wall2"], 2))
        b.append(rect(40, SEAM - 90, 800, 90, k["dado"], stroke=None))
        for x in range(40, 841, 30):
            b.append(line(x, SEAM - 90, x, SEAM, k["dado2"], 2))
        for y in range(SEAM - 60, SEAM, 30):
            b.append(line(40, y, 840, y, k["dado2"], 2))
        b.append(rect(40, SEAM - 96, 800, 8, "#FFFFFF", stroke=OUT, sw=2.5))
    elif kind == "cow":
        for x in range(40, 841, 50):
            b.append(line(x, 0, x, SEAM, k["wall2"], 3))
            for y in (20 + (x % 3) * 30, 120 + (x % 2) * 40):
                b.append(circle(x + 25, y, 2.5, k["dado"], stroke=None))
        b.append(rect(40, SEAM - 70, 800, 70, "#B9A58F", stroke=None))
        for i, x in enumerate(range(40, 840, 40)):
            off = 20 if i % 2 else 0
            b.append(rect(x + off * 0, SEAM - 70, 40, 35, "#C8B59E", rx=4, stroke="#8D7B68", sw=2))
            b.append(rect(x - 20 + (40 if x + 20 > 840 else 0) * 0, SEAM - 35, 40, 35, "#C8B59E", rx=4,
                          stroke="#8D7B68", sw=2))
        b.append(rect(40, SEAM - 76, 800, 8, k["dado"], stroke=OUT, sw=2.5))
    else:
        for x in range(40, 841, 60):
            b.append(line(x, 0, x, SEAM - 80, k["wall2"], 2))
        b.append(rect(40, SEAM - 80, 800, 80, "#EBC48E", stroke=None))
        for x in range(48, 840, 28):
            b.append(rect(x, SEAM - 80, 20, 80, "#F6D7A7", rx=4, stroke="#C9A05A", sw=2))
        b.append(rect(40, SEAM - 70, 800, 10, "#C9824A", stroke=None))
        b.append(rect(40, SEAM - 30, 800, 10, "#C9824A", stroke=None))
        b.append(rect(40, SEAM - 86, 800, 8, k["dado"], stroke=OUT, sw=2.5))
    b.append(rect(40, SEAM - 6, 800, 6, mix(k["wall"], OUT, 0.35), stroke=None))
    b.append(line(40, 0, 40, SEAM, OUT, 3) + line(840, 0, 840, SEAM, OUT, 3) + line(40, SEAM, 840, SEAM, OUT, 3))
    return svg(ROOM_W, ROOM_H, "".join(b))


def side(kind):
    k = KINDS[kind]
    body = rect(0, 0, 210, 250, k["side"], stroke=None)
    for x in range(0, 211, 35):
        body += line(x, 0, x, 250, mix(k["side"], OUT, 0.15), 2)
    body += rect(0, 170, 210, 80, mix(k["side"], OUT, 0.12), stroke=None)
    return svg(210, 250, body)


def pillar(kind):
    k = KINDS[kind]
    body = rect(2, 0, 26, 250, k["pillar"], stroke=OUT, sw=3)
    body += rect(6, 0, 6, 250, mix(k["pillar"], "#FFFFFF", 0.25), stroke=None)
    for y in range(30, 250, 60):
        body += line(4, y, 26, y, mix(k["pillar"], OUT, 0.35), 2)
    return svg(30, 250, body)


def beam(kind):
    k = KINDS[kind]
    body = rect(0, 1.5, 860, 12, k["trim"], stroke=OUT, sw=3)
    body += rect(0, 3, 860, 3, mix(k["trim"], "#FFFFFF", 0.35), stroke=None)
    return svg(860, 15, body)


def top(kind):
    """The top of the storey's box, seen from above: top edge of the image is the far side."""
    k = KINDS[kind]
    w, h = 860, 288
    b = [rect(0, 0, w, h, k["deck"], stroke=None)]
    if kind == "toilet":
        for y in range(0, h - 40, 48):
            for x in range(0, w, 86):
                if (x // 86 + y // 48) % 2 == 0:
                    b.append(rect(x, y, 86, 48, k["deck2"], stroke=None))
        b.append(ellipse(600, 120, 28, 18, "#B9B0A0", sw=3) + ellipse(600, 120, 14, 8, "#8D8476", stroke=None))
    elif kind == "cow":
        for y in range(0, h - 40, 40):
            b.append(line(0, y, w, y, k["deck2"], 4))
        for i in range(40):
            x, y = (i * 97) % 840 + 10, (i * 61) % 220 + 10
            b.append(line(x, y, x + 22, y + 4 - (i % 3) * 3, "#F6D7A7", 3))
    else:
        for i in range(80):
            x, y = (i * 97) % 840 + 10, (i * 59) % 230 + 10
            b.append(path(f"M{x} {y} l4 -14 l4 14 l4 -10 l3 10", "none", stroke=k["deck2"], sw=3))
        for i in range(10):
            x, y = (i * 173) % 780 + 40, (i * 71) % 200 + 20
            b.append(circle(x, y, 7, "#FFFFFF", sw=2) + circle(x, y, 3, "#FFC93C", stroke=None))
    # the rim at the front and the shadow under the storey above at the back
    b.append(rect(0, h - 44, w, 44, k["trim"], stroke=OUT, sw=3))
    b.append(rect(0, h - 44, w, 10, mix(k["trim"], "#FFFFFF", 0.3), stroke=None))
    b.append(rect(0, 0, w, 14, OUT, stroke=None, opacity=0.25))
    b.append(line(2, 0, 2, h, OUT, 4) + line(w - 2, 0, w - 2, h, OUT, 4))
    return svg(w, h, "".join(b))


# ---- a storey not built yet ------------------------------------------------------------------

def lock_tarp():
    b = [poly([(40, SEAM), (840, SEAM), (880, ROOM_H), (0, ROOM_H)], "#B8B2A7", stroke=None)]
    for i in range(30):
        x, y = (i * 113) % 840 + 20, SEAM + 10 + (i * 41) % 85
        b.append(ellipse(x, y, 10, 3, "#9C968B", stroke=None))
    b.append(rect(40, 0, 800, SEAM, "#9AA5AE", stroke=None))
    for x in range(40, 840, 80):
        for y in range(0, SEAM, 40):
            off = 40 if (y // 40) % 2 else 0
            b.append(rect(x + off - 40 if x + off - 40 >= 40 else x, y, 80, 40, "#A9B3BB", stroke="#7F8A93", sw=2))
    # a blue tarp hung across the bare wall
    d = "M70 10 L810 10 L800 200 Q700 215 600 200 Q500 218 400 200 Q300 216 200 200 Q120 214 80 200 Z"
    b.append(path(d, "#58A6E0"))
    for x in range(110, 800, 100):
        b.append(line(x, 14, x - 8, 200, "#3F86C0", 4))
    for x in (70, 810):
        b.append(circle(x, 12, 6, "#C8CDD2", sw=2.5))
    b.append(rect(40, SEAM - 26, 800, 26, "#FFC93C", stroke=None))
    for x in range(40, 840, 40):
        b.append(poly([(x, SEAM), (x + 20, SEAM - 26), (x + 40, SEAM - 26), (x + 20, SEAM)], OUT, stroke=None))
    b.append(line(40, 0, 40, SEAM, OUT, 3) + line(840, 0, 840, SEAM, OUT, 3) + line(40, SEAM, 840, SEAM, OUT, 3))
    b.append(line(40, SEAM, 0, ROOM_H, OUT, 3) + line(840, SEAM, 880, ROOM_H, OUT, 3))
    return svg(ROOM_W, ROOM_H, "".join(b))


def lock_scaffold():
    w, h = 860, 230
    b = []
    poles = [30, 230, 430, 630, 830]
    for y in (70, 150):
        b.append(rect(10, y, 840, 14, "#C9824A", rx=3, stroke=OUT, sw=3))
        for x in range(40, 840, 60):
            b.append(line(x, y + 2, x, y + 12, "#8E5530", 2))
    for i, x in enumerate(poles[:-1]):
        b.append(line(x, 84, poles[i + 1], 150, "#8A96A0", 5))
    for x in poles:
        b.append(rect(x - 6, 0, 12, h, "#C8CDD2", rx=4, stroke=OUT, sw=3))
        for y in (70, 150):
            b.append(rect(x - 8, y - 2, 16, 18, "#6E7A84", rx=3, stroke=OUT, sw=2))
    return svg(w, h, "".join(b))


def lock_top():
    w, h = 860, 288
    b = [rect(0, 0, w, h, "#B8B2A7", stroke=None)]
    for i in range(26):
        x, y = (i * 149) % 820 + 20, (i * 67) % 200 + 15
        b.append(ellipse(x, y, 16, 5, "#A39D92", stroke=None))
    for x in range(60, 840, 90):
        b.append(line(x, 20, x, 220, "#8E5530", 3, opacity=0.6))
    # bricks stacked for later and a bag of cement
    for i in range(3):
        b.append(rect(120 + i * 30, 90, 28, 60, "#E2674A", stroke=OUT, sw=2.5))
    b.append(rect(640, 80, 90, 70, "#F6D7A7", rx=12, stroke=OUT, sw=3))
    b.append(rect(0, h - 44, w, 44, "#FFC93C", stroke=OUT, sw=3))
    for x in range(0, w, 50):
        b.append(poly([(x, h - 2), (x + 25, h - 42), (x + 50, h - 42), (x + 25, h - 2)], OUT, stroke=None))
    b.append(line(2, 0, 2, h, OUT, 4) + line(w - 2, 0, w - 2, h, OUT, 4))
    return svg(w, h, "".join(b))


def lock_pillar():
    body = rect(2, 0, 26, 250, "#C8CDD2", stroke=OUT, sw=3)
    for y in range(0, 250, 40):
        body += poly([(2, y), (28, y + 20), (28, y + 34), (2, y + 14)], "#FFC93C", stroke=None)
    body += rect(2, 0, 26, 250, "none", stroke=OUT, sw=3)
    return svg(30, 250, body)


def lock_sign():
    """A road barrier with a hard hat sign, 1.4 x 0.9 units."""
    b = rect(10, 30, 120, 26, "#FFFFFF", rx=5)
    for x in range(14, 126, 28):
        b += poly([(x, 30), (x + 14, 30), (x + 4, 56), (x - 10, 56)], "#E8483B", stroke=None)
    b += rect(10, 30, 120, 26, "none", rx=5)
    b += rect(22, 56, 10, 34, "#8E8E8E") + rect(108, 56, 10, 34, "#8E8E8E")
    b += path("M48 26 Q70 -2 92 26 Z", "#FFC93C") + rect(42, 22, 56, 7, "#E59E1E", rx=3)
    return svg(140, 90, b)


def cone():
    b = poly([(22, 6), (30, 6), (44, 62), (8, 62)], "#F47B3A")
    b += poly([(18, 24), (34, 24), (37, 36), (15, 36)], "#FFFFFF", stroke=None)
    b += rect(2, 60, 48, 8, "#E2674A", rx=3)
    return svg(52, 70, b)


# ---- the roof of a factory's top storey -----------------------------------------------------

def roof():
    w, h = 940, 300
    b = []
    b.append(rect(620, 20, 60, 120, "#C9824A") + rect(612, 12, 76, 18, "#8E5530", rx=4))
    b.append(circle(650, 4, 1, "#FFFFFF", stroke=None))
    b.append(poly([(30, 250), (150, 70), (790, 70), (910, 250)], "#E2674A"))
    for i in range(1, 6):
        y = 70 + i * 30
        t = (y - 70) / 180
        b.append(line(150 - 120 * t, y, 790 + 120 * t, y, "#C4493A", 4))
    for x in range(180, 780, 50):
        b.append(line(x, 72, x - (x - 470) * 0.18, 248, "#C4493A", 2.5))
    b.append(rect(130, 58, 680, 16, "#C4493A", rx=8))
    # a round attic window
    b.append(circle(470, 150, 46, "#FFF1D6") + circle(470, 150, 34, "#8ED2F0", sw=3) +
             line(470, 116, 470, 184, OUT, 3) + line(436, 150, 504, 150, OUT, 3))
    b.append(rect(10, 244, 920, 30, "#8E5530", rx=6) + rect(14, 248, 912, 6, "#C9824A", stroke=None))
    b.append(rect(40, 272, 860, 24, "#C4493A", rx=4))
    return svg(w, h, "".join(b))


def num_plate():
    return svg(44, 44, circle(22, 22, 19, "#FFF1D6", sw=3) + circle(22, 22, 14, "none", stroke="#E59E1E", sw=2))
