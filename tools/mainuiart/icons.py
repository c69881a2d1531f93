"""The icons of the main screen and of the rewards. Each function returns the shapes of
one icon drawn in a 96 x 96 box, so that it can be used alone or inside a button."""
from tools.svgkit.ui import OUT, rect, circle, ellipse, path, poly, line, polyline, group

GOLD, GOLD_SH, GOLD_HI = "#FFC93C", "#E59E1E", "#FFF3B0"
CREAM, BEIGE, SAND = "#FFF1D6", "#F6D7A7", "#EBC48E"
WOOD, WOOD_DK = "#C9824A", "#8E5530"
ROOF, ROOF_DK = "#E2674A", "#C4493A"
GRASS, GRASS_DK = "#8CC152", "#5E9E3A"
TEAL, BLUE, GREEN, VIOLET, RED = "#3FB8AF", "#58C3FF", "#6CC24A", "#B57EDC", "#E8483B"
WHITE = "#FFFFFF"


def coin(cx=48, cy=48, r=38):
    k = r / 38
    return [
        circle(cx, cy + 4 * k, r, GOLD_SH),
        circle(cx, cy, r, GOLD),
        circle(cx, cy, r * 0.72, "none", stroke=GOLD_SH, sw=4.5 * k),
        path(f"M{cx + 9 * k:g} {cy - 11 * k:g} C{cx + 5 * k:g} {cy - 17 * k:g} {cx - 11 * k:g} {cy - 16 * k:g} "
             f"{cx - 11 * k:g} {cy - 7 * k:g} C{cx - 11 * k:g} {cy + 1 * k:g} {cx + 11 * k:g} {cy - 1 * k:g} "
             f"{cx + 11 * k:g} {cy + 8 * k:g} C{cx + 11 * k:g} {cy + 17 * k:g} {cx - 6 * k:g} {cy + 17 * k:g} "
             f"{cx - 11 * k:g} {cy + 11 * k:g}", "none", stroke=GOLD_SH, sw=6 * k),
        line(cx, cy - 21 * k, cx, cy + 21 * k, color=GOLD_SH, sw=5 * k),
        path(f"M{cx - 26 * k:g} {cy - 10 * k:g} A{28 * k:g} {28 * k:g} 0 0 1 {cx - 6 * k:g} {cy - 28 * k:g}",
             "none", stroke=GOLD_HI, sw=5 * k),
    ]


def diamond():
    return [
        poly([(20, 36), (34, 16), (62, 16), (76, 36), (48, 84)], VIOLET),
        poly([(20, 36), (76, 36), (48, 84)], "#9B5FC9", stroke=None),
        poly([(34, 16), (48, 36), (62, 16)], "#D9B8F2", stroke=None),
        poly([(34, 36), (48, 84), (62, 36)], "#C79BE6", stroke=None),
        polyline([(20, 36), (76, 36)], sw=3),
        polyline([(34, 16), (48, 36), (62, 16)], sw=3),
        polyline([(34, 36), (48, 84), (62, 36)], sw=3),
        poly([(20, 36), (34, 16), (62, 16), (76, 36), (48, 84)], "none"),
        path("M30 32 L38 22", "none", stroke=WHITE, sw=4),
    ]


def bolt(fill=GOLD):
    return [
        poly([(58, 6), (18, 54), (44, 54), (34, 90), (80, 36), (53, 36), (66, 6)], fill),
        path("M55 14 L31 46", "none", stroke=GOLD_HI, sw=4),
    ]


def magnet():
    return [
        path("M16 12 h24 v36 a8 8 0 0 0 16 0 v-36 h24 v36 a32 32 0 0 1 -64 0 z", RED),
        rect(16, 12, 24, 14, WHITE),
        rect(56, 12, 24, 14, WHITE),
        path("M22 52 a26 26 0 0 0 14 22", "none", stroke="#F7A39B", sw=4),
    ]


def coin_pile():
    out = []
    for x, base, n in ((30, 84, 3), (66, 84, 4), (48, 92, 2)):
        for i in range(n):
            y = base - i * 11
            out += [ellipse(x, y + 4, 22, 9, GOLD_SH), ellipse(x, y, 22, 9, GOLD)]
    out += coin(48, 36, 20)
    return out


def tip_bubble():
    return [
        path("M14 18 h68 a8 8 0 0 1 8 8 v38 a8 8 0 0 1 -8 8 h-34 l-16 16 v-16 h-18 a8 8 0 0 1 -8 -8 v-38 a8 8 0 0 1 8 -8 z",
             CREAM),
        rect(43, 26, 10, 26, ROOF, rx=5, stroke=None),
        circle(48, 61, 6, ROOF, stroke=None),
    ]


def newspaper():
    return [
        group([rect(16, 18, 64, 62, CREAM, rx=6),
               rect(24, 26, 48, 10, WOOD_DK, rx=2, stroke=None),
               rect(24, 42, 20, 18, BLUE, rx=2, stroke=OUT, sw=2.5),
               line(50, 44, 72, 44, color=WOOD, sw=4), line(50, 52, 72, 52, color=WOOD, sw=4),
               line(50, 60, 66, 60, color=WOOD, sw=4), line(24, 68, 72, 68, color=WOOD, sw=4)],
              transform="rotate(-8 48 48)"),
    ]


def gift_box():
    return [
        rect(18, 44, 60, 40, ROOF, rx=4),
        rect(14, 32, 68, 16, ROOF_DK, rx=4),
        rect(42, 32, 12, 52, GOLD, stroke=OUT, sw=3),
        path("M48 32 C36 14 20 20 30 30 Z", GOLD),
        path("M48 32 C60 14 76 20 66 30 Z", GOLD),
    ]


def chest():
    return [
        path("M14 46 v-10 a20 20 0 0 1 20 -20 h28 a20 20 0 0 1 20 20 v10 z", WOOD_DK),
        rect(14, 46, 68, 36, WOOD, rx=4),
        rect(14, 46, 68, 8, WOOD_DK, stroke=OUT, sw=3),
        rect(24, 16, 8, 66, GOLD, stroke=OUT, sw=3),
        rect(64, 16, 8, 66, GOLD, stroke=OUT, sw=3),
        rect(40, 44, 16, 18, GOLD, rx=3),
        circle(48, 52, 3, OUT, stroke=None),
        path("M36 26 h22", "none", stroke="#B8743F", sw=4),
    ]


def clipboard():
    return [
        rect(18, 14, 60, 72, WOOD, rx=8),
        rect(25, 24, 46, 56, CREAM, rx=4, stroke=OUT, sw=3),
        rect(34, 8, 28, 14, "#B9B2A8", rx=5),
        polyline([(31, 42), (37, 48), (47, 36)], color=GREEN_OK, sw=5),
        line(52, 43, 64, 43, color=WOOD, sw=4),
        polyline([(31, 62), (37, 68), (47, 56)], color=GREEN_OK, sw=5),
        line(52, 63, 64, 63, color=WOOD, sw=4),
    ]


GREEN_OK = "#4E9A32"


def trophy():
    return [
        path("M28 22 h-12 a14 14 0 0 0 14 18", "none", stroke=OUT, sw=8),
        path("M28 22 h-12 a14 14 0 0 0 14 18", "none", stroke=GOLD_SH, sw=4),
        path("M68 22 h12 a14 14 0 0 1 -14 18", "none", stroke=OUT, sw=8),
        path("M68 22 h12 a14 14 0 0 1 -14 18", "none", stroke=GOLD_SH, sw=4),
        path("M26 14 h44 v18 a22 22 0 0 1 -44 0 z", GOLD),
        rect(42, 52, 12, 14, GOLD_SH),
        rect(30, 66, 36, 16, WOOD_DK, rx=4),
        path("M34 20 v12 a14 14 0 0 0 6 11", "none", stroke=GOLD_HI, sw=4),
    ]


def flask():
    return [
        path("M38 12 h20 v24 l20 38 a8 8 0 0 1 -7 12 h-46 a8 8 0 0 1 -7 -12 l20 -38 z", CREAM),
        path("M30 54 h36 l10 20 a6 6 0 0 1 -6 9 h-44 a6 6 0 0 1 -6 -9 z", TEAL, stroke=None),
        path("M38 12 h20 v24 l20 38 a8 8 0 0 1 -7 12 h-46 a8 8 0 0 1 -7 -12 l20 -38 z", "none"),
        rect(34, 8, 28, 8, "#B9B2A8", rx=3),
        circle(42, 68, 4, WHITE, stroke=None, opacity=0.8),
        circle(54, 74, 3, WHITE, stroke=None, opacity=0.8),
    ]


def shop():
    out = [rect(18, 44, 60, 40, CREAM, rx=4), rect(40, 58, 16, 26, WOOD, rx=2, stroke=OUT, sw=3)]
    stripes = []
    for i in range(5):
        x = 12 + i * 14.4
        stripes.append(path(f"M{x:g} 28 h14.4 v14 a7.2 7.2 0 0 1 -14.4 0 z", ROOF if i % 2 == 0 else WHITE, sw=3))
    out += [rect(16, 14, 64, 16, ROOF_DK, rx=4)] + stripes
    return out


def wheel():
    colours = [ROOF, GOLD, TEAL, VIOLET, GREEN, BLUE]
    out = [circle(48, 48, 38, WOOD_DK)]
    import math
    for i, c in enumerate(colours):
        a0, a1 = math.radians(i * 60 - 90), math.radians(i * 60 - 30)
        x0, y0 = 48 + 32 * math.cos(a0), 48 + 32 * math.sin(a0)
        x1, y1 = 48 + 32 * math.cos(a1), 48 + 32 * math.sin(a1)
        out.append(path(f"M48 48 L{x0:.1f} {y0:.1f} A32 32 0 0 1 {x1:.1f} {y1:.1f} Z", c, sw=2.5))
    out += [circle(48, 48, 9, GOLD), poly([(40, 4), (56, 4), (48, 18)], ROOF)]
    return out


def briefcase():
    return [
        path("M36 26 v-8 a4 4 0 0 1 4 -4 h16 a4 4 0 0 1 4 4 v8", "none", stroke=OUT, sw=7),
        rect(12, 26, 72, 54, WOOD_DK, rx=8),
        rect(12, 26, 72, 20, WOOD, rx=8),
        rect(42, 40, 12, 12, GOLD, rx=2, stroke=OUT, sw=3),
    ]


def portal():
    return [
        circle(48, 48, 38, VIOLET),
        path("M48 20 a28 28 0 1 1 -26 34", "none", stroke=WHITE, sw=6),
        path("M48 32 a16 16 0 1 1 -14 22", "none", stroke="#E6D2F6", sw=5),
        circle(48, 50, 5, WHITE, stroke=None),
    ]


def arrow(direction):
    pts = [(22, 48), (52, 18), (52, 34), (76, 34), (76, 62), (52, 62), (52, 78)]
    shape = poly(pts, WHITE, sw=5)
    if direction == "right":
        return [group([shape], transform="translate(96 0) scale(-1 1)")]
    if direction == "up":
        return [group([shape], transform="rotate(90 48 48)")]
    return [shape]


def rocket():
    return [
        path("M48 8 c18 12 22 34 16 54 h-32 c-6 -20 -2 -42 16 -54 z", CREAM),
        path("M32 50 l-12 16 v10 l14 -8 z", ROOF),
        path("M64 50 l12 16 v10 l-14 -8 z", ROOF),
        circle(48, 34, 8, BLUE),
        path("M38 64 h20 l-4 14 h-12 z", GOLD),
        path("M42 78 l6 12 l6 -12 z", ROOF, stroke=None),
    ]
