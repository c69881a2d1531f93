"""The research and CEO windows' own sprites: the research icons the research table names
(UI atlas: "research_*" for common research, "epic_*" for epic research), and in the
Window atlas the tab buttons (plain and chosen), the research row, its level bar, its
maximum-level frame and the cover of research not open yet."""
import math

from tools import output
from tools.svgkit.ui import svg, rect, circle, ellipse, path, poly, group
from tools.mainuiart import icons as I


def write(pack, name, text):
    output.sprite(f"{pack}/{name}", text)


def star(cx, cy, r, fill):
    pts = []
    for i in range(10):
        a = math.pi / 2 + i * math.pi / 5
        rr = r if i % 2 == 0 else r * 0.45
        pts.append((cx + rr * math.cos(a), cy - rr * math.sin(a)))
    return poly(pts, fill, sw=3)


def minus_badge():
    return [circle(74, 74, 18, I.RED, sw=3), rect(64, 71, 20, 6, I.WHITE, rx=3, stroke=None)]


def plus_badge():
    return [circle(74, 74, 18, I.GREEN, sw=3), rect(64, 71, 20, 6, I.WHITE, rx=3, stroke=None),
            rect(71, 64, 6, 20, I.WHITE, rx=3, stroke=None)]


def clock_badge():
    return [circle(74, 74, 18, I.WHITE, sw=3), path("M74 64 V74 H82", "none", sw=3)]


# What each research raises, drawn in the 96 x 96 icon box.
SHAPES = {
    "price": lambda: I.coin(),
    "revenue": lambda: I.coin_pile(),
    "conveyor": lambda: I.arrow("right") + [poly([(8, 40), (22, 40), (22, 56), (8, 56)], I.GOLD, sw=3)],
    "efficiency": lambda: I.bolt(),
    "cost": lambda: I.flask() + minus_badge(),
    "chest": lambda: I.chest() + clock_badge(),
    "autocollect": lambda: I.magnet() + clock_badge(),
    "boost": lambda: I.rocket() + clock_badge(),
    "freecash": lambda: I.gift_box() + plus_badge(),
}
COMMON = {"price": I.GREEN, "revenue": I.GOLD, "conveyor": I.BLUE, "efficiency": I.TEAL, "cost": I.BLUE,
          "chest": I.TEAL}
EPIC = ["price", "revenue", "conveyor", "efficiency", "autocollect", "boost", "cost", "chest", "freecash"]


def research_icon(shapes, colour, epic):
    body = [circle(80, 86, 70, "#3B2620", stroke=None, opacity=0.2)]
    if epic:  # a gold ring and a star: bought with diamonds, counts in every world
        body += [circle(80, 80, 72, I.GOLD, sw=4), circle(80, 80, 60, I.VIOLET)]
    else:
        body += [circle(80, 80, 70, colour)]
    body += [ellipse(80, 46, 42, 16, "#FFFFFF", stroke=None, opacity=0.25),
             group(shapes, transform="translate(30 30) scale(1.0417)")]
    if epic:
        body.append(star(132, 30, 22, I.GOLD))
    return svg(160, 160, body)


def tab(face, rim, chosen):
    """A tab button, sliced 60 left and right; the chosen one is taller and brighter."""
    w, h = 320, 120
    top = 4 if chosen else 16
    body = [rect(4, top, w - 8, h - top + 30, rim, rx=40),
            rect(10, top + 4, w - 20, h - top - 8 + 30, face, rx=34, stroke=None)]
    if chosen:
        body.append(rect(34, top + 10, w - 68, 20, "#FFFFFF", rx=10, stroke=None, opacity=0.3))
    body.append(rect(4, top, w - 8, h - top + 30, "none", rx=40))
    return svg(w, h, body)


def row():
    """A research row: sliced 44 on every side."""
    w, h = 240, 200
    return svg(w, h, [
        rect(6, 12, w - 12, h - 16, "#3B2620", rx=36, stroke=None, opacity=0.18),
        rect(6, 6, w - 12, h - 16, "#FFFAEE", rx=36, stroke="#EBC48E", sw=5),
    ])


def row_max():
    """The frame laid over a row at its highest level."""
    w, h = 240, 200
    return svg(w, h, [
        rect(6, 6, w - 12, h - 16, "#FFF3B0", rx=36, stroke=None, opacity=0.35),
        rect(6, 6, w - 12, h - 16, "none", rx=36, stroke=I.GOLD_SH, sw=10),
        rect(10, 10, w - 20, h - 24, "none", rx=32, stroke=I.GOLD, sw=4),
    ])


def row_closed():
    """The cover of a research row that opens in a later world: it hides the row whole."""
    w, h = 240, 200
    return svg(w, h, [rect(6, 6, w - 12, h - 16, "#4A3A34", rx=36, stroke=None)])


def bar_bg():
    """Sliced 22 left and right."""
    return svg(200, 48, [rect(3, 3, 194, 42, "#6B3F2A", rx=20, stroke=None, opacity=0.85)])


def bar_fill():
    return svg(200, 48, [rect(3, 3, 194, 42, I.GREEN, rx=20, stroke=I.GRASS_DK, sw=4),
                         rect(16, 9, 168, 10, "#FFFFFF", rx=5, stroke=None, opacity=0.35)])


def max_badge():
    """The gold tag behind the "MAX" label of a row at its highest level."""
    return svg(200, 90, [rect(4, 8, 192, 76, I.GOLD_SH, rx=30), rect(8, 4, 184, 68, I.GOLD, rx=28, stroke=None),
                         rect(24, 12, 152, 16, "#FFFFFF", rx=8, stroke=None, opacity=0.35),
                         rect(4, 4, 192, 80, "none", rx=30)])


def generate():
    for kind, colour in COMMON.items():
        write("UI", "research_" + kind, research_icon(SHAPES[kind](), colour, False))
    for kind in EPIC:
        write("UI", "epic_" + kind, research_icon(SHAPES[kind](), I.VIOLET, True))
    write("Window", "tab_on", tab("#FFC93C", "#E59E1E", True))
    write("Window", "tab_off", tab("#D9C6A6", "#B49A78", False))
    write("Window", "row", row())
    write("Window", "row_max", row_max())
    write("Window", "row_closed", row_closed())
    write("Window", "research_bar_bg", bar_bg())
    write("Window", "research_bar_fill", bar_fill())
    write("Window", "max_badge", max_badge())
