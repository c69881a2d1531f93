"""The factory template: office, build panel and the world's scenery around them.

Child names are the scene code's contract (docs/scene-templates.md)."""
from . import office
from .nodes import node, sprite, image, text, ui, ui_rect
from .scenery import scenery

# Coin piles: centres along the shop window, left to right, each bigger than the last.
PILE_ROW_X = -2.38          # the holder's x; piles are placed relative to it
PILE_Z = -0.8               # in front of the office front plane so they draw over it


def _pile_nodes():
    out, x = [], -3.62
    widths = [w / 100 for w, _ in office.PILES]
    for i, (w, h) in enumerate(office.PILES):
        if i:
            x += (widths[i - 1] + widths[i]) / 2 * 0.62
        out.append(node(f"money{i + 1}", pos=(x - PILE_ROW_X, 0, 0),
                        comps=[sprite(f"Office/pile{i + 1}", pivot=(0.5, 0.04), sorting=i + 1)]))
    return out


def _office(key):
    px, py, pw, ph = office.PLATE
    plate_x = (px + pw / 2 - office.W / 2) / 100
    plate_y = (office.H - (py + ph / 2)) / 100
    sx, sy, sw, sh = office.SIGN
    sign_y = (office.H - (sy + 2 + sh / 2)) / 100
    collect = node("collectUI", pos=(plate_x, plate_y, -0.3), scale=0.01, children=[
        node("Canvas", comps=[{"type": "Canvas", "renderMode": "WorldSpace"}], rect=ui_rect((pw, ph)), children=[
            ui("bg", (pw, ph), comps=[image("Office/collect_plate", raycast=False)]),
            ui("icon", (56, 56), (-108, 18), comps=[image("Office/coin_icon", raycast=False)]),
            ui("txtCurCoin", (220, 66), (34, 18), comps=[text("0", 50, "#FFC93CFF", "MiddleLeft", "#2A1810E0", (0, -4))]),
            ui("txtEarn", (260, 40), (0, -33), comps=[text("0/s", 32, "#FFFFFFFF", "MiddleCenter", "#2A1810C0", (0, -3))]),
        ]),
    ])
    sign = node("sign", pos=(0, sign_y, -0.05), scale=0.01, children=[
        node("Canvas", comps=[{"type": "Canvas", "renderMode": "WorldSpace"}], rect=ui_rect((sw, sh)), children=[
            ui("txtName", (sw - 30, sh), comps=[text("OFFICE", 28, "#FFF3B0FF", shadow="#2A1810C0", offset=(0, -3))]),
        ]),
    ])
    fx = {"type": "ParticleEffect", "sprite": "Office/coin_fx", "playOnAwake": False, "loop": False,
          "duration": 0.25, "bursts": [{"time": 0, "count": 18}, {"time": 0.12, "count": 12}],
          "lifetime": [0.7, 1.1], "speed": [4.0, 7.0], "size": [0.28, 0.42], "direction": 90, "spread": 100,
          "gravity": [0, -12], "endScale": 0.85, "fadeOut": True, "maxParticles": 60}
    return node("Office", children=[
        node("front", children=[
            node(f"part{k + 1}", pos=(-4 + (k + 0.5) * 8 / office.STRIPS, 0, 0),
                 comps=[sprite(f"Office/front_{key}_{k + 1}", size=(8 / office.STRIPS, 2.45), pivot=(0.5, 0),
                               billboard=False)])
            for k in range(office.STRIPS)]),
        sign,
        node("money", pos=(PILE_ROW_X, 0.05, PILE_Z), children=_pile_nodes()),
        node("FX_money", pos=(-2.3, 0.45, -1.0), comps=[fx]),
        node("prop", children=[
            node("StartPoint", pos=(5, 0.05, -1.2)),
            node("EndPoint", pos=(-5, 0.05, -1.2)),
        ]),
        collect,
    ])


def _build_button(title):
    """The plate with a title ribbon and the green buy button (Lock and BuildingPermit)."""
    return [
        ui("bg", (460, 220), comps=[image("FactoryLabel/panel", raycast=False)]),
        ui("icon", (46, 46), (-178, 78), comps=[image("FactoryLabel/hammer", raycast=False)]),
        ui("title", (360, 54), (0, 78), comps=[text(title, 44)]),
        ui("btnUpgrade", (300, 96), (0, -27), comps=[image("FactoryLabel/btn_green"), {"type": "Button"}], children=[
            ui("Icon", (56, 56), (-100, 4), comps=[image("FactoryLabel/coin", raycast=False)]),
            ui("Text", (210, 80), (30, 4), comps=[text("Free", 50, shadow="#1C4211E0")]),
        ]),
    ]


def _panel():
    pending = [
        ui("bg", (460, 220), comps=[image("FactoryLabel/panel", raycast=False)]),
        ui("icon", (46, 46), (-178, 78), comps=[image("FactoryLabel/hammer", raycast=False)]),
        ui("title", (360, 54), (0, 78), comps=[text("Building...", 44)]),
        ui("pill", (250, 58), (0, 18), comps=[image("FactoryLabel/pill", raycast=False)], children=[
            ui("clock", (48, 48), (-96, 2), comps=[image("FactoryLabel/clock", raycast=False)]),
        ]),
        ui("TextTime", (196, 58), (24, 18), comps=[text("0:00:00", 44)]),
        ui("btnSkip", (196, 80), (-106, -60), comps=[image("FactoryLabel/btn_teal"), {"type": "Button"}], children=[
            ui("Icon", (50, 50), (-58, 3), comps=[image("FactoryLabel/film", raycast=False)]),
            ui("label", (124, 60), (28, 3), comps=[text("Skip", 38, shadow="#1F6E68E0")]),
        ]),
        ui("btnDiamond", (196, 80), (106, -60), comps=[image("FactoryLabel/btn_violet"), {"type": "Button"}], children=[
            ui("Icon", (50, 50), (-58, 3), comps=[image("FactoryLabel/diamond", raycast=False)]),
            ui("Text", (124, 60), (28, 3), comps=[text("0", 42, shadow="#5E3A82E0")]),
        ]),
    ]
    return node("FactoryUI", pos=(0, 4.5, -1), scale=0.01,
                comps=[{"type": "Canvas", "renderMode": "WorldSpace"}], rect=ui_rect((460, 220)), children=[
                    # The code moves these two by their local positions (one floor up and
                    # back per floor), so they carry no layout rectangle that would put them back.
                    node("Lock", children=_build_button("New floor")),
                    node("TimeLock", active=False, children=[
                        ui("BuildingPermit", (460, 220), children=_build_button("New floor")),
                        ui("BuildingPermitPending", (460, 220), active=False, children=pending),
                    ]),
                ])


def factory(world, index, zoo, kind):
    key = f"{world}_{index}"
    return node(f"Factory_{key}", children=[
        node("Floors"),
        _office(key),
        _panel(),
        scenery(world, index, zoo, kind),
    ])
