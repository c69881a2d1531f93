"""Writes the factory scene's art and templates: the fifteen factory templates
(assets/Prefab/Factory), the portal (assets/Prefab/Portal), the sprites of the office,
build panel, worlds, animal yard and portal, and the prestige medals (Atlas/UI/ranking*).
Which kind each factory is and whether it has a yard come from the map table."""
import json
import sys

from tools import output
from . import labels, medals, office, portal, world, yard
from .factory import factory
from .palettes import OFFICES
from .portal_template import portal as portal_template
from .scenery import check


def write(rel, text):
    output.write("assets/" + rel, text)


def write_json(rel, obj):
    write(rel, json.dumps(obj, indent=1) + "\n")


def read_maps():
    """MapName -> (ShowZoo, FactoryType) from the design table."""
    out = {}
    with open(output.source("assets/refdata/map"), encoding="utf-8") as f:
        rows = [line.rstrip("\n").split("\t") for line in f if line.strip()]
    header = rows[1]
    for row in rows[2:]:
        r = dict(zip(header, row))
        out[r["MapName"]] = (r["ShowZoo"] == "True", r["FactoryType"])
    return out


def sprites():
    s = {}
    for key, p in OFFICES.items():
        for k in range(office.STRIPS):
            s[f"Office/front_{key}_{k + 1}"] = office.front_strip(p, k)
    for i in range(1, len(office.PILES) + 1):
        s[f"Office/pile{i}"] = office.pile(i)
    s["Office/coin_fx"] = office.coin_fx()
    s["Office/coin_icon"] = office.coin_icon()
    s["Office/collect_plate"] = office.plate()

    s["FactoryLabel/panel"] = labels.panel()
    s["FactoryLabel/btn_green"] = labels.button("#6CC24A", "#4E9A35")
    s["FactoryLabel/btn_off"] = labels.button("#A8A29A", "#807A72")   # the price is not reached yet
    s["FactoryLabel/btn_violet"] = labels.button("#B57EDC", "#8E5BB8", 196, 80)
    s["FactoryLabel/btn_teal"] = labels.button("#3FB8AF", "#2A8C85", 196, 80)
    s["FactoryLabel/pill"] = labels.pill()
    for name in ("coin", "diamond", "clock", "film", "hammer"):
        s[f"FactoryLabel/{name}"] = getattr(labels, name)()

    for w in range(1, 6):
        for which in ("hill1", "hill2", "far"):
            if w == 3 and which == "hill1":
                continue
            s[f"World/w{w}_{which}"] = world.layer(w, which)
    for k in (1, 2, 3):
        s[f"World/cloud{k}"] = world.cloud(k)
    s["World/mist"] = world.mist()
    for name, text in world.props().items():
        s[f"World/{name}"] = text

    s["Factory/fence"] = yard.fence()
    s["Factory/fence_dark"] = yard.fence("#C9B79A")
    s["Factory/cow"] = yard.cow()
    s["Factory/sheep"] = yard.sheep()
    s["Factory/hay"] = yard.hay()
    s["Factory/trough"] = yard.trough()
    s["Factory/tuft"] = yard.tuft()
    s["Factory/shed"] = yard.shed()
    s["Factory/shed_snow"] = yard.shed(snow=True)

    s["Portal/gate"] = portal.gate()
    s["Portal/swirl"] = portal.swirl()
    s["Portal/glow"] = portal.glow()
    s["Portal/plinth"] = portal.plinth()
    s["Portal/crystal_teal"] = portal.crystal("#3FB8AF")
    s["Portal/crystal_violet"] = portal.crystal("#B57EDC")
    s["Portal/sparkle"] = portal.sparkle()
    s["Portal/backdrop"] = portal.backdrop()
    s["Portal/ground"] = portal.ground()
    s["Portal/veil"] = portal.veil()

    for level in range(1, 11):
        s[f"UI/ranking{level}"] = medals.medal(level)
    return s


def generate():
    for ref, text in sprites().items():
        write(f"Atlas/{ref}.svg", text)
    maps = read_maps()
    problems = []
    for w in range(1, 6):
        for i in range(1, 4):
            name = f"Factory_{w}_{i}"
            zoo, kind = maps.get(name, (False, "Toilet"))
            t = factory(w, i, zoo, kind)
            problems += check(t)
            write_json(f"Prefab/Factory/{name}.json", t)
    write_json("Prefab/Portal/Portal.json", portal_template())
    if problems:
        sys.exit("factoryart:\n" + "\n".join(problems))
