"""Templates of the research window (two tabs, each a scrolling list of research rows),
the CEO window (a card per CEO and the hire button) and the CEO upgrade window, built
with the shared window kit. Sprites: tools/windowart/research_art.py."""
from tools.windowart.kit import (BTN, at, close_button, dark_text, img, label, obj, panel, picture,
                                 sliced, text, title_ribbon, window, write)

COIN, DIAMOND, AD = "UI/coin_02", "Window/diamond", "Window/ad"
ROW_H = 250
CEO_CARD_H, CEO_SKILLS_H = 590, 270


def small_button(name, colour, caption, size, pos, mark, caption_name, caption_size=36, cover=False, anchor="center"):
    """A button with a mark left of its caption; with a cover, the grey "unactive" face
    (shown while the button cannot pay) lies under the mark and caption, so the price
    stays legible."""
    kids = []
    if cover:
        kids.append(obj("unactive", at("stretch"), [sliced("Window/btn_off", [56, 0, 56, 0], False)], active=False))
    m = int(size[1] * 0.56)
    kids.append(picture("mark", mark, m, (m // 2 + 20, 4), anchor="left"))
    kids.append(obj(caption_name, at("stretch", (-(m + 34), 0), ((m + 14) // 2, 4)), [text(caption, caption_size)]))
    return obj(name, at(anchor, size, pos), [sliced(f"Window/btn_{colour}", [56, 0, 56, 0]), BTN], kids)


# ------------------------------------------------------------------ research window

def research_row(mark):
    bg = obj("BG", at("stretch"), [sliced("Window/row", 44)], [
        obj("over", at("stretch"), [sliced("Window/row_max", 44, False)], [
            obj("tag", at("right", (220, 96), (-130, 0)), [sliced("Window/max_badge", [36, 0, 36, 0], False)],
                [label("Text", "MAX", 44, at("stretch", (0, 0), (0, 4)))]),
        ], active=False),
        obj("icon", at("left", (150, 150), (105, 20)), [img("UI/research_price", False, preserveAspect=True)]),
        label("txtLv", "LV 0", 32, at("bottomLeft", (180, 46), (105, 34)), dark=True),
        label("txtName", "Research", 40, at("topLeft", (440, 56), (410, -42)), dark=True, alignment="MiddleLeft"),
        label("txtDesc", "", 32, at("topLeft", (440, 84), (410, -114)), dark=True, alignment="UpperLeft",
              wrap=True),
        obj("fillBg", at("bottomLeft", (440, 50), (410, 46)), [sliced("Window/research_bar_bg", [22, 0, 22, 0], False)], [
            obj("fill", at("stretch", (-8, -8)), [img("Window/research_bar_fill", False, imageType="Filled",
                                                      fillMethod="Horizontal", fillAmount=0)]),
            label("Text", "", 32, at("stretch", (0, 0), (0, 2))),
        ]),
        obj("Btns", at("right", (230, ROW_H), (-135, 0)), None, [
            small_button("btnAds", "violet", "level+1", (226, 100), (0, 58), AD, "Text", 32),
            small_button("btnUpgrade", "green", "0", (226, 110), (0, -52), mark, "txtCount", 38, cover=True),
        ]),
    ])
    # The cover hides the row whole (a veil let its text show through, under the cover's
    # own) and names the research and the world it opens in.
    lock = obj("unactive", at("stretch"), [sliced("Window/row_closed", 44)], [
        picture("lock", "Window/lock", 120, (105, 10), anchor="left"),
        label("txtName", "Research", 40, at("topLeft", (620, 60), (500, -72)), alignment="MiddleLeft"),
        label("Text", "Opens in a later world", 36, at("topLeft", (620, 56), (500, -160)), color="#FFE7A8FF",
              alignment="MiddleLeft"),
    ], active=False)
    return obj("upgrade", at("topStretch", (-40, ROW_H), pivot=[0.5, 1]), None, [bg, lock], active=False)


def tab_button(name, caption, mark, x):
    return obj(name, at("top", (400, 120), (x, -150)), [sliced("Window/tab_off", [60, 0, 60, 0]), BTN], [
        picture("mark", mark, 64, (60, 0), anchor="left"),
        obj("Text", at("stretch", (-110, 0), (36, 0)), [dark_text(caption, 44)]),
    ])


def research_tab(name, caption, mark, x):
    chosen = obj("chosen", at("top", (420, 136), (x, -142)), [sliced("Window/tab_on", [60, 0, 60, 0], False)], [
        picture("mark", mark, 70, (62, 0), anchor="left"),
        obj("Text", at("stretch", (-116, 0), (40, 2)), [text(caption, 46)]),
    ])
    lst = obj("panel", at("stretch", (-60, -240), (0, -92)), [
        sliced("Window/inset", 40), {"type": "Mask", "showMaskGraphic": True},
        {"type": "ScrollRect", "content": "upgrades"},
        {"type": "RecyclingList", "item": "upgrade", "spacing": 16, "paddingTop": 20, "paddingBottom": 20},
    ], [obj("upgrades", at("topStretch", (0, 0), pivot=[0.5, 1]), None, [research_row(mark)])])
    return obj(name, at("stretch"), None, [chosen, lst])


def upgrade_window():
    return window("UpgradeWindow", [panel((1000, 1620), [
        title_ribbon("RESEARCH"),
        close_button(),
        tab_button("btnCommon", "COMMON", COIN, -210),
        tab_button("btnEpic", "EPIC", DIAMOND, 210),
        research_tab("Common", "COMMON", COIN, -210),
        research_tab("Epic", "EPIC", DIAMOND, 210),
    ], pos=(0, -80))])


# ------------------------------------------------------------------ CEO windows

def ceo_card():
    bg = obj("BG", at("stretch"), [sliced("Window/row", 44)], [
        obj("icon", at("top", (140, 140), (0, -88)), [img("UI/ceo_01", preserveAspect=True), BTN]),
        obj("Text", at("topLeft", (110, 48), (66, -34)), [sliced("Window/max_badge", [36, 0, 36, 0], False),
                                                          text("Lv 0", 32, shadowOffset=[0, -2])]),
        label("Text (1)", "CEO", 32, at("top", (274, 46), (0, -182)), dark=True),
        label("Text (2)", "", 32, at("top", (274, CEO_SKILLS_H), (0, -210 - CEO_SKILLS_H // 2)), dark=True,
              wrap=True, alignment="UpperCenter"),
        small_button("btnCollect", "green", "0", (240, 84), (0, 54), DIAMOND, "txtCount", 34, anchor="bottom"),
    ])
    # A CEO not yet hired shows who it is and what it would do, readable as any card: a
    # lock on the portrait and a faint shade say it is still to hire (a dark veil dimmed the
    # very texts it was meant to show). The cover keeps taking the card's taps.
    lock = obj("unactive", at("stretch"), [img("Window/row_closed", imageType="Sliced", border=[44] * 4, color="#FFFFFF30")], [
        picture("lock", "Window/lock", 84, (52, -136), anchor="top"),
        label("Text", "Hire to meet", 32, at("bottom", (260, 50), (0, 54)), dark=True),
    ], active=False)
    return obj("CEO", at("topLeft", (282, CEO_CARD_H)), None, [bg, lock], active=False)


def ceo_window():
    grid = {"type": "GridLayoutGroup", "cellSize": [282, CEO_CARD_H], "spacing": [12, 12], "padding": [0, 0, 16, 0],
            "constraint": "FixedColumnCount", "constraintCount": 3, "childAlignment": "UpperCenter"}
    cards = obj("CEOBG", at("stretch", (-80, -340), (0, 40)), [
        sliced("Window/inset", 40), {"type": "Mask", "showMaskGraphic": True}, {"type": "ScrollRect", "content": "CEOS"},
    ], [obj("CEOS", at("topStretch", (0, 0), pivot=[0.5, 1]), [grid], [ceo_card()])])
    hire = obj("hire", at("bottom", (920, 200), (0, 115)), None, [
        label("Text", "HIRE A CEO", 34, at("left", (300, 60), (170, 0)), dark=True),
        small_button("btnHire", "gold", "Free", (480, 140), (120, 0), DIAMOND, "txtCount", 50),
    ])
    return window("CEOWindow", [panel((1000, 1640), [title_ribbon("CEOs"), close_button(), cards, hire],
                                      pos=(0, -80))])


def ceo_upgrade_window():
    return window("CEOUpgradeWindow", [panel((900, 1060), [
        title_ribbon("CEO", width=720),
        close_button(),
        obj("glow", at("top", (420, 420), (0, -260)), [img("Window/glow", False)]),
        obj("icon", at("top", (300, 300), (0, -260)), [img("UI/ceo_01", False, preserveAspect=True)]),
        label("Text (1)", "", 36, at("top", (780, 100), (0, -480)), dark=True, wrap=True),
        obj("skills", at("top", (780, 220), (0, -650)), [sliced("Window/inset", 40, False)]),
        label("Text (2)", "", 36, at("top", (740, 200), (0, -650)), dark=True, wrap=True),
        label("txtLevel", "", 38, at("top", (780, 56), (0, -805)), dark=True),
        small_button("btnHire", "green", "0", (480, 150), (0, 115), DIAMOND, "txtCount", 54, anchor="bottom"),
    ], pos=(0, -60))])


def generate():
    write(upgrade_window())
    write(ceo_window())
    write(ceo_upgrade_window())
