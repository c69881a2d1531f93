"""Each world's ground, props, distant layers and clouds around a factory.

The scene is painted back to front by depth: a flat ground piece sorts at the depth of
its centre, a standing sprite at the depth of its feet. So the ground is cut into bands
across the view, every prop stands in the front half of its band (it then paints after
the band it stands on), and the distant layers stand exactly on band edges. `check`
verifies this for every generated template."""
import random

from .nodes import node, sprite, drift
from . import world as art

# Ground bands (near edge, far edge) behind the office, and where the layers stand.
SIDE_X = 4.2                 # the tower's half width plus a margin
BANDS = [("G1", 3.95, 10.0), ("G2a", 9.95, 16.0), ("G2b", 15.95, 22.0), ("G3", 21.95, 40.0),
         ("G4", 39.95, 55.0), ("G5", 54.95, 70.0), ("G6", 69.95, 90.0), ("G7", 89.95, 118.0)]
LAYER_Z = {"hill1": 40.0, "hill2": 70.0, "far": 118.0}
HALF_W = 62                  # half width of the ground: the view plus a factory slide
YARD = (-11.6, -4.6)         # x range of the animal yard (left of the tower, band G2a)
PATH = (6.3, 7.5)            # x range of the lane running back on the right

WORLDS = {
    1: {"front": "#7DB843", "verge": "#8CC152", "walk": "#EBC48E", "kerb": "#C9824A", "lane": "#E3C08C",
        "bands": ["#8CC152"] * 4 + ["#97C95F"] * 2 + ["#A3CF72"] * 2,
        "fields": ["#A8CF5E", "#E8D06A", "#7DB843", "#B9D86E"], "yard": "#A5D65F",
        "trees": ["tree_round", "tree_apple", "tree_round"], "bushes": ["bush", "bush_flower"],
        "small": ["flowers1", "flowers2", "rock"], "far_props": ["tree_round", "house_a", "tree_apple"],
        "sig": [["windmill"], ["barn", "haybale"], ["house_a", "haybale", "mailbox"]],
        "clouds": True},
    2: {"front": "#6FA47C", "verge": "#7FB069", "walk": "#CFC2A8", "kerb": "#8E8474", "lane": "#C2B49A",
        "bands": ["#7FB069"] * 4 + ["#8DB97C"] * 2 + ["#9FC593"] * 2,
        "fields": ["#6FA47C", "#94BE7A", "#7AA56A"], "yard": "#93C27A",
        "trees": ["pine", "pine_tall", "pine"], "bushes": ["bush_dark", "bush"], "small": ["rock", "flowers1"],
        "far_props": ["pine", "house_stone", "pine_tall"],
        "sig": [["house_stone", "lamp"], ["shed", "rock"], ["house_stone", "bench"]],
        "clouds": True, "mist": True},
    3: {"front": "#F6D7A7", "verge": "#F2D29E", "walk": "#C9824A", "kerb": "#8E5530", "lane": "#E9C48C",
        "bands": ["#F6D7A7"] * 3 + ["#EFDDB2"] + ["#3FB8AF"] * 2 + ["#4FC0B8"] * 2,
        "fields": ["#F2CF8F", "#EBC48E"], "yard": "#B9D86E",
        "trees": ["palm", "palm", "palm"], "bushes": ["bush", "umbrella_red"], "small": ["rock", "umbrella_blue"],
        "far_props": ["boat"], "sea_props": ["boat", "wave", "wave"],
        "sig": [["beach_hut", "umbrella_red"], ["beach_hut_red", "bench"], ["lighthouse_small", "umbrella_blue"]],
        "clouds": True, "sea_from": "G4"},
    4: {"front": "#F4F7FA", "verge": "#EEF3F7", "walk": "#C9D3DC", "kerb": "#9FB0C0", "lane": "#DCE5EC",
        "bands": ["#F4F7FA"] * 4 + ["#EAF1F7"] * 2 + ["#E0EAF2"] * 2,
        "fields": ["#BFE3F2", "#E0EAF2"], "yard": "#E8EFE4",
        "trees": ["pine_snow", "pine_snow_tall", "pine_snow"], "bushes": ["snow_mound", "rock_snow"],
        "small": ["snow_mound", "rock_snow"], "far_props": ["pine_snow", "cabin", "pine_snow_tall"],
        "sig": [["snowman", "cabin"], ["cabin", "snowman"], ["snowman", "lamp"]],
        "clouds": True, "lake": True},
    5: {"front": "#5E7048", "verge": "#65784E", "walk": "#B9A58E", "kerb": "#7A6A5A", "lane": "#8E8070",
        "bands": ["#65784E"] * 4 + ["#5E6F50"] * 2 + ["#586854"] * 2,
        "fields": ["#6B7F52", "#57694A"], "yard": "#70845A",
        "trees": ["tree_dusk", "tree_dusk", "pine_dusk"], "bushes": ["bush_dusk"], "small": ["lamp_glow", "bush_dusk"],
        "far_props": ["house_lit", "tree_dusk", "lamp_glow"],
        "sig": [["house_lit", "lamp_glow"], ["house_lit", "bench"], ["lamp_glow", "house_lit"]],
        "clouds": False},
}

# World sizes (width, height) of the props, in scene units.
PROP_SIZE = {
    "tree_round": (1.5, 2.3), "tree_apple": (1.5, 2.3), "tree_dusk": (1.5, 2.3), "pine": (1.1, 2.4),
    "pine_tall": (1.3, 3.2), "pine_snow": (1.1, 2.4), "pine_snow_tall": (1.3, 3.2), "pine_dusk": (1.1, 2.4),
    "palm": (2.2, 3.3), "bush": (1.4, 0.8), "bush_flower": (1.4, 0.8), "bush_dark": (1.4, 0.8),
    "bush_dusk": (1.4, 0.8), "flowers1": (1.2, 0.5), "flowers2": (1.2, 0.5), "rock": (1.0, 0.6),
    "rock_snow": (1.0, 0.6), "snow_mound": (1.4, 0.6), "house_a": (2.4, 2.2), "house_stone": (2.4, 2.2),
    "house_lit": (2.4, 2.2), "cabin": (2.4, 2.2), "barn": (3.0, 2.4), "windmill": (2.6, 3.8),
    "haybale": (1.0, 0.7), "mailbox": (0.6, 1.1), "lamp": (0.7, 2.8), "lamp_glow": (0.7, 2.8),
    "bench": (1.6, 0.9), "umbrella_red": (2.0, 2.2), "umbrella_blue": (2.0, 2.2), "beach_hut": (1.8, 2.2),
    "beach_hut_red": (1.8, 2.2), "lighthouse_small": (1.4, 3.6), "boat": (1.6, 1.8), "wave": (1.2, 0.3),
    "snowman": (1.2, 1.9), "shed": (2.6, 2.0),
}
YARD_SIZE = {"cow": (1.6, 1.2), "sheep": (1.4, 1.1), "hay": (1.2, 0.7), "trough": (1.3, 0.6),
             "tuft": (0.6, 0.34), "shed": (2.6, 2.0)}


def _flat(name, x0, x1, z0, z1, color):
    """A ground piece lying flat from z0 to z1 (a coloured quad, no art)."""
    return node(name, pos=((x0 + x1) / 2, 0, z0), rot=(90, 0, 0),
                comps=[sprite(None, size=(x1 - x0, z1 - z0), pivot=(0.5, 0), billboard=False,
                              color=color + "FF")])


def _stand(name, ref, x, z, size, pack="World", y=0.0, flip=False):
    return node(name, pos=(x, y, z), comps=[sprite(f"{pack}/{ref}", size=size, pivot=(0.5, 0.02), flip=flip)])


def _segments(default, overrides):
    """Cuts [-HALF_W, HALF_W] at the override ranges: [(x0, x1, colour)]."""
    out, x = [], -HALF_W
    for x0, x1, c in sorted(overrides):
        if x0 > x:
            out.append((x, x0, default))
        out.append((x0, x1, c))
        x = x1
    if x < HALF_W:
        out.append((x, HALF_W, default))
    return out


def _ground(w, index, zoo, rnd):
    pieces = []
    # In front of the office: a far strip, a verge, the kerb, and the pavement the
    # passers-by walk on (under the office it runs back so that it paints first).
    pieces.append(_flat("front", -HALF_W, HALF_W, -16, -4.35, w["front"]))
    pieces.append(_flat("verge", -HALF_W, HALF_W, -4.4, -2.1, w["verge"]))
    pieces.append(_flat("kerb", -HALF_W, HALF_W, -2.15, -1.95, w["kerb"]))
    pieces.append(_flat("walk", -SIDE_X, SIDE_X, -2.0, 4.0, w["walk"]))
    pieces.append(_flat("walkL", -HALF_W, -SIDE_X, -2.0, 0.0, w["walk"]))
    pieces.append(_flat("walkR", SIDE_X, HALF_W, -2.0, 0.0, w["walk"]))
    pieces.append(_flat("sideL", -HALF_W, -SIDE_X, -0.05, 4.0, w["bands"][0]))
    pieces.append(_flat("sideR", SIDE_X, HALF_W, -0.05, 4.0, w["bands"][0]))
    for b, (name, z0, z1) in enumerate(BANDS):
        base = w["bands"][b]
        over = []
        near = name in ("G1", "G2a", "G2b", "G3")
        sea = w.get("sea_from") and name >= w["sea_from"]
        if near:
            over.append((PATH[0], PATH[1], w["lane"]))
        if not sea:
            # Patchwork fields, wider far away.
            for side in (-1, 1):
                x = rnd.uniform(12, 16)
                while x < HALF_W - 16:
                    width = rnd.uniform(4, 7) if near else rnd.uniform(7, 14)
                    if rnd.random() < 0.7:
                        x0, x1 = (x, x + width) if side > 0 else (-x - width, -x)
                        over.append((x0, x1, rnd.choice(w["fields"])))
                    x += width + rnd.uniform(3, 10)
        if name == "G2a" and zoo:
            over.append((YARD[0], YARD[1], w["yard"]))
        if w.get("lake") and name == "G3":
            over.append((-24, -13, "#BFE3F2"))
        over = _no_overlap(over)
        for i, (x0, x1, c) in enumerate(_segments(base, over)):
            pieces.append(_flat(f"{name}_{i}", x0, x1, z0, z1, c))
    return pieces


def _no_overlap(over):
    out = []
    for x0, x1, c in sorted(over):
        if out and x0 < out[-1][1]:
            x0 = out[-1][1]
        if x1 > x0:
            out.append((x0, x1, c))
    return out


def _zone(name):
    """The z range in which a prop may stand on band `name` (the front half, with a margin)."""
    for n, z0, z1 in BANDS:
        if n == name:
            return z0 + 0.2, (z0 + z1) / 2 - 0.4
    raise KeyError(name)


def _props(world, index, w, zoo, rnd):
    items = []
    k = [0]

    def put(ref, x, z, scale=1.0, pack="World", y=0.0, flip=None):
        size = PROP_SIZE.get(ref) or YARD_SIZE[ref]
        k[0] += 1
        if flip is None:
            flip = rnd.random() < 0.5 and ref not in ("boat",)
        items.append(_stand(f"{ref}_{k[0]}", ref, x, z, (size[0] * scale, size[1] * scale), pack, y, flip))

    trees, bushes, small = w["trees"], w["bushes"], w["small"]
    # Beside the office and the first floors: bushes and trees close to the tower.
    for side in (-1, 1):
        if side < 0 and zoo:
            put(rnd.choice(bushes), -5.2, rnd.uniform(1.0, 1.5))
        else:
            put(rnd.choice(bushes), 5.0 * side, rnd.uniform(0.6, 1.4))
        put(rnd.choice(trees), 5.4 * side, rnd.uniform(4.6, 6.4), rnd.uniform(0.95, 1.15))
        put(rnd.choice(small), 8.3 * side, rnd.uniform(4.2, 6.0))
        put(rnd.choice(trees), 10.5 * side, rnd.uniform(4.4, 6.2), rnd.uniform(1.0, 1.2))
    # Street lamps at the ends of the pavement.
    lamp = "lamp_glow" if world == 5 else "lamp"
    put(lamp, -4.45, -1.6, flip=False)
    put(lamp, 4.45, -1.6, flip=True)
    # The lane's edge, the signature buildings of this factory, more trees.
    sig = w["sig"][index - 1]
    zl, zh = _zone("G2b")
    put(sig[0], 10.2, rnd.uniform(zl, zh), 1.1)
    if len(sig) > 1:
        put(sig[1], 8.6, rnd.uniform(*_zone("G2a")))
    if len(sig) > 2:
        put(sig[2], 5.6, rnd.uniform(*_zone("G2a")))
    for band in ("G2a", "G2b", "G3"):
        zl, zh = _zone(band)
        for side in (-1, 1):
            n = 3 if band == "G3" else 2
            for i in range(n):
                x = side * rnd.uniform(8.0 if band != "G3" else 5.0, 24)
                if side < 0 and zoo and band in ("G2a", "G2b") and x > YARD[0] - 0.8:
                    x = YARD[0] - rnd.uniform(1, 8)
                if PATH[0] - 0.8 < x < PATH[1] + 0.8:
                    x += 2.2
                put(rnd.choice(trees + bushes), x, rnd.uniform(zl, zh), rnd.uniform(0.9, 1.3))
    # A row of trees along the back of the near fields.
    for side in (-1, 1):
        x = side * rnd.uniform(9, 12)
        while abs(x) < 34:
            put(rnd.choice(trees), x, rnd.uniform(22.3, 23.2), rnd.uniform(1.0, 1.3))
            x += side * rnd.uniform(1.6, 3.2)
    # Far away: scattered things on the distant bands (or boats at sea), drawn larger
    # so that they still read from the top of the tower.
    for band in ("G4", "G5", "G6", "G7"):
        zl, zh = _zone(band)
        sea = w.get("sea_from") and band >= w["sea_from"]
        pool = w["sea_props"] if sea else w["far_props"]
        for i in range(14 if band in ("G4", "G5") else 18):
            x = rnd.uniform(-55, 55)
            if abs(x) < 5 and band == "G4":
                x += 10 * (1 if x >= 0 else -1)
            put(rnd.choice(pool), x, rnd.uniform(zl, zh), rnd.uniform(1.4, 2.2))
    return items


def _yard(world, kind, rnd):
    items = []
    x0, x1 = YARD
    length = x1 - x0
    fence_c = "fence_dark" if world == 5 else "fence"
    items.append(node("fenceBack", pos=((x0 + x1) / 2, 0, 16.05),
                      comps=[sprite(f"Factory/{fence_c}", size=(length, 0.7), pivot=(0.5, 0.02))]))
    items.append(node("fenceFront", pos=((x0 + x1) / 2, 0, 10.02),
                      comps=[sprite(f"Factory/{fence_c}", size=(length, 0.7), pivot=(0.5, 0.02))]))
    zl, zh = 10.35, 12.55
    animal = "cow" if kind == "Cow" else "sheep"
    spots = [(-6.1, 11.0), (-8.0, 10.6), (-9.9, 11.6), (-7.1, 12.3), (-10.6, 10.5)]
    for i, (x, z) in enumerate(spots[:4 if animal == "cow" else 5]):
        size = YARD_SIZE[animal]
        flip = i % 2 == 1
        items.append(node(f"{animal}{i + 1}", pos=(x, 0, z),
                          comps=[sprite(f"Factory/{animal}", size=size, pivot=(0.5, 0.02),
                                        flip=flip)]))
    items.append(node("feed", pos=(-5.3, 0, 12.4),
                      comps=[sprite(f"Factory/{'trough' if animal == 'cow' else 'hay'}",
                                    size=YARD_SIZE['trough' if animal == 'cow' else 'hay'], pivot=(0.5, 0.02))]))
    for i in range(5):
        items.append(node(f"tuft{i + 1}", pos=(rnd.uniform(x0 + 0.4, x1 - 0.4), 0, rnd.uniform(zl, zh)),
                          comps=[sprite("Factory/tuft", size=YARD_SIZE["tuft"], pivot=(0.5, 0.02))]))
    items.append(node("stable", pos=(-9.2, 0, 16.6),
                      comps=[sprite("Factory/shed" if world != 4 else "Factory/shed_snow", size=YARD_SIZE["shed"],
                                    pivot=(0.5, 0.02))]))
    return items


def _layers(world):
    out = []
    for which in ("hill1", "hill2", "far"):
        if world == 3 and which == "hill1":
            continue
        size = art.FAR_DUSK_SIZE if (world == 5 and which == "far") else art.LAYER_SIZE[which]
        out.append(node(which, pos=(0, 0, LAYER_Z[which]),
                        comps=[sprite(f"World/w{world}_{which}", size=size, pivot=(0.5, 0))]))
    return out


def _clouds(world, index, w, rnd):
    out = []
    if not w["clouds"]:
        return out
    spots = [(-30, 56, 104), (-8, 62, 108), (16, 52, 102), (36, 60, 110), (-44, 48, 100),
             (-14, 24, 58), (12, 20, 50), (26, 28, 64), (-24, 18, 48)]
    for i, (x, y, z) in enumerate(spots):
        x += rnd.uniform(-4, 4)
        kind = 1 + (i + index) % 3
        s = (3.2, 1.3) if kind == 1 else (2.4, 1.1) if kind == 2 else (4.2, 1.5)
        k = 3.4 if y > 40 else 2.2
        pos = (x, y, z)
        out.append(node(f"cloud{i + 1}", pos=pos,
                        comps=[sprite(f"World/cloud{kind}", size=(s[0] * k, s[1] * k)),
                               drift(pos, rnd.uniform(2.0, 4.0) * (1 if i % 2 else -1), rnd.uniform(50, 80))]))
    if w.get("mist"):
        for i, (x, y, z) in enumerate([(-20, 2.2, 29.5), (14, 2.8, 30), (0, 6.5, 44), (-30, 9, 66), (28, 8, 62)]):
            out.append(node(f"mist{i + 1}", pos=(x, y, z), comps=[sprite("World/mist", size=(24, 1.8))]))
    return out


def scenery(world, index, zoo, kind=None):
    w = WORLDS[world]
    rnd = random.Random(world * 100 + index)
    children = [node("Ground", children=_ground(w, index, zoo, rnd)),
                node("Props", children=_props(world, index, w, zoo, rnd))]
    if zoo:
        children.append(node("Yard", children=_yard(world, kind, rnd)))
    children.append(node("Distance", children=_layers(world)))
    children.append(node("Sky", children=_clouds(world, index, w, rnd)))
    return node("Scenery", children=children)


# ---------------------------------------------------------------- the depth rule

def _walk(n, parent=(0.0, 0.0, 0.0)):
    p = n.get("position", [0, 0, 0])
    at = (parent[0] + p[0], parent[1] + p[1], parent[2] + p[2])
    yield n, at
    for c in n.get("children", []):
        yield from _walk(c, at)


def check(template):
    """Problems with the painting order of a factory template's scenery: a standing
    sprite whose ground piece would paint over it."""
    flats, stands = [], []
    for n, (x, y, z) in _walk(template):
        comps = n.get("components", [])
        sr = next((c for c in comps if c["type"] == "SpriteRenderer"), None)
        if not sr:
            continue
        if sr.get("billboard", True) is False and n.get("rotation") == [90, 0, 0]:
            w, d = sr["size"]
            flats.append((n["name"], x - w / 2, x + w / 2, z, z + d))
        elif sr.get("billboard", True) and y < 0.01:
            w = sr.get("size", [1, 1])[0]
            stands.append((n["name"], x, z, w))
    problems = []
    for name, x, z, w in stands:
        for fname, x0, x1, z0, z1 in flats:
            if x0 <= x <= x1 and z0 <= z < z1 and (z0 + z1) / 2 <= z + 0.15:
                problems.append(f"{template['name']}: {name} at z {z:.2f} stands in the back half of {fname} "
                                f"({z0:g} .. {z1:g})")
    return problems
