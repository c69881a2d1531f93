"""The sprites of the mission, achievement, shop and spin windows: the prize wheel (its
rim and slot wedges, the hub and the pointer), the cards of the mission
and achievement rows with their progress bar, the shop cards, the time warp's hourglass
and the boost badges the boost table names (UI atlas "boost_x2" … "boost_x1000")."""
import math

from tools import output
from tools.svgkit.ui import OUT, svg, rect, circle, ellipse, path, poly, group
from tools.mainuiart import icons as I

WINDOW, UI = "Window", "UI"  # the atlases they go into

WHEEL = 760       # diameter of the wheel sprites
SLOTS = 8         # wedges of the wheel (one per row of the spin table)


def write(pack, name, text):
    output.sprite(f"{pack}/{name}", text)


def wheel():
    """The wheel: a wooden rim with bulbs around its slots, one wedge per slot in two
    alternating colours, the first slot at the top and the next ones clockwise (the slot
    objects turn the same way)."""
    c, r = WHEEL / 2, WHEEL / 2 - 8
    inner = r - 44
    half = math.pi / SLOTS
    body = [circle(c, c + 10, r, "#3B2620", stroke=None, opacity=0.25), circle(c, c, r, I.WOOD_DK, sw=6)]
    for i in range(SLOTS):
        mid = 2 * half * i
        a0, a1 = mid - half, mid + half
        x0, y0 = c + inner * math.sin(a0), c - inner * math.cos(a0)
        x1, y1 = c + inner * math.sin(a1), c - inner * math.cos(a1)
        fill = "#FFB547" if i % 2 == 0 else "#58C3FF"
        body.append(path(f"M{c:g} {c:g} L{x0:.1f} {y0:.1f} A{inner:g} {inner:g} 0 0 1 {x1:.1f} {y1:.1f} Z", fill, sw=5))
    for i in range(16):
        a = math.radians(i * 360 / 16)
        x, y = c + (r - 22) * math.sin(a), c - (r - 22) * math.cos(a)
        body.append(circle(x, y, 11, I.GOLD_HI if i % 2 == 0 else "#FFFFFF", sw=3))
    return svg(WHEEL, WHEEL, body)


def hub():
    return svg(200, 200, [
        circle(100, 106, 70, "#3B2620", stroke=None, opacity=0.25),
        circle(100, 100, 70, I.GOLD, sw=6),
        circle(100, 100, 46, I.GOLD_SH, stroke=None),
        ellipse(100, 72, 34, 14, "#FFFFFF", stroke=None, opacity=0.4),
    ])


def pointer():
    """Points down at the slot at the top of the wheel."""
    return svg(160, 200, [
        path("M80 190 L22 70 A62 62 0 1 1 138 70 Z", I.RED, sw=6),
        circle(80, 64, 24, "#FFFFFF", sw=4),
        path("M40 50 A44 44 0 0 1 70 20", "none", stroke="#FFFFFF", sw=6),
    ])


def card(face="#FFFFFF", rim="#EBC48E"):
    """A row's card, sliced with a border of 40."""
    s = 120
    return svg(s, s, [
        rect(4, 10, s - 8, s - 12, "#3B2620", rx=30, stroke=None, opacity=0.18),
        rect(4, 4, s - 8, s - 12, face, rx=30, stroke=rim, sw=5),
    ])


def bar_bg():
    """The progress bar's trough, sliced with a border of 24 left and right."""
    return svg(120, 48, [rect(3, 3, 114, 42, "#6B3F2A", rx=21, sw=3, stroke=OUT),
                         rect(9, 8, 102, 10, "#000000", rx=5, stroke=None, opacity=0.2)])


def bar_fill():
    """The bar's fill, cut by the fill amount."""
    return svg(120, 48, [rect(2, 2, 116, 44, I.GREEN, rx=20, stroke=None),
                         rect(10, 8, 100, 12, "#FFFFFF", rx=6, stroke=None, opacity=0.35)])


def hourglass():
    return svg(160, 160, [
        circle(80, 86, 70, "#3B2620", stroke=None, opacity=0.2),
        circle(80, 80, 70, I.TEAL),
        ellipse(80, 44, 44, 18, "#FFFFFF", stroke=None, opacity=0.25),
        rect(44, 30, 72, 14, I.WOOD, rx=6),
        rect(44, 116, 72, 14, I.WOOD, rx=6),
        path("M52 44 h56 c0 22 -22 30 -22 36 c0 6 22 14 22 36 h-56 c0 -22 22 -30 22 -36 c0 -6 -22 -14 -22 -36 z",
             "#E6F7FF"),
        path("M60 50 h40 c-4 12 -16 18 -20 24 c-4 -6 -16 -12 -20 -24 z", I.GOLD, stroke=None),
        path("M58 112 c4 -12 16 -16 22 -22 c6 6 18 10 22 22 z", I.GOLD, stroke=None),
    ])


# The boosts get warmer and richer with their multiple: a rocket on a disc, with more
# rings around it for the big ones.
BOOSTS = [
    ("boost_x2", I.GREEN, 0), ("boost_x4", I.TEAL, 0), ("boost_x5", I.BLUE, 0),
    ("boost_x10", I.VIOLET, 1), ("boost_x20", "#E46FB0", 1), ("boost_x50", "#F39C3D", 1),
    ("boost_x100", I.RED, 2), ("boost_x500", I.GOLD, 2), ("boost_x1000", "#3B2F6B", 3),
]


def boost_badge(colour, rings):
    body = [circle(80, 86, 70, "#3B2620", stroke=None, opacity=0.2), circle(80, 80, 70, colour)]
    for k in range(rings):
        body.append(circle(80, 80, 62 - k * 7, "none", stroke=I.GOLD_HI, sw=3))
    body += [ellipse(80, 40, 40, 14, "#FFFFFF", stroke=None, opacity=0.25),
             group(I.rocket(), transform="translate(26 24) scale(1.125)")]
    return svg(160, 160, body)


def generate():
    write(WINDOW, "wheel", wheel())
    write(WINDOW, "wheel_hub", hub())
    write(WINDOW, "wheel_pointer", pointer())
    write(WINDOW, "card", card())
    write(WINDOW, "bar_bg", bar_bg())
    write(WINDOW, "bar_fill", bar_fill())
    write(UI, "time_warp", hourglass())
    for name, colour, rings in BOOSTS:
        write(UI, name, boost_badge(colour, rings))
