"""Templates of the milestone windows: the greeting of a new floor (one display model per
floor number, in the tower's own station art), the world portal's progress window and the
rating prompt. They use the shared window kit and sprites."""
from tools.windowart.kit import (obj, at, img, sliced, text, dark_text, label, picture, button, window, panel,
                                 write, title_ribbon, inset)

# The station of each kind as the floor templates place it (x, height, depth in world
# units; the art's natural size in units). The greeting draws the same parts face on:
# depth lifts a part a little, as the tower's camera does.
STATIONS = {
    "Toilet": [("back", "booth_back_toilet_{}", 3.2, 0, 2.05, 1.5, 2.0),
               ("seat", "toilet_seat_{}", 3.15, 0, 1.55, 0.68, 0.82),
               ("front", "booth_front_toilet_{}", 3.2, 0, 0.8, 1.5, 1.85)],
    "Cow": [("back", "booth_back_cow_{}", 3.2, 0, 2.05, 1.5, 2.0),
            ("cow", "cow_{}", 2.95, 0, 1.2, 1.45, 1.25),
            ("bucket", "bucket_{}", 2.62, 0, 1.02, 0.42, 0.44),
            ("stool", "stool_{}", 3.1, 0, 1.5, 0.44, 0.42),
            ("front", "booth_front_cow_{}", 3.2, 0, 0.8, 1.5, 1.85)],
    "Sheep": [("back", "booth_back_sheep_{}", 3.2, 0, 2.05, 1.5, 2.0),
              ("table", "platform_{}", 2.85, 0, 1.67, 0.9, 0.4),
              ("sheep", "sheep_{}", 2.82, 0.3, 1.65, 0.85, 0.75),
              ("wool", "wool_{}", 2.75, 0, 1.55, 0.5, 0.28),
              ("stool", "stool_{}", 3.45, 0, 1.5, 0.44, 0.42),
              ("front", "booth_front_sheep_{}", 3.2, 0, 0.8, 1.5, 1.85)],
}
UNIT = 240      # pixels per world unit in the greeting
DEPTH = 0.0     # lift per unit of depth


def station(kind, style, active):
    parts = []
    for name, sprite, x, y, z, w, h in STATIONS[kind]:
        rect = {"anchor": "bottom", "pivot": [0.5, 0], "size": [round(w * UNIT), round(h * UNIT)],
                "pos": [round((x - 3.2) * UNIT), round((y + (z - 0.8) * DEPTH) * UNIT)]}
        parts.append(obj(name, rect, [img("Floor/" + sprite.format(style), False)]))
    return obj(kind, at("stretch"), None, parts, active=active)


def floor_models():
    """"toilet1" … "toilet10": the station of each floor number, with the art of every kind
    of building (the window shows the greeted floor's kind)."""
    models = []
    for style in range(1, 11):
        kinds = [station(kind, style, kind == "Toilet") for kind in STATIONS]
        models.append(obj(f"toilet{style}", at("stretch"), None, kinds, active=style == 1))
    return models


def new_floor_window():
    bg = panel((900, 1160), [
        title_ribbon("NEW FLOOR!", 720),
        picture("glow", "Window/glow", 760, (0, 70)),
        inset("stage", (700, 90), (0, -240)),
        label("desc", "Customers are on their way!", 46, at("center", (800, 80), (0, -350)), dark=True),
    ], pos=(0, 40))
    model = obj("Model", at("center", (700, 620), (0, 110)), None,
                [obj("toilet", at("stretch", pos=(0, 0)), None, floor_models())])
    ok = button("btnOK", "green", "OK", (420, 150), (0, -440))
    return window("NewFloorWindow", [bg, model, ok], window_type="Modal", mask=True)


def new_world_window():
    # One point; the window copies it for every building of the world.
    point = obj("pointBg", at("center", (120, 120)), [img("Window/point", False)],
                [obj("yes", at("bottomRight", (64, 64), (-4, 4)), [img("Window/check", False)])])
    points = obj("point", at("bottom", (900, 130), (0, 99)),
                 [{"type": "GridLayoutGroup", "cellSize": [120, 120], "spacing": [36, 0],
                   "constraint": "FixedRowCount", "constraintCount": 1, "childAlignment": "MiddleCenter"}],
                 [point])
    cover = obj("unactive", at("stretch"), [sliced("Window/btn_off", [56, 0, 56, 0])],
                [picture("lock", "Window/lock", 76, (64, 6), anchor="left"),
                 obj("Text", at("stretch", (-130, 0), (44, 6)), [text("ENTER", 48, color="#F4F1ECFF")])])
    enter = button("btnEnter", "green", "ENTER", (340, 140), (-210, 80), anchor="right", mark="Window/portal_mark",
                   caption_size=48, extra=[cover])
    desc = obj("Text", at("left", (560, 190), (320, 80)),
               [dark_text("COMPLETE 3 Buildings\nTO ENTER\nNEW WORLD!", 42)])
    # Below the top bar, over the sky above the portal's arch.
    top = obj("TopBG", at("top", (1000, 440), (0, -390)), [sliced("Window/panel", 64)],
              [inset("well", (940, 150), (0, 99), anchor="bottom"), desc, enter, points])
    return window("NewWorldWindow", [top], window_type="Normal", mask=False, anim="Alpha")


def rate_window():
    stars = obj("stars", at("center", (640, 140), (0, 150)), None,
                [picture(f"star{i}", "Window/star", 120 if i != 2 else 150, ((i - 2) * 124, 0 if i != 2 else 14))
                 for i in range(5)])
    bg = panel((880, 860), [
        title_ribbon("RATE US", 620),
        picture("glow", "Window/glow", 520, (0, 150)),
        stars,
        label("desc", "Enjoying your factories?\nGive us five stars!", 46, at("center", (800, 150), (0, -50)),
              dark=True),
        button("btnYes", "green", "YES", (340, 140), (190, -270)),
        button("btnNo", "red", "NO", (340, 140), (-190, -270)),
    ])
    return window("RateWindow", [bg], window_type="Modal", mask=True)


def generate():
    for template in (new_floor_window(), new_world_window(), rate_window()):
        write(template)
