"""The sprites every window shares, written into assets/Atlas/Window: the cream panel, its
inset, the title ribbon, the wide buttons (with their pressed-off look), the ad and
diamond marks that sit on a button, the glow behind a reward, a check mark and a lock."""
from tools import output
from tools.svgkit.ui import OUT, svg, rect, circle, ellipse, path, poly, line, polyline, group
from tools.mainuiart import icons as I


# face, rim of the wide buttons
BUTTONS = {
    "green": ("#6CC24A", "#4E9A32"), "blue": ("#58C3FF", "#3A9BD8"), "violet": ("#B57EDC", "#8E5BB8"),
    "gold": ("#FFC93C", "#E59E1E"), "red": ("#E2674A", "#C4493A"), "off": ("#C9C3BB", "#A39C93"),
}


def write(name, text):
    """Into the Window atlas."""
    output.sprite("Window/" + name, text)


def panel():
    """Sliced with a border of 64 on every side."""
    s = 200
    return svg(s, s, [
        rect(6, 14, s - 12, s - 20, "#3B2620", rx=52, stroke=None, opacity=0.22),
        rect(6, 6, s - 12, s - 18, "#FFF1D6", rx=52, sw=6),
        rect(18, 18, s - 36, s - 44, "none", rx=42, stroke="#F6D7A7", sw=5),
    ])


def inset():
    """Sliced with a border of 40."""
    s = 120
    return svg(s, s, [
        rect(4, 4, s - 8, s - 8, "#F6D7A7", rx=30, stroke="#EBC48E", sw=5),
        rect(10, 12, s - 20, 10, "#E9C08A", rx=5, stroke=None, opacity=0.6),
    ])


def ribbon():
    """The title ribbon: sliced left and right (border 110), its middle stretches."""
    w, h = 640, 150
    tail = "#C4493A"
    return svg(w, h, [
        poly([(4, 60), (110, 60), (110, 138), (4, 138), (40, 99)], tail),
        poly([(w - 4, 60), (w - 110, 60), (w - 110, 138), (w - 4, 138), (w - 40, 99)], tail),
        poly([(70, 118), (110, 138), (110, 118)], "#8E3A2E"),
        poly([(w - 70, 118), (w - 110, 138), (w - 110, 118)], "#8E3A2E"),
        rect(70, 12, w - 140, 106, "#E8483B", rx=18, sw=5),
        rect(86, 22, w - 172, 20, "#FFFFFF", rx=10, stroke=None, opacity=0.22),
    ])


def wide_button(face, rim):
    """Sliced with a border of 56 left and right and 0 top and bottom."""
    w, h = 360, 140
    return svg(w, h, [
        rect(4, 10, w - 8, h - 14, rim, rx=44),
        rect(8, 6, w - 16, h - 26, face, rx=40, stroke=None),
        rect(30, 14, w - 60, 26, "#FFFFFF", rx=13, stroke=None, opacity=0.28),
        rect(4, 4, w - 8, h - 8, "none", rx=44),
    ])


def ad_mark():
    """A little screen with a play sign: the button shows an ad first."""
    return svg(96, 96, [
        rect(8, 18, 80, 58, "#3B2620", rx=12),
        rect(16, 26, 64, 42, "#58C3FF", rx=6, stroke=None),
        poly([(40, 34), (40, 60), (62, 47)], "#FFFFFF", sw=3),
        rect(34, 78, 28, 8, "#3B2620", rx=3, stroke=None),
    ])


def glow():
    rays = []
    for i in range(12):
        rays.append(group([poly([(200, 200), (186, 10), (214, 10)], "#FFF3B0", stroke=None)],
                          transform=f"rotate({i * 30} 200 200)"))
    return svg(400, 400, [group(rays, opacity=0.55), circle(200, 200, 120, "#FFF3B0", stroke=None, opacity=0.5),
                          circle(200, 200, 80, "#FFFFFF", stroke=None, opacity=0.45)])


def check():
    return svg(96, 96, [circle(48, 48, 40, "#6CC24A"), polyline([(28, 50), (42, 64), (68, 34)], color="#FFFFFF", sw=10),
                        polyline([(28, 50), (42, 64), (68, 34)], color=OUT, sw=3)])


def lock():
    return svg(96, 96, [
        path("M30 44 v-12 a18 18 0 0 1 36 0 v12", "none", stroke=OUT, sw=12),
        path("M30 44 v-12 a18 18 0 0 1 36 0 v12", "none", stroke="#B9B2A8", sw=6),
        rect(20, 42, 56, 42, "#FFC93C", rx=8), rect(44, 54, 8, 18, OUT, rx=4, stroke=None),
    ])


def arrow_next():
    """The arrow between two stages."""
    return svg(96, 96, [poly([(14, 36), (52, 36), (52, 18), (84, 48), (52, 78), (52, 60), (14, 60)], "#6CC24A")])


def generate():
    sprites = {
        "panel": panel(), "inset": inset(), "ribbon": ribbon(), "ad": ad_mark(), "glow": glow(),
        "check": check(), "lock": lock(), "arrow_next": arrow_next(),
        "diamond": svg(96, 96, I.diamond()),
    }
    for colour, (face, rim) in BUTTONS.items():
        sprites[f"btn_{colour}"] = wide_button(face, rim)
    for name, text in sprites.items():
        write(name, text)
