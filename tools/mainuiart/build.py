"""Writes the main screen's sprites into assets/Atlas/Main and assets/Atlas/UI."""
from tools import output
from tools.svgkit.ui import OUT, svg, rect, circle, ellipse, path, poly, line, group
from . import icons as I


def write(pack, name, text):
    output.sprite(f"{pack}/{name}", text)


def icon_at(shapes, x, y, size):
    k = size / 96
    return group(shapes, transform=f"translate({x:g} {y:g}) scale({k:g})")


# ---------------------------------------------------------------- buttons and panels

ROUND = {  # face, rim
    "blue": ("#58C3FF", "#3A9BD8"), "teal": ("#3FB8AF", "#2E8F88"), "violet": ("#B57EDC", "#8E5BB8"),
    "red": ("#E2674A", "#C4493A"), "green": ("#6CC24A", "#4E9A32"), "gold": ("#FFC93C", "#E59E1E"),
    "off": ("#C9C3BB", "#A39C93"),
}


def round_button(face, rim, size=128):
    c, r = size / 2, size / 2 - 4
    return svg(size, size, [
        circle(c, c + 3, r - 3, rim),
        circle(c, c - 2, r - 7, face, stroke=None),
        ellipse(c, c - r * 0.45, r * 0.55, r * 0.22, "#FFFFFF", stroke=None, opacity=0.3),
        circle(c, c, r, "none"),
    ])


def off_cover(size=128):
    """The dimmed face laid over a round button that leads nowhere at the moment."""
    c, r = size / 2, size / 2 - 4
    return svg(size, size, [circle(c, c, r, "#8A847C", stroke=None, opacity=0.62)])


def rounded_button(w, h, face, rim, rx):
    return svg(w, h, [
        rect(4, 4, w - 8, h - 8, rim, rx=rx),
        rect(8, 6, w - 16, h - 20, face, rx=rx - 4, stroke=None),
        rect(24, 12, w - 48, (h - 20) * 0.28, "#FFFFFF", rx=(h - 20) * 0.14, stroke=None, opacity=0.28),
        rect(4, 4, w - 8, h - 8, "none", rx=rx),
    ])


def dark_pill(w, h, opacity=0.84):
    rx = h / 2
    return svg(w, h, [
        f'<rect x="3" y="3" width="{w - 6:g}" height="{h - 6:g}" rx="{rx - 3:g}" fill="#3B2620" fill-opacity="{opacity:g}" '
        f'stroke="#FFF1D6" stroke-opacity="0.55" stroke-width="4"/>',
    ])


def plus_button():
    s = 84
    return svg(s, s, [
        circle(42, 44, 36, "#4E9A32"), circle(42, 40, 32, "#6CC24A", stroke=None), circle(42, 42, 36, "none"),
        path("M35 20 h14 v15 h15 v14 h-15 v15 h-14 v-15 h-15 v-14 h15 z", "#FFFFFF", sw=3.5),
    ])


def close_button():
    s = 104
    cross = path("M44 24 h16 v20 h20 v16 h-20 v20 h-16 v-20 h-20 v-16 h20 z", "#FFFFFF", sw=3.5)
    return svg(s, s, [
        circle(52, 55, 46, "#C4493A"), circle(52, 50, 42, "#E8483B", stroke=None), circle(52, 52, 46, "none"),
        group([cross], transform="rotate(45 52 52)"),
    ])


def badge():
    return svg(64, 64, [circle(32, 32, 27, "#E8483B", stroke="#FFFFFF", sw=5), circle(32, 32, 30, "none", sw=3)])


def ceo_frame():
    return svg(120, 120, [circle(60, 60, 55, "#FFF1D6"), circle(60, 60, 47, "#F6D7A7", stroke="#E59E1E", sw=4)])


def bottom_bar():
    w, h = 1080, 250
    return svg(w, h, [
        path(f"M0 {h} V60 Q0 24 40 24 H{w - 40} Q{w} 24 {w} 60 V{h} Z", "#3B2620", stroke=None, opacity=0.18),
        path(f"M0 {h} V52 Q0 14 42 14 H{w - 42} Q{w} 14 {w} 52 V{h} Z", "#FFF1D6", stroke=OUT, sw=5),
        path(f"M0 {h} V150 H{w} V{h} Z", "#F6D7A7", stroke=None),
        line(0, 150, w, 150, color="#EBC48E", sw=5),
    ])


def msg_panel():
    w, h = 820, 170
    return svg(w, h, [
        f'<rect x="4" y="4" width="{w - 8}" height="{h - 8}" rx="44" fill="#3B2620" fill-opacity="0.88" '
        f'stroke="#FFF1D6" stroke-opacity="0.7" stroke-width="5"/>',
    ])


def fly_bonus(shapes, ring):
    w, h = 220, 180
    wing = "M0 0 C-30 -26 -78 -20 -92 -4 C-74 -2 -70 8 -84 14 C-62 18 -54 26 -66 34 C-40 36 -16 24 0 12 Z"
    return svg(w, h, [
        group([path(wing, "#FFFFFF")], transform="translate(82 86)"),
        group([path(wing, "#FFFFFF")], transform="translate(138 86) scale(-1 1)"),
        circle(110, 92, 62, ring),
        circle(110, 92, 50, "#FFF1D6", stroke=OUT, sw=3),
        icon_at(shapes, 110 - 40, 92 - 40, 80),
    ])


# ---------------------------------------------------------------- CEO portraits

SKIN = ["#F6D2B0", "#E8B48A", "#C68A5E", "#9A6440", "#F1C6A0"]
HAIR = ["#4A2C2A", "#8E5530", "#E59E1E", "#C4493A", "#B9B2A8", "#2F2A36"]


def ceo_portrait(index):
    bg = ["#58C3FF", "#3FB8AF", "#B57EDC", "#8CC152", "#E2674A", "#FFC93C", "#58C3FF", "#E59E1E", "#B57EDC"][index - 1]
    skin = SKIN[(index * 3) % len(SKIN)]
    hair = HAIR[(index * 5) % len(HAIR)]
    suit = ["#3B4A6B", "#4A2C2A", "#2E5E5A", "#5B3A6E", "#3B4A6B", "#8E5530", "#2F2A36", "#4A2C2A", "#2E5E5A"][index - 1]
    tie = ["#E8483B", "#FFC93C", "#58C3FF", "#6CC24A", "#E2674A", "#B57EDC", "#FFC93C", "#E8483B", "#FFC93C"][index - 1]
    style = index % 5
    out = [circle(64, 64, 60, bg)]
    # The shoulders end on the round frame (the renderer knows no clipping paths).
    body = [
        path("M26.2 108 C32 95 46 88 64 88 C82 88 96 95 101.8 108 A58 58 0 0 1 26.2 108 Z", suit),
        path("M50 89 L64 112 L78 89 Z", "#FFFFFF", sw=3),
        path("M60 94 L64 92 L68 94 L66 100 L69 112 L64 118 L59 112 L62 100 Z", tie, sw=2.5),
        rect(56, 74, 16, 16, skin, rx=4),
    ]
    head = []
    if style == 2:  # long hair behind the head
        head.append(path("M30 60 C30 24 98 24 98 60 L100 92 C86 96 42 96 28 92 Z", hair))
    head.append(ellipse(64, 56, 28, 31, skin))
    head += [ellipse(36, 58, 5, 8, skin), ellipse(92, 58, 5, 8, skin)]
    if style == 0:  # short side part
        head.append(path("M36 50 C34 26 92 22 93 48 C86 40 70 36 58 40 C52 44 44 46 36 50 Z", hair))
    elif style == 1:  # bald with side hair
        head += [path("M36 54 C36 44 40 40 44 40 L42 60 Z", hair), path("M92 54 C92 44 88 40 84 40 L86 60 Z", hair)]
    elif style == 2:
        head.append(path("M36 52 C36 28 92 28 92 52 C80 42 50 42 36 52 Z", hair))
    elif style == 3:  # curls
        for x, y in ((40, 40), (50, 31), (64, 28), (78, 31), (88, 40), (44, 50), (84, 50)):
            head.append(circle(x, y, 9, hair, sw=3))
    else:  # bun
        head += [circle(64, 20, 11, hair), path("M36 50 C34 26 94 26 92 50 C80 38 48 38 36 50 Z", hair)]
    eyes_y = 58
    head += [circle(53, eyes_y, 3.5, OUT, stroke=None), circle(75, eyes_y, 3.5, OUT, stroke=None),
             path("M54 71 Q64 79 74 71", "none", sw=3.5),
             ellipse(47, 67, 5, 3, "#E8483B", stroke=None, opacity=0.3),
             ellipse(81, 67, 5, 3, "#E8483B", stroke=None, opacity=0.3)]
    if index in (3, 7, 9):  # glasses
        head += [circle(53, eyes_y, 8, "none", sw=3), circle(75, eyes_y, 8, "none", sw=3), line(61, eyes_y, 67, eyes_y, sw=3)]
    if index in (1, 9):  # moustache
        head.append(path("M52 68 Q58 63 64 67 Q70 63 76 68 Q70 71 64 69 Q58 71 52 68 Z", hair, sw=2.5))
    if index == 8:  # top hat of the richest CEO
        head += [rect(40, 24, 48, 8, "#2F2A36", rx=3), rect(48, 2, 32, 24, "#2F2A36", rx=3),
                 rect(48, 18, 32, 5, "#FFC93C", stroke=None)]
    return svg(128, 128, [out[0]] + body + head + [circle(64, 64, 60, "none")])


# ---------------------------------------------------------------- all of them

def generate():
    ui = {
        "coin_02": svg(96, 96, I.coin()),
        "diamond_11": svg(96, 96, I.diamond()),
        "energy": svg(96, 96, I.bolt()),
        "Bonus_5B": svg(96, 96, I.magnet()),
        "coin_34": svg(96, 96, I.coin_pile()),
        "tip!03": svg(96, 96, I.tip_bubble()),
        "iconNews": svg(96, 96, I.newspaper()),
        "chest_16": svg(96, 96, I.gift_box()),
        "Upgrade_Treasure": svg(96, 96, I.chest()),
    }
    for i in range(1, 10):
        ui[f"ceo_{i:02d}"] = ceo_portrait(i)
    for name, text in ui.items():
        write("UI", name, text)

    main_pack = {
        "pill": dark_pill(240, 84),
        "timer_pill": dark_pill(240, 76, 0.78),
        "btn_add": plus_button(),
        "btn_close": close_button(),
        "badge": badge(),
        "ceo_frame": ceo_frame(),
        "bottom_bar": bottom_bar(),
        "msg_panel": msg_panel(),
        "btn_round_off": off_cover(),
        "btn_collect": rounded_button(320, 150, "#6CC24A", "#4E9A32", 44),
        "btn_collect_off": rounded_button(320, 150, "#C9C3BB", "#A39C93", 44),
        "btn_newfloor": rounded_button(360, 110, "#FFC93C", "#E59E1E", 46),
        "icon_mission": svg(96, 96, I.clipboard()),
        "icon_achievement": svg(96, 96, I.trophy()),
        "icon_research": svg(96, 96, I.flask()),
        "icon_shop": svg(96, 96, I.shop()),
        "icon_spin": svg(96, 96, I.wheel()),
        "icon_ceo": svg(96, 96, I.briefcase()),
        "icon_portal": svg(96, 96, I.portal()),
        "icon_boost": svg(96, 96, I.rocket()),
        "arrow_left": svg(96, 96, I.arrow("left")),
        "arrow_right": svg(96, 96, I.arrow("right")),
        "arrow_up": svg(96, 96, I.arrow("up")),
        "fly_cash": fly_bonus(I.coin(), "#FFC93C"),
        "fly_boost": fly_bonus(I.bolt(), "#E2674A"),
        "fly_auto": fly_bonus(I.magnet(), "#3FB8AF"),
    }
    for colour, (face, rim) in ROUND.items():
        if colour != "off":
            main_pack[f"btn_round_{colour}"] = round_button(face, rim)
    for name, text in main_pack.items():
        write("Main", name, text)
