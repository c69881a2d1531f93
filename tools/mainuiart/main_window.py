"""Writes the main window's template, assets/ui/Win_MainWindow.json: the top panel, the
bottom panel and the flying bonus, laid out for a portrait 1080 x 1920 screen."""
from tools import output
from .guide import guide
from .tjson import dump

L = 5  # the interface layer


def obj(name, rect=None, components=None, children=None, active=True):
    o = {"name": name, "layer": L}
    if not active:
        o["active"] = False
    if rect:
        o["rect"] = rect
    if components:
        o["components"] = components
    if children:
        o["children"] = children
    return o


def img(sprite=None, raycast=None, **kw):
    c = {"type": "Image"}
    if sprite:
        c["sprite"] = sprite
    if raycast is not None:
        c["raycastTarget"] = raycast
    c.update(kw)
    return c


def text(t, size, **kw):
    c = {"type": "Text", "text": t, "font": "DejaVuSans-Bold", "fontSize": size, "color": "#FFFFFFFF",
         "shadowColor": "#2A1715C0", "shadowOffset": [0, -4], "alignment": "MiddleCenter", "wrap": False}
    c.update(kw)
    return c


BTN = {"type": "Button"}


def icon(sprite, size, pos=(0, 0), name="Icon"):
    return obj(name, {"anchor": "center", "size": [size, size], "pos": list(pos)}, [img(sprite, False)])


def off_cover():
    """Shown over a button that leads nowhere at the moment."""
    return obj("Off", {"anchor": "stretch"}, [img("Main/btn_round_off", False)], active=False)


def round_button(name, anchor, pos, face, icon_sprite, size=128, extra=None, dims=False):
    kids = [icon(icon_sprite, int(size * 0.66))] + (extra or [])
    if dims:
        kids.append(off_cover())
    return obj(name, {"anchor": anchor, "size": [size, size], "pos": list(pos)}, [img(face), BTN], kids)


def badge():
    return obj("tip", {"anchor": "topRight", "size": [60, 60], "pos": [-14, -14]}, [img("Main/badge", False)],
               [obj("Text", {"anchor": "stretch"}, [text("0", 32, shadowOffset=[0, -2])])], active=False)


def column(name, anchor, pos, width, cell, spacing, children, rows=0):
    grid = {"type": "GridLayoutGroup", "cellSize": cell, "spacing": [0, spacing], "constraint": "FixedColumnCount",
            "constraintCount": 1, "childAlignment": "UpperCenter"}
    return obj(name, {"anchor": anchor, "pivot": [0.5, 1], "size": [width, (cell[1] + spacing) * rows], "pos": pos},
               [grid], children)


def timer(name, sprite):
    return obj(name, {"size": [250, 76]}, [img("Main/timer_pill", False, imageType="Sliced", border=[38, 38, 38, 38])], [
        obj("Icon", {"anchor": "left", "size": [70, 70], "pos": [36, 2]}, [img(sprite, False)]),
        obj("Text", {"anchor": "stretch", "size": [-86, 0], "pos": [34, 2]}, [text("00:00", 40)]),
    ], active=False)


def top_panel():
    # Narrow, so that the floor labels beside it stay readable as the strip grows.
    ceo = column("CEO", "topLeft", [66, -176], 104, [100, 100], 10, [
        obj("Ceo00", {"size": [100, 100]}, None, [
            obj("BtnCeo", {"anchor": "stretch"}, [img("Main/btn_round_blue"), BTN], [icon("Main/icon_ceo", 64)])]),
        obj("Ceo00 (1)", {"size": [100, 100]}, None, [
            obj("BtnCeo", {"anchor": "stretch"}, [img("Main/ceo_frame"), BTN], [
                obj("Image", {"anchor": "stretch", "size": [-14, -14]}, [img("UI/ceo_01", False)])])], active=False),
    ], rows=1)
    tips = column("Tip", "topRight", [-80, -470], 124, [116, 116], 14, [
        obj("tip", {"size": [116, 116]}, None, [
            obj("BtnInformation", {"anchor": "stretch"}, [img("Main/btn_round_gold"), BTN], [
                obj("Image", {"anchor": "center", "size": [78, 78]}, [img("UI/tip!03", False)])])], active=False),
    ])
    timers = column("TimeProgress", "top", [0, -176], 250, [250, 76], 10,
                    [timer("AutoCollect", "UI/Bonus_5B"), timer("Boost", "UI/energy")])
    return obj("Top", {"anchor": "stretch"}, None, [
        round_button("btnMultiple", "topRight", (-80, -246), "Main/btn_round_red", "Main/icon_boost", extra=[
            obj("txtMultiple", {"anchor": "bottom", "size": [160, 52], "pos": [0, 4]}, [text("", 40)]),
            # What the shop's boosts have left, on the rocket's brow as the bonus timers show theirs.
            obj("Timer", {"anchor": "top", "size": [150, 44], "pos": [0, 22]},
                [img("Main/timer_pill", False, imageType="Sliced", border=[22, 22, 22, 22])],
                [obj("Text", {"anchor": "stretch"}, [text("00:00", 32, shadowOffset=[0, -2])])], active=False)]),
        round_button("btnSpin", "topRight", (-80, -390), "Main/btn_round_gold", "Main/icon_spin"),
        obj("btnNewFloor", {"anchor": "bottom", "size": [360, 110], "pos": [0, 420]}, [img("Main/btn_newfloor"), BTN], [
            obj("Icon", {"anchor": "left", "size": [70, 70], "pos": [56, 4]}, [img("Main/arrow_up", False)]),
            obj("Text", {"anchor": "stretch", "size": [-110, 0], "pos": [40, 4]}, [text("NEW FLOOR", 40)]),
        ], active=False),
        obj("LeftPanel", {"anchor": "stretch"}, None, [ceo, tips, timers]),
    ], active=False)


def bottom_panel():
    burst = obj("FX_box_ui", {"anchor": "center", "size": [10, 10], "pos": [-90, 0]}, [{
        "type": "ParticleEffect", "sprite": "UI/coin_02", "duration": 0.15, "bursts": [{"time": 0, "count": 16}],
        "lifetime": [0.55, 0.9], "speed": [600, 1000], "size": [44, 66], "direction": 90, "spread": 110,
        "gravity": [0, -2400], "endScale": 0.7, "fadeOut": True, "maxParticles": 40}])
    collect = obj("btnCollect", {"anchor": "bottom", "size": [300, 142], "pos": [0, 122]},
                  [img("Main/btn_collect"), BTN], [
        obj("Off", {"anchor": "stretch"}, [img("Main/btn_collect_off", False)], active=False),
        obj("Icon", {"anchor": "left", "size": [92, 92], "pos": [60, 6]}, [img("UI/coin_02", False)]),
        obj("txtGold", {"anchor": "stretch", "size": [-130, -56], "pos": [50, 18]}, [text("0", 54)]),
        obj("Caption", {"anchor": "bottom", "size": [180, 42], "pos": [50, 28]},
            [text("COLLECT", 32, shadowOffset=[0, -2])]),
        burst,
    ])
    return obj("Bottom", {"anchor": "bottomStretch", "pivot": [0.5, 0], "size": [0, 250]}, None, [
        obj("BG", {"anchor": "stretch"}, [img("Main/bottom_bar")]),
        round_button("btnMisson", "bottomLeft", (96, 118), "Main/btn_round_blue", "Main/icon_mission", extra=[badge()]),
        round_button("btnAchievement", "bottomLeft", (250, 118), "Main/btn_round_blue", "Main/icon_achievement",
                     extra=[badge()]),
        collect,
        round_button("btnUpgrade", "bottomRight", (-250, 118), "Main/btn_round_blue", "Main/icon_research"),
        round_button("btnShop", "bottomRight", (-96, 118), "Main/btn_round_blue", "Main/icon_shop"),
        round_button("btnPre", "bottomLeft", (76, 330), "Main/btn_round_teal", "Main/arrow_left", size=112, dims=True),
        round_button("btnNext", "bottomRight", (-76, 330), "Main/btn_round_teal", "Main/arrow_right", size=112,
                     dims=True),
        round_button("btnPortal", "bottomRight", (-76, 466), "Main/btn_round_violet", "Main/icon_portal", size=112),
    ])


FLY_REACH = 150  # interface units the bonus's tap target adds to its art, across


def fly_reward():
    sway = {"type": "Animator", "entry": "sway", "states": [{"name": "sway", "loop": True, "duration": 1.6, "curves": [
        {"property": "rotation", "ease": "inOutSine", "keys": [[0, [0, 0, -7]], [0.8, [0, 0, 7]], [1.6, [0, 0, -7]]]},
        {"property": "scale", "ease": "inOutSine",
         "keys": [[0, [1, 1, 1]], [0.4, [1.06, 1.06, 1]], [0.8, [1, 1, 1]], [1.2, [1.06, 1.06, 1]], [1.6, [1, 1, 1]]]},
    ]}]}
    # The tap target reaches well past the art, so a thumb or a mouse hits the bonus while it moves;
    # the reach gives way to any button it passes over, the art itself does not.
    return obj("FlyReward", {"anchor": "center", "size": [220, 180]}, None, [
        obj("Button", {"anchor": "stretch", "size": [FLY_REACH, FLY_REACH]},
            [img(None, color="#FFFFFF00", yieldsToControls=True), BTN], [
            obj("fly", {"anchor": "stretch", "size": [-FLY_REACH, -FLY_REACH]}, [sway], [
                obj("Bonus_1", {"anchor": "stretch"}, [img("Main/fly_auto")], active=False),
                obj("Bonus_2", {"anchor": "stretch"}, [img("Main/fly_boost")], active=False),
                obj("Bonus_3", {"anchor": "stretch"}, [img("Main/fly_cash")]),
            ]),
        ]),
    ])


def settings_button():
    # Above the previous-factory arrow, opposite the portal; shown from the very start,
    # so that sound can be switched off before the first floor earns.
    return round_button("btnSettings", "bottomLeft", (76, 466), "Main/btn_round_blue", "Window/icon_settings", size=112)


def generate():
    window = {"name": "MainWindow", "layer": L, "rect": {"anchor": "stretch"},
              "components": [{"type": "MainWindow"}, {"type": "WindowInfo", "windowType": "Normal"}],
              "children": [obj("Root", {"anchor": "stretch"}, None,
                               [top_panel(), bottom_panel(), fly_reward(), settings_button(), guide()])]}
    output.write("assets/ui/Win_MainWindow.json", dump(window) + "\n")
