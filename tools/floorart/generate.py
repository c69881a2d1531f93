"""Writes the art of the storeys and the customers: the sprites under assets/Atlas/Floor,
assets/Atlas/Customer and assets/Atlas/FloorLabel, and the templates of the three floor
kinds, the two customers, the flying coin, the roof and the coin pop-up."""
import json

from tools import output
from tools.svgkit.sprite import svg
from . import labels, people, rooms, stations, templates
from .labels import coin


def write(rel, content):
    output.write("assets/" + rel, content)


def write_json(rel, data):
    write(rel, json.dumps(data, indent=1, ensure_ascii=False) + "\n")


def floor_sprites():
    out = {}
    for kind in ("toilet", "cow", "sheep"):
        out[f"room_{kind}"] = rooms.room(kind)
        out[f"side_{kind}"] = rooms.side(kind)
        out[f"pillar_{kind}"] = rooms.pillar(kind)
        out[f"beam_{kind}"] = rooms.beam(kind)
        out[f"top_{kind}"] = rooms.top(kind)
        for lv in range(10):
            out[f"door_{kind}_lv{lv}"] = stations.door(kind, lv)
        for k in range(1, 11):
            out[f"booth_back_{kind}_{k}"] = stations.booth_back(kind, k)
            out[f"booth_front_{kind}_{k}"] = stations.booth_front(kind, k)
    for k in range(1, 11):
        out[f"toilet_seat_{k}"] = stations.toilet_seat(k)
        out[f"cow_{k}"] = stations.cow(k)
        out[f"sheep_{k}"] = stations.sheep(k)
        out[f"stool_{k}"] = stations.stool(k)
        out[f"bucket_{k}"] = stations.bucket(k)
        out[f"wool_{k}"] = stations.wool_pile(k)
        out[f"platform_{k}"] = stations.platform(k)
    out["side_lock"] = svg(210, 250, '<rect x="0" y="0" width="210" height="250" fill="#A9B3BB"/>')
    out["lock_tarp"] = rooms.lock_tarp()
    out["lock_scaffold"] = rooms.lock_scaffold()
    out["lock_top"] = rooms.lock_top()
    out["lock_pillar"] = rooms.lock_pillar()
    out["lock_sign"] = rooms.lock_sign()
    out["cone"] = rooms.cone()
    out["roof"] = rooms.roof()
    out["num_plate"] = rooms.num_plate()
    out["money"] = svg(48, 48, coin(24, 24, 21))
    out["coin_small"] = svg(32, 32, coin(16, 16, 14, sw=2.5))
    out["boost_bolt"] = labels.boost_bolt()
    out["boost_streaks"] = labels.boost_streaks()
    for alt, suffix in ((False, "a"), (True, "b")):
        out[f"prop_plant_{suffix}"] = stations.prop_plant(alt)
        out[f"prop_tall_plant_{suffix}"] = stations.prop_tall_plant(alt)
        for kind in ("toilet", "cow", "sheep"):
            out[f"prop_poster_{kind}_{suffix}"] = stations.prop_poster(kind, int(alt))
        out[f"prop_lamp_{suffix}"] = stations.prop_lamp(alt)
        out[f"prop_clock_{suffix}"] = stations.prop_clock(alt)
        out[f"prop_painting_{suffix}"] = stations.prop_painting(alt)
        out[f"prop_trophy_{suffix}"] = stations.prop_trophy(alt)
        out[f"prop_hay_{suffix}"] = stations.prop_hay(alt)
        out[f"prop_milk_can_{suffix}"] = stations.prop_milk_can(alt)
        out[f"prop_lantern_{suffix}"] = stations.prop_lantern(alt)
        out[f"prop_horseshoe_{suffix}"] = stations.prop_horseshoe(alt)
        out[f"prop_basket_{suffix}"] = stations.prop_basket(alt)
        out[f"prop_yarn_{suffix}"] = stations.prop_yarn(alt)
        out[f"prop_flowers_{suffix}"] = stations.prop_flowers(alt)
        out[f"prop_mirror_{suffix}"] = stations.prop_mirror(alt)
    return out


def customer_sprites():
    out = {}
    for kind in ("man", "woman"):
        for p in people.POSES:
            out[f"{kind}_{p}"] = people.pose(kind, p)
        for i, (skin, hair, style) in enumerate(people.HEADS[kind]):
            out[f"{kind}_head{i + 1}"] = people.head(skin, hair, style)
    for e in ("poop1", "poop2", "wait1", "wait2"):
        out[f"emoji_{e}"] = people.bubble(e)
    out["bar_bg"] = people.percent_bg()
    out["bar_fill"] = people.percent_fill()
    return out


def label_sprites():
    return {
        "plate": labels.plate(), "medal": labels.medal(), "bar_bg": labels.bar_bg(), "bar_fill": labels.bar_fill(),
        "star_off": labels.star(False), "star_on": labels.star(True), "button": labels.button(),
        "arrow_up": labels.arrow_up(), "reset_button": labels.reset_button(), "reset_icon": labels.reset_icon(),
        "coin": labels.coin_icon(), "sparkle": labels.sparkle(),
    }


def generate():
    for pack, sprites in (("Floor", floor_sprites()), ("Customer", customer_sprites()),
                          ("FloorLabel", label_sprites())):
        for name, content in sprites.items():
            write(f"Atlas/{pack}/{name}.svg", content)
    for kind in ("toilet", "cow", "sheep"):
        write_json(f"Prefab/Floor/Floor_{kind.capitalize()}.json", templates.floor(kind))
    for kind in ("man", "woman"):
        write_json(f"Prefab/Product/{kind}.json", templates.customer(kind))
    write_json("Prefab/money.json", templates.money())
    write_json("Prefab/floor_Top.json", templates.floor_top())
    write_json("Prefab/Particle/coinCount.json", templates.coin_count())
