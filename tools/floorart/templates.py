"""The scene templates of the storeys, the customers and the small pieces.

Depth plan of a storey (z grows away from the camera, the storey's front plane is z = 0):
the queue walks at z 0.3, the stall front and door stand at 0.8, the station (where the
customer sits) at 1.45 and the back wall at 2.1. Things are drawn far to near by the depth
of their origin (camera-facing sprites) or of their centre (flat planes), so the room is one
camera-facing sheet anchored at the wall's foot, and everything standing in the room is
anchored at its feet in front of it."""
import copy

from tools.scenekit import node

ZQ, ZD, ZT, ZB = 0.3, 0.8, 1.45, 2.1
VERT = 0.902  # screen height of a vertical metre, for camera-facing sheets that stand for walls
TILT = 25.56  # the camera's pitch: labels turned by it face the camera squarely
WALL_SHOWN = 2.08  # screen height above the storey's foot up to which the back wall shows
HINGE_X = 3.55
DOOR_W = 0.95
SEAT_X = {"toilet": 3.05, "cow": 3.05, "sheep": 3.4}
BOOTH_X = 3.2
POPUP_LEFT = 1.5
# The floor's label keeps to the right of the main screen's CEO column, however long it grows.
LABEL_X = -1.7


def obj(name, **fields):
    """A storey's positions keep a tenth of a millimetre."""
    return node(name, digits=4, **fields)


def sr(sprite, size=None, pivot=(0.5, 0.0), billboard=True, color=None):
    c = {"type": "SpriteRenderer", "sprite": sprite, "pivot": list(pivot)}
    if size is not None:
        c["size"] = [round(v, 4) for v in size]
    if not billboard:
        c["billboard"] = False
    if color:
        c["color"] = color
    return c


def image(sprite, **kw):
    c = {"type": "Image", "sprite": sprite}
    c.update(kw)
    return c


def text(value, size, color="#FFFFFFFF", align="MiddleCenter", shadow="#4A2C2AE0", offset=(0, -3)):
    return {"type": "Text", "text": value, "font": "DejaVuSans-Bold", "fontSize": size, "color": color,
            "alignment": align, "wrap": False, "shadowColor": shadow, "shadowOffset": list(offset)}


def ui(name, anchor="center", size=(100, 100), pos=(0, 0), comps=None, children=None, active=None, pivot=None):
    r = {"anchor": anchor, "size": list(size), "pos": list(pos)}
    if pivot:
        r["pivot"] = list(pivot)
    return obj(name, rect=r, comps=comps, children=children, active=active)


# ---- waypoints -------------------------------------------------------------------------------------

def waypoints(kind):
    seat_x = SEAT_X[kind]
    # Walk-ins step out from behind the left pillar; the queue's five places fit before the door.
    # Served customers come out facing left (as they sat) and go back along a lane behind
    # the queue to the same pillar.
    return [
        obj("StartPoint", pos=(-4.05, 0, ZQ)),
        obj("WaitPoint", pos=(2.2, 0, ZQ)),
        obj("ToToiletPoint", pos=(3.08, 0, ZQ)),
        obj("ToiletPoint", pos=(seat_x, 0, ZT), rot=[0, 270, 0]),
        obj("ExitToiletPoint", pos=(3.2, 0, ZQ + 0.05)),
        obj("LeavePoint", pos=(-4.05, 0, 1.0)),
    ]


# ---- the built room ----------------------------------------------------------------------------------

DOOR_SIZE = {"toilet": (0.95, 1.05, 0.2, 0.86), "cow": (0.95, 0.85, 0.0, 0.66), "sheep": (0.95, 0.85, 0.02, 0.66)}


def door(kind):
    w, h, y0, plate_y = DOOR_SIZE[kind]
    styles = [obj(f"lv{i}", pos=(0, y0, 0), active=(i == 0),
                  comps=[sr(f"Floor/door_{kind}_lv{i}", size=(w, h), pivot=(0, 0), billboard=False)])
              for i in range(10)]
    # The door is turned half round when closed, so its number plate turns back to read right.
    plate = obj("NumberBG", pos=(w / 2, plate_y, 0.03), rot=[0, 180, 0], scale=[0.01, 0.01, 0.01],
                rect={"size": [44, 44]},
                comps=[{"type": "Canvas", "renderMode": "WorldSpace"}, image("Floor/num_plate")],
                children=[ui("Num", anchor="stretch", size=(0, 0),
                             comps=[text("1", 26, color="#4A2C2AFF", shadow="#00000000", offset=(0, 0))])])
    return obj("door", pos=(HINGE_X, 0, ZD), rot=[0, -180, 0], children=styles + [plate])


PROPS = {
    # step: list of (sprite, x, y, z, width, height); y > 0 hangs on the wall
    "toilet": [
        [("plant", -3.35, 0, 1.7, 0.68, 0.96)],
        [("plant", -3.35, 0, 1.7, 0.68, 0.96), ("poster_toilet", -1.7, 0.78, 2.0, 0.6, 0.78)],
        [("plant", -3.35, 0, 1.7, 0.68, 0.96), ("poster_toilet", -1.7, 0.78, 2.0, 0.6, 0.78),
         ("clock", 0.35, 1.05, 2.0, 0.48, 0.48), ("lamp", -2.6, 1.2, 2.0, 0.64, 0.44)],
        [("tall_plant", -3.3, 0, 1.7, 0.8, 1.4), ("poster_toilet", -1.7, 0.78, 2.0, 0.6, 0.78),
         ("clock", 0.35, 1.05, 2.0, 0.48, 0.48), ("lamp", -2.6, 1.2, 2.0, 0.64, 0.44),
         ("painting", 1.4, 0.8, 2.0, 0.9, 0.66), ("plant", -0.7, 0, 1.7, 0.58, 0.82)],
        [("tall_plant", -3.3, 0, 1.7, 0.8, 1.4), ("poster_toilet", -1.7, 0.78, 2.0, 0.6, 0.78),
         ("mirror", -0.7, 0.8, 2.0, 0.6, 0.76), ("lamp", -2.6, 1.2, 2.0, 0.64, 0.44),
         ("lamp", 0.35, 1.2, 2.0, 0.64, 0.44), ("painting", 1.4, 0.8, 2.0, 0.9, 0.66),
         ("trophy", 0.35, 0, 1.7, 0.64, 0.7), ("flowers", 1.95, 0, 1.7, 0.6, 0.76)],
    ],
    "cow": [
        [("hay", -3.2, 0, 1.7, 1.0, 0.66)],
        [("hay", -3.2, 0, 1.7, 1.0, 0.66), ("poster_cow", -1.6, 0.78, 2.0, 0.6, 0.78)],
        [("hay", -3.2, 0, 1.7, 1.0, 0.66), ("poster_cow", -1.6, 0.78, 2.0, 0.6, 0.78),
         ("milk_can", -0.6, 0, 1.7, 0.6, 0.92), ("lantern", 0.5, 1.1, 2.0, 0.6, 0.62)],
        [("hay", -3.2, 0, 1.7, 1.0, 0.66), ("hay", -3.35, 0.55, 1.75, 0.9, 0.6), ("poster_cow", -1.6, 0.78, 2.0, 0.6, 0.78),
         ("milk_can", -0.6, 0, 1.7, 0.6, 0.92), ("lantern", 0.5, 1.1, 2.0, 0.6, 0.62),
         ("horseshoe", 1.5, 1.0, 2.0, 0.56, 0.5)],
        [("hay", -3.2, 0, 1.7, 1.0, 0.66), ("hay", -3.35, 0.55, 1.75, 0.9, 0.6), ("poster_cow", -1.6, 0.78, 2.0, 0.6, 0.78),
         ("milk_can", -0.6, 0, 1.7, 0.6, 0.92), ("milk_can", -0.15, 0, 1.72, 0.5, 0.78),
         ("lantern", 0.5, 1.1, 2.0, 0.6, 0.62), ("lantern", -2.4, 1.1, 2.0, 0.6, 0.62),
         ("horseshoe", 1.5, 1.0, 2.0, 0.56, 0.5), ("trophy", 1.0, 0, 1.7, 0.64, 0.7), ("flowers", 1.95, 0, 1.7, 0.6, 0.76)],
    ],
    "sheep": [
        [("basket", -3.25, 0, 1.7, 0.8, 0.74)],
        [("basket", -3.25, 0, 1.7, 0.8, 0.74), ("poster_sheep", -1.6, 0.78, 2.0, 0.6, 0.78)],
        [("basket", -3.25, 0, 1.7, 0.8, 0.74), ("poster_sheep", -1.6, 0.78, 2.0, 0.6, 0.78),
         ("yarn", -0.6, 0, 1.7, 0.64, 0.58), ("lantern", 0.5, 1.1, 2.0, 0.6, 0.62)],
        [("basket", -3.25, 0, 1.7, 0.8, 0.74), ("poster_sheep", -1.6, 0.78, 2.0, 0.6, 0.78),
         ("yarn", -0.6, 0, 1.7, 0.64, 0.58), ("lantern", 0.5, 1.1, 2.0, 0.6, 0.62),
         ("hay", 1.3, 0, 1.72, 0.9, 0.6), ("flowers", -2.35, 0, 1.7, 0.6, 0.76)],
        [("basket", -3.25, 0, 1.7, 0.8, 0.74), ("poster_sheep", -1.6, 0.78, 2.0, 0.6, 0.78),
         ("yarn", -0.6, 0, 1.7, 0.64, 0.58), ("lantern", 0.5, 1.1, 2.0, 0.6, 0.62),
         ("lantern", -2.4, 1.1, 2.0, 0.6, 0.62), ("hay", 1.3, 0, 1.72, 0.9, 0.6),
         ("flowers", -2.35, 0, 1.7, 0.6, 0.76), ("painting", 1.45, 0.95, 2.0, 0.8, 0.6), ("trophy", 0.3, 0, 1.7, 0.64, 0.7)],
    ],
}


def props(kind):
    groups = []
    for lv in range(10):
        step, alt = lv % 5, lv >= 5
        items = []
        for i, (name, x, y, z, w, h) in enumerate(PROPS[kind][step]):
            sprite = f"Floor/prop_{name}_{'b' if alt else 'a'}"
            # Hanging things are anchored at their middle so they stay in front of the wall sheet.
            if y > 0:
                # ... and low enough that the top of the storey's box does not cut them.
                yc = min(y + h * VERT / 2, (WALL_SHOWN - z * 0.4315 - h / 2) / VERT)
                items.append(obj(f"{name}{i}", pos=(x, yc, z),
                                 comps=[sr(sprite, size=(w, h), pivot=(0.5, 0.5))]))
            else:
                items.append(obj(f"{name}{i}", pos=(x, 0, z), comps=[sr(sprite, size=(w, h))]))
        groups.append(obj(f"lv{lv}", active=(lv == 0), children=items))
    return obj("prop", children=groups)


def built(kind):
    return obj("floor", children=[
        obj("room", pos=(0, 0, ZB), comps=[sr(f"Floor/room_{kind}", size=(8.8, 3.3), pivot=(0.5, 1.0 / 3.3))]),
        obj("wallL", pos=(-4, 0, 0), rot=[0, -90, 0],
            comps=[sr(f"Floor/side_{kind}", size=(ZB, 2.5), pivot=(0, 0), billboard=False)]),
        obj("wallR", pos=(4, 0, 0), rot=[0, -90, 0],
            comps=[sr(f"Floor/side_{kind}", size=(ZB, 2.5), pivot=(0, 0), billboard=False)]),
        props(kind),
        door(kind),
        obj("top", pos=(0, 2.5, 0), rot=[90, 0, 0],
            comps=[sr(f"Floor/top_{kind}", size=(8.6, 2.875), pivot=(0.5, 0), billboard=False)]),
        obj("beam", pos=(0, 2.36, 0), comps=[sr(f"Floor/beam_{kind}", size=(8.6, 0.15), pivot=(0.5, 0), billboard=False)]),
        obj("pillarL", pos=(-4.3, 0, 0), comps=[sr(f"Floor/pillar_{kind}", size=(0.3, 2.5), pivot=(0, 0), billboard=False)]),
        obj("pillarR", pos=(4.0, 0, 0), comps=[sr(f"Floor/pillar_{kind}", size=(0.3, 2.5), pivot=(0, 0), billboard=False)]),
    ])


def locked():
    return obj("floor_lock", active=False, children=[
        obj("tarp", pos=(0, 0, ZB), comps=[sr("Floor/lock_tarp", size=(8.8, 3.3), pivot=(0.5, 1.0 / 3.3))]),
        obj("scaffold", pos=(0, 0, 1.25), comps=[sr("Floor/lock_scaffold", size=(8.6, 2.1))]),
        obj("barrier", pos=(-2.2, 0, 1.0), comps=[sr("Floor/lock_sign", size=(1.4, 0.9))]),
        obj("cone1", pos=(-0.4, 0, 1.0), comps=[sr("Floor/cone", size=(0.4, 0.54))]),
        obj("cone2", pos=(0.9, 0, 1.05), comps=[sr("Floor/cone", size=(0.4, 0.54))]),
        obj("wallL", pos=(-4, 0, 0), rot=[0, -90, 0],
            comps=[sr("Floor/side_lock", size=(ZB, 2.5), pivot=(0, 0), billboard=False)]),
        obj("wallR", pos=(4, 0, 0), rot=[0, -90, 0],
            comps=[sr("Floor/side_lock", size=(ZB, 2.5), pivot=(0, 0), billboard=False)]),
        obj("top", pos=(0, 2.5, 0), rot=[90, 0, 0],
            comps=[sr("Floor/lock_top", size=(8.6, 2.875), pivot=(0.5, 0), billboard=False)]),
        obj("pillarL", pos=(-4.3, 0, 0), comps=[sr("Floor/lock_pillar", size=(0.3, 2.5), pivot=(0, 0), billboard=False)]),
        obj("pillarR", pos=(4.0, 0, 0), comps=[sr("Floor/lock_pillar", size=(0.3, 2.5), pivot=(0, 0), billboard=False)]),
    ])


def station(kind, k):
    seat_x = SEAT_X[kind]
    parts = [obj("back", pos=(BOOTH_X, 0, ZB - 0.05),
                 comps=[sr(f"Floor/booth_back_{kind}_{k}", size=(1.5, 2.0))])]
    if kind == "toilet":
        parts.append(obj("seat", pos=(seat_x + 0.1, 0, ZT + 0.1), comps=[sr(f"Floor/toilet_seat_{k}", size=(0.68, 0.82))]))
    elif kind == "cow":
        # The cow stands between the stable door and the milker, who shows over her back.
        parts.append(obj("cow", pos=(2.95, 0, 1.2), comps=[sr(f"Floor/cow_{k}", size=(1.45, 1.25))]))
        parts.append(obj("bucket", pos=(2.62, 0, 1.02), comps=[sr(f"Floor/bucket_{k}", size=(0.42, 0.44))]))
        parts.append(obj("stool", pos=(seat_x + 0.05, 0, ZT + 0.05), comps=[sr(f"Floor/stool_{k}", size=(0.44, 0.42))]))
    else:
        # The sheep stands on a shearing table, so it shows over the gate.
        parts.append(obj("table", pos=(2.85, 0, ZT + 0.22), comps=[sr(f"Floor/platform_{k}", size=(0.9, 0.4))]))
        parts.append(obj("sheep", pos=(2.82, 0.3, ZT + 0.2), comps=[sr(f"Floor/sheep_{k}", size=(0.85, 0.75))]))
        parts.append(obj("wool", pos=(2.75, 0, ZT + 0.1), comps=[sr(f"Floor/wool_{k}", size=(0.5, 0.28))]))
        parts.append(obj("stool", pos=(seat_x + 0.05, 0, ZT + 0.05), comps=[sr(f"Floor/stool_{k}", size=(0.44, 0.42))]))
    parts.append(obj("front", pos=(BOOTH_X, 0, ZD), comps=[sr(f"Floor/booth_front_{kind}_{k}", size=(1.5, 1.85))]))
    return obj(f"toilet{k}", active=(k == 1), children=parts)


def label():
    """The floor's label: level, stars, progress, income and the upgrade or reset button.
    It is kept short enough to sit on the top of the storey's box without hiding the queue."""
    stars = [ui(f"star{i + 1}", size=(28, 28), pos=(-58 + 29 * i, 0), comps=[image("FloorLabel/star_off")],
                children=[ui("on", anchor="stretch", size=(0, 0), comps=[image("FloorLabel/star_on")])])
             for i in range(5)]
    getcash = {"type": "ParticleEffect", "sprite": "FloorLabel/sparkle", "duration": 0.2,
               "bursts": [{"time": 0, "count": 14}], "lifetime": [0.45, 0.8], "speed": [160, 320],
               "size": [22, 36], "direction": 90, "spread": 160, "gravity": [0, -520], "endScale": 0.4}
    return obj("productLineUI", pos=(LABEL_X, 3.36, -0.3), rot=[TILT, 0, 0], scale=[0.01, 0.01, 0.01],
               rect={"size": [320, 130]},
               comps=[{"type": "Canvas", "renderMode": "WorldSpace"}],
               children=[
                   ui("bg", anchor="stretch", size=(0, 0), comps=[image("FloorLabel/plate", raycastTarget=False)]),
                   ui("level", size=(150, 44), pos=(-78, 35), comps=[text("Lv1", 34, align="MiddleLeft")],
                      children=[ui("IconMedal", anchor="left", size=(40, 40), pos=(114, 1), active=False,
                                   comps=[image("FloorLabel/medal", preserveAspect=True)])]),
                   ui("stars", size=(150, 30), pos=(86, 35), children=stars),
                   ui("fillBg", size=(186, 20), pos=(-56, -4), comps=[image("FloorLabel/bar_bg")],
                      children=[ui("fill", anchor="stretch", size=(-8, -8),
                                   comps=[image("FloorLabel/bar_fill", imageType="Filled", fillMethod="Horizontal",
                                                fillAmount=0.4)])]),
                   ui("TextEfficiency", size=(170, 36), pos=(-42, -39),
                      comps=[text("0/s", 28, color="#FFE27AFF", align="MiddleLeft")],
                      children=[ui("coin", anchor="left", size=(30, 30), pos=(-19, 0),
                                   comps=[image("FloorLabel/coin", raycastTarget=False)])]),
                   ui("btnUpgrade", size=(104, 74), pos=(101, -22),
                      comps=[image("FloorLabel/button", color="#58C3FFFF"), {"type": "Button"}],
                      children=[
                          ui("arrow", size=(24, 24), pos=(0, 16), comps=[image("FloorLabel/arrow_up", raycastTarget=False)]),
                          ui("Text", anchor="stretch", size=(-8, -40), pos=(0, -14), comps=[text("10", 26)]),
                          ui("FX_getCoin2", size=(10, 10), children=[ui("getcash", size=(10, 10), comps=[getcash])]),
                      ]),
                   ui("btnReset", size=(104, 74), pos=(101, -22), active=False,
                      comps=[image("FloorLabel/reset_button"), {"type": "Button"}],
                      children=[
                          ui("icon", size=(30, 30), pos=(0, 15), comps=[image("FloorLabel/reset_icon", raycastTarget=False)]),
                          ui("Text", anchor="stretch", size=(-8, -40), pos=(0, -14), comps=[text("Reset", 22)]),
                      ]),
               ])


def boost():
    pulse = {"type": "Animator", "entry": "pulse", "states": [{
        "name": "pulse", "loop": True, "duration": 0.6,
        "curves": [{"target": "bolt", "property": "scale", "ease": "inOutSine",
                    "keys": [[0, [1, 1, 1]], [0.3, [1.2, 1.2, 1]], [0.6, [1, 1, 1]]]},
                   {"target": "streaks", "property": "position", "ease": "linear",
                    "keys": [[0, [2.1, 1.0, 0.25]], [0.6, [2.4, 1.0, 0.25]]]}]}]}
    return obj("boost", active=False, comps=[pulse], children=[
        obj("bolt", pos=(3.85, 1.55, 0.55), comps=[sr("Floor/boost_bolt", size=(0.42, 0.66), pivot=(0.5, 0.5))]),
        obj("streaks", pos=(2.1, 1.0, 0.25), comps=[sr("Floor/boost_streaks", size=(1.0, 0.6), pivot=(0.5, 0.5),
                                                        color="#FFFFFFFF")]),
    ])


def floor(kind):
    cash = {"type": "ParticleEffect", "sprite": "Floor/coin_small", "duration": 0.2,
            "bursts": [{"time": 0, "count": 7}], "lifetime": [0.5, 0.8], "speed": [1.6, 2.6],
            "size": [0.16, 0.24], "direction": 90, "spread": 80, "gravity": [0, -7], "endScale": 0.8}
    seat_x = SEAT_X[kind]
    return obj(f"Floor_{kind.capitalize()}", children=waypoints(kind) + [
        obj("Customers"),
        # In front of the storey's edge, so the rising pop-ups and coins draw over it; the
        # pop-ups rise left of the booth, clear of the button column at the screen's right.
        obj("coinCount", pos=(seat_x - POPUP_LEFT, 2.1, -0.5), active=False),
        obj("cash", pos=(seat_x, 1.8, -0.5), comps=[cash]),
        locked(),
        built(kind),
        obj("toilet", children=[station(kind, k) for k in range(1, 11)]),
        label(),
        obj("Base"),
        boost(),
    ])


# ---- customers ------------------------------------------------------------------------------------------

PELVIS_STAND, PELVIS_SIT = 0.8, 0.5
HEAD_PATH = "Bip001/Bip001 Pelvis/Bip001 Spine/Bip001 Neck/Bip001 Head/HEAD_CONTAINER"


def _state(name, frames, fps=8, loop=True, duration=None, pelvis=PELVIS_STAND, bob=None, extra=None, behaviours=None,
           kind="man"):
    s = {"name": name, "loop": loop}
    if frames:
        s["frames"] = {"target": "Bip001/Body", "sprites": [f"Customer/{kind}_{f}" for f in frames], "fps": fps}
    # Every state sets every animated value, so nothing is left over from the state before.
    curves = [
        {"target": "Bip001", "property": "position", "keys": bob or [[0, [0, 0, 0]]]},
        {"target": "Bip001/Bip001 Pelvis", "property": "position", "keys": [[0, [0, pelvis, 0]]]},
        {"target": HEAD_PATH, "property": "rotation", "keys": [[0, [0, 0, 0]]]},
        {"target": "Bip001", "property": "scale", "keys": [[0, [1, 1, 1]]]},
    ]
    for c in extra or []:
        curves = [x for x in curves if not (x["target"] == c["target"] and x["property"] == c["property"])]
        curves.append(c)
    s["curves"] = curves
    if duration is not None:
        s["duration"] = duration
    if behaviours:
        s["behaviours"] = behaviours
    return s


def animator(kind):
    walk_bob = [[0, [0, 0, 0]], [0.125, [0, 0.035, 0]], [0.25, [0, 0, 0]], [0.375, [0, 0.035, 0]], [0.5, [0, 0, 0]]]
    breathe = {"target": "Bip001", "property": "scale", "ease": "inOutSine",
               "keys": [[0, [1, 1, 1]], [1.25, [1.015, 1.025, 1]], [2.5, [1, 1, 1]]]}
    states = [
        _state("walk", ["walk1", "walk2", "walk3", "walk4"], fps=8, duration=0.5, bob=walk_bob, kind=kind),
        _state("m_walk", ["walk1", "walk2", "walk3", "walk4"], fps=8, duration=0.5, bob=walk_bob, kind=kind),
        _state("hold", ["stand"], loop=False, duration=2.5, extra=[breathe], kind=kind,
               behaviours=[{"type": "CustomerBehaviour", "m_name": "act", "m_actId": [0, 1, 2, 3]}]),
        _state("hold_watch", ["watch"], loop=False, duration=1.8, kind=kind),
        _state("hold_tap", ["tap1", "tap2"], fps=5, loop=True, duration=2.0, kind=kind),
        _state("hold_look", ["stand"], loop=False, duration=1.6, kind=kind,
               extra=[{"target": HEAD_PATH, "property": "rotation", "ease": "inOutSine",
                       "keys": [[0, [0, 0, 0]], [0.3, [0, 200, 0]], [1.2, [0, 200, 0]], [1.5, [0, 0, 0]]]}]),
        _state("poop", ["sit"], loop=True, duration=2.0, pelvis=PELVIS_SIT, kind=kind,
               extra=[{"target": "Bip001", "property": "scale", "ease": "inOutSine",
                       "keys": [[0, [1, 1, 1]], [1.0, [1.01, 1.02, 1]], [2.0, [1, 1, 1]]]}]),
        _state("poop1", ["sit"], loop=False, duration=0.6, pelvis=PELVIS_SIT, kind=kind,
               extra=[{"target": "Bip001", "property": "scale", "ease": "inOutSine",
                       "keys": [[0, [1, 1, 1]], [0.12, [1.08, 0.92, 1]], [0.24, [0.96, 1.05, 1]],
                                [0.36, [1.06, 0.95, 1]], [0.48, [0.98, 1.02, 1]], [0.6, [1, 1, 1]]]},
                      {"target": "Bip001", "property": "position",
                       "keys": [[0, [0, 0, 0]], [0.12, [0, -0.02, 0]], [0.24, [0, 0.03, 0]], [0.36, [0, 0, 0]]]}]),
        _state("wash", ["wash1", "wash2"], fps=6, loop=True, duration=1.0, kind=kind),
    ]
    transitions = [{"from": "any", "to": t, "trigger": t} for t in ("walk", "hold", "poop", "poop1", "wash")]
    transitions += [
        {"from": "hold", "to": "hold_watch", "int": ["act", 1], "exitTime": True},
        {"from": "hold", "to": "hold_tap", "int": ["act", 2], "exitTime": True},
        {"from": "hold", "to": "hold_look", "int": ["act", 3], "exitTime": True},
        {"from": "hold", "to": "hold", "exitTime": True},
        {"from": "hold_watch", "to": "hold", "exitTime": True},
        {"from": "hold_tap", "to": "hold", "exitTime": True},
        {"from": "hold_look", "to": "hold", "exitTime": True},
        {"from": "poop1", "to": "poop", "exitTime": True},
    ]
    return {"type": "Animator", "entry": "walk", "parameters": {"act": 0}, "states": states, "transitions": transitions}


def _emoji(name, sprite):
    return obj(name, comps=[{"type": "ParticleEffect", "sprite": sprite, "duration": 0.1,
                             "bursts": [{"time": 0, "count": 1}], "lifetime": [1.6, 1.6], "speed": [0.22, 0.22],
                             "size": [0.5, 0.5], "direction": 90, "spread": 0, "endScale": 1.1,
                             "maxParticles": 2}])


def customer(kind):
    heads = [obj(f"head{i + 1}", active=(i == 0),
                 comps=[sr(f"Customer/{kind}_head{i + 1}", size=(0.6, 0.6), pivot=(0.5, 0.1))]) for i in range(4)]
    chain = obj("HEAD_CONTAINER", children=heads)
    for name, y in (("Bip001 Head", 0), ("Bip001 Neck", 0.2), ("Bip001 Spine", 0.2)):
        chain = obj(name, pos=(0, y, 0), children=[chain])
    pelvis = obj("Bip001 Pelvis", pos=(0, PELVIS_STAND, 0), children=[chain])
    # Seated customers face left (turned 270°): the bar and the bubbles sit on their local -x,
    # which is then towards the camera, so they draw over the stall and the storey's top.
    bar = obj("PercentRoot", pos=(-0.6, 1.8, 0), rot=[0, 90, 0], scale=[0.01, 0.01, 0.01], active=False,
              rect={"size": [90, 18]},
              comps=[{"type": "Canvas", "renderMode": "WorldSpace"}, image("Customer/bar_bg")],
              children=[ui("percent", anchor="stretch", size=(-10, -8),
                           comps=[image("Customer/bar_fill", imageType="Filled", fillMethod="Horizontal",
                                        fillAmount=0)])])
    emoji = obj("emoji", pos=(-0.6, 1.75, 0), children=[
        _emoji("poop1", "Customer/emoji_poop1"), _emoji("poop2", "Customer/emoji_poop2"),
        _emoji("wait1", "Customer/emoji_wait1"), _emoji("wait2", "Customer/emoji_wait2")])
    return obj(kind, comps=[animator(kind)], children=[
        obj("Bip001", children=[obj("Body", comps=[sr(f"Customer/{kind}_stand", size=(0.8, 1.3))]), pelvis]),
        bar, emoji])


# ---- small pieces ------------------------------------------------------------------------------------------

def money():
    return obj("money", comps=[sr("Floor/money", size=(0.45, 0.45), pivot=(0.5, 0.5))])


def floor_top():
    # Placed at the storey's base with its position reset, so the roof's height lives in its child.
    return obj("floor_Top", children=[
        obj("roof", pos=(0, 2.3, -0.1), comps=[sr("Floor/roof", size=(9.4, 3.0))])])


def coin_count():
    anim = {"type": "Animator", "entry": "rise", "states": [{
        "name": "rise", "loop": False, "duration": 1.5,
        "curves": [
            {"target": "txtEarn", "property": "position", "ease": "outQuad",
             "keys": [[0, [0, 0, 0]], [1.5, [0, 100, 0]]]},
            {"target": "txtEarn", "property": "scale", "ease": "outBack",
             "keys": [[0, [0.6, 0.6, 1]], [0.25, [1, 1, 1]]]},
            {"target": "", "property": "alpha", "keys": [[0, 1], [0.9, 1], [1.5, 0]]},
        ]}]}
    return obj("coinCount", scale=[0.01, 0.01, 0.01], rect={"size": [300, 130]},
               comps=[{"type": "Canvas", "renderMode": "WorldSpace"}, {"type": "CanvasGroup"}, anim,
                      {"type": "FxEarnProxy", "txtEarn": "txtEarn"}],
               children=[ui("txtEarn", size=(300, 130),
                            comps=[text("+0", 50, color="#FFC93CFF", shadow="#4A2C2AFF", offset=(3, -5))])])
