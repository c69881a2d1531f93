"""Writes the templates of the mission, achievement, shop and spin windows
(assets/ui/Win_MissionWindow.json, Win_AchievementWindow.json, Win_ShopWindow.json,
Win_SpinWindow.json) with the shared window kit and the sprites of feature_sprites."""
from tools.windowart.kit import (BTN, at, close_button, dark_text, img, inset, label, obj, panel, picture,
                                 sliced, text, title_ribbon, window, write)

CARD = sliced("Window/card", 40)
OFF = "Window/btn_off"


def buy_button(name, colour, caption_name, caption, size, pos, anchor="center", mark="Window/diamond", cover=None):
    """A wide button whose caption is a figure beside a mark; an optional disabled cover
    sits over the face, under the mark and the figure."""
    kids = []
    if cover:
        kids.append(obj(cover, at("stretch"), [sliced(OFF, [56, 0, 56, 0], False)]))
    if mark:
        kids.append(picture("mark", mark, 76, (62, 6), anchor="left"))
        kids.append(obj(caption_name, at("stretch", (-120, 0), (40, 6)), [text(caption, 50)]))
    else:
        kids.append(obj(caption_name, at("stretch", (-40, 0), (0, 6)), [text(caption, 50)]))
    return obj(name, at(anchor, size, pos), [sliced(f"Window/btn_{colour}", [56, 0, 56, 0]), BTN], kids)


def progress_bar(width, with_text=False):
    kids = [obj("fill", at("stretch", (-12, -12)),
                [img("Window/bar_fill", False, imageType="Filled", fillMethod="Horizontal", fillAmount=0.5)])]
    if with_text:
        kids.append(obj("Text", at("stretch"), [text("0/0", 34)]))
    return kids


def mission_window():
    # A collected card slides by 750: the cards and their clipping frame are narrow enough
    # that it leaves the frame entirely, and comes back in from outside it.
    card = obj("mission", at("topLeft", (740, 280)), None, [
        obj("BG", at("stretch"), [CARD], [
            picture("icon", "Main/icon_mission", 110, (75, 20), anchor="left"),
            obj("Text", at("topLeft", (330, 150), (305, -90)),
                [dark_text("Build floor 2 in factory 1", 38, wrap=True, alignment="MiddleLeft")]),
            obj("fillBg", at("bottomLeft", (330, 52), (305, 58)), [sliced("Window/bar_bg", [24, 0, 24, 0], False)],
                progress_bar(330, with_text=True)),
            buy_button("btnCollect", "green", "txtCount", "5", (200, 120), (-115, 0), anchor="right",
                       cover="btnCollectUnactive"),
        ]),
    ], active=False)
    missions = obj("missions", at("center", (760, 940), (0, -50)),
                   [img(None, False, color="#00000000"), {"type": "Mask", "showMaskGraphic": False},
                    {"type": "GridLayoutGroup", "cellSize": [740, 280], "spacing": [0, 26],
                     "padding": [10, 10, 20, 0], "constraint": "FixedColumnCount", "constraintCount": 1}],
                   [card])
    bg = panel((860, 1100), [title_ribbon("MISSIONS"), close_button(), missions])
    return window("MissionWindow", [bg])


def achievement_window():
    row = obj("achievement", at("topStretch", (-30, 300), pivot=[0.5, 1]), None, [
        obj("BG", at("stretch"), [CARD], [
            obj("Top", at("topStretch", (-40, 70), (0, -44)), [sliced("Window/inset", 30, False)], [
                obj("txtReward", at("stretch", (-30, 0)), [dark_text("Reward: Toilet profit X1.5", 36)]),
            ]),
            picture("icon", "Main/icon_achievement", 120, (90, -30), anchor="left"),
            obj("txtDesc", at("topLeft", (410, 128), (375, -149)),
                [dark_text("Serve 200 customers at the Toilet", 36, alignment="MiddleLeft", wrap=True)]),
            obj("fillBg", at("bottomLeft", (400, 52), (370, 56)), [sliced("Window/bar_bg", [24, 0, 24, 0], False)],
                progress_bar(400, with_text=True)),
            picture("imgComplete", "Window/check", 120, (-130, -30), anchor="right"),
            obj("btnGet", at("right", (220, 120), (-135, -30)), [sliced("Window/btn_green", [56, 0, 56, 0]), BTN], [
                obj("unActive", at("stretch"), [sliced(OFF, [56, 0, 56, 0], False)]),
                obj("Text", at("stretch", (-30, 0), (0, 6)), [text("GET", 48)]),
            ]),
        ]),
    ], active=False)
    scroll = obj("Scroll", at("stretch", (-30, -30)),
                 [img(None, True, color="#00000000"), {"type": "Mask", "showMaskGraphic": False},
                  {"type": "ScrollRect", "content": "achievements", "movementType": "Elastic"},
                  {"type": "RecyclingList", "item": "achievement", "spacing": 22, "paddingTop": 12,
                   "paddingBottom": 12}],
                 [obj("achievements", at("topStretch", (0, 0), pivot=[0.5, 1]), None, [row])])
    bg = panel((980, 1440), [title_ribbon("ACHIEVEMENTS", 760), close_button(),
                             inset("achievementBg", (900, 1220), (0, -60), [scroll])], pos=(0, -40))
    complete = obj("Complete", at("stretch"), [img(None, True, color="#000000A0")], [
        panel((820, 640), [picture("glow", "Window/glow", 360, (0, 120)),
                           picture("trophy", "Main/icon_achievement", 200, (0, 120)),
                           title_ribbon("WELL DONE!", 620)], name="card"),
        obj("txtTip", at("center", (720, 120), (0, -90)), [dark_text("Reward: Toilet profit X1.5", 44, wrap=True)]),
        obj("btnOK", at("center", (340, 140), (0, -240)), [sliced("Window/btn_green", [56, 0, 56, 0]), BTN],
            [obj("Text", at("stretch", (-40, 0), (0, 6)), [text("OK", 56)])]),
    ], active=False)
    return window("AchievementWindow", [bg, complete])


ITEM_H = 470


def shop_item(icon):
    return obj("item", at("topLeft", (320, ITEM_H)), None, [
        obj("BG", at("stretch"), [CARD], [
            obj("txtCount", at("top", (290, 70), (0, -48)), [dark_text("0", 42)]),
            obj("bg", at("center", (230, 200), (0, 30)), [sliced("Window/inset", 40, False)], [
                obj("icon (1)", at("center", (140, 140), (0, 22)), [img(icon, False, preserveAspect=True)]),
                obj("txtMul", at("bottom", (220, 50), (0, 4)), [dark_text("", 38)]),
            ]),
            buy_button("btnBuy", "green", "txtCount", "0", (270, 100), (0, 64), anchor="bottom"),
        ]),
    ], active=False)


def shop_group(name, title, icon, rows):
    plane_height = rows * (ITEM_H + 24)
    return obj(name, at("topStretch", (0, 120 + plane_height), pivot=[0.5, 1]), None, [
        obj("title", at("topStretch", (-200, 110), (0, -10), pivot=[0.5, 1]),
            [sliced("Window/ribbon", [110, 0, 110, 0], False)],
            [obj("Text", at("stretch", (-220, 0), (0, 8)), [text(title, 50)])]),
        obj("plane", at("topStretch", (0, plane_height), (0, -130), pivot=[0.5, 1]),
            [{"type": "GridLayoutGroup", "cellSize": [320, ITEM_H], "spacing": [24, 24],
              "constraint": "FixedColumnCount", "constraintCount": 3, "childAlignment": "UpperCenter"}],
            [shop_item(icon)]),
    ])


def diamond_sources():
    """Where the diamonds the cards cost come from, with a way to each: a card two cells
    wide, placed by the window in the free cells after the time warps (or below the
    boosts when there are none)."""
    def source(name, icon, caption, y):
        return obj(name, at("top", (560, 100), (0, y)), [sliced("Window/btn_blue", [56, 0, 56, 0]), BTN], [
            picture("mark", icon, 72, (60, 4), anchor="left"),
            obj("Text", at("stretch", (-140, 0), (50, 4)), [text(caption, 38)]),
        ])
    return obj("Sources", at("top", (664, ITEM_H), pivot=[0.5, 1]), [CARD], [
        obj("txtTitle", at("top", (600, 60), (0, -44)), [dark_text("GET DIAMONDS", 44)]),
        obj("txtHint", at("top", (620, 84), (0, -114)),
            [dark_text("from missions, achievements and the spin", 32, wrap=True)]),
        source("btnMission", "Main/icon_mission", "Missions", -208),
        source("btnAchievement", "Main/icon_achievement", "Achievements", -304),
        source("btnSpin", "Main/icon_spin", "Spin", -400),
    ])


def shop_window():
    groups = obj("groups", at("topStretch", (0, 3000), pivot=[0.5, 1]), None, [
        shop_group("TimeWarp", "TIME WARP", "UI/time_warp", 2),
        shop_group("Boost", "BOOSTS", "UI/boost_x2", 4),
        diamond_sources(),
    ])
    scroll = obj("Scroll", at("stretch", (-20, -40), (0, -10)),
                 [img(None, True, color="#00000000"), {"type": "Mask", "showMaskGraphic": False},
                  {"type": "ScrollRect", "content": "groups", "movementType": "Elastic"}],
                 [groups])
    root_children = [scroll]
    # Below the top bar, whose close button this window borrows.
    t = window("ShopWindow", root_children, window_type="Normal", mask=False, anim="Alpha", anim_time=0.2)
    root = t["children"][0]
    root["rect"] = {"anchor": "stretch", "size": [0, -170], "pos": [0, -85]}
    root["components"] = [sliced("Window/panel", 64)]
    return t


def spin_window(slots=8):
    kids = []
    for i in range(slots):
        kids.append(obj(f"slot{i + 1}", at("stretch"), None, [
            obj("Image", at("center", (100, 100), (0, 262)), [img("UI/coin_02", False, preserveAspect=True)]),
            obj("Text", at("center", (170, 56), (0, 178)), [text("0", 36)]),
        ]))
    wheel = obj("spinBg", at("center", (760, 760), (0, 70)), [img("Window/wheel", False)], kids)
    bg = panel((1000, 1340), [
        title_ribbon("LUCKY SPIN", 700), close_button(),
        wheel,
        picture("hub", "Window/wheel_hub", 150, (0, 70)),
        obj("pointer", at("center", (120, 150), (0, 460)), [img("Window/wheel_pointer", False)]),
        obj("txtHint", at("bottom", (860, 70), (0, 220)), [dark_text("Watch an ad to spin the wheel!", 40)]),
        buy_button("btnHire", "violet", "Text", "SPIN", (440, 150), (0, 60), anchor="bottom", mark="Window/ad"),
    ])
    return window("SpinWindow", [bg])


def generate():
    for t in (mission_window(), achievement_window(), shop_window(), spin_window()):
        write(t)
