"""The portal template: far from the factories (x = 1000) with a camera of its own, since
the main camera is off while the portal shows. The swirl turns by an animation state."""
import math

from .nodes import node, sprite

PITCH = 25.56   # the same look-down as the main camera


def _spin(period, clockwise=True, wobble=None):
    end = -360 if clockwise else 360
    states = [{"name": "spin", "loop": True, "duration": period,
               "curves": [{"target": "", "property": "rotation", "ease": "linear",
                           "keys": [[0, [0, 0, 0]], [period, [0, 0, end]]]}]}]
    return {"type": "Animator", "entry": "spin", "states": states}


def _pulse(period, lo, hi):
    return {"type": "Animator", "entry": "pulse",
            "states": [{"name": "pulse", "loop": True, "duration": period,
                        "curves": [{"target": "", "property": "scale", "ease": "inOutSine",
                                    "keys": [[0, [lo, lo, 1]], [period / 2, [hi, hi, 1]], [period, [lo, lo, 1]]]}]}]}


def _bob(pos, dy, period):
    x, y, z = pos
    return {"type": "Animator", "entry": "bob",
            "states": [{"name": "bob", "loop": True, "duration": period,
                        "curves": [{"target": "", "property": "position", "ease": "inOutSine",
                                    "keys": [[0, [x, y, z]], [period / 2, [x, y + dy, z]], [period, [x, y, z]]]}]}]}


CAMERA = (0.0, 13.2, -17.5)


def _behind(point, k):
    """A point pushed away from the portal camera by the factor k: things there look the
    same size when scaled by k, and paint before what stands at `point`."""
    return tuple(c + k * (p - c) for p, c in zip(point, CAMERA))


def portal():
    # The gate faces the camera (a billboard, so its arch does not bend in perspective).
    # The glow, the veil and the swirl fill its opening from just behind, in planes that
    # face the camera too, each a little farther than the one before.
    plinth_top = 1.75
    up = (0.0, math.cos(math.radians(PITCH)), math.sin(math.radians(PITCH)))
    base = (0.0, plinth_top, 0.0)
    centre = tuple(b + 3.6 * u for b, u in zip(base, up))
    face = (PITCH, 0, 0)
    sparkles = {"type": "ParticleEffect", "sprite": "Portal/sparkle", "playOnAwake": True, "loop": True,
                "duration": 2, "rate": 14, "lifetime": [1.2, 2.2], "speed": [0.3, 0.9], "size": [0.18, 0.36],
                "direction": 90, "spread": 360, "gravity": [0, 0.25], "endScale": 0.2, "fadeOut": True,
                "maxParticles": 60}
    motes = dict(sparkles, rate=6, speed=[0.2, 0.5], size=[0.12, 0.24], lifetime=[2.5, 4.0], gravity=[0, 0.4])
    crystals = []
    # Crystals hovering round the gate (the ones behind the plaza float high enough to
    # paint after it).
    for i, (x, y, z, c, s) in enumerate([(-3.7, 1.2, -2.2, "teal", 0.9), (3.8, 1.3, -2.0, "violet", 1.0),
                                         (-3.6, 4.6, 0.8, "violet", 0.7), (3.7, 5.2, 0.8, "teal", 0.75),
                                         (-2.9, 0.9, -3.6, "violet", 0.55), (3.0, 0.9, -3.4, "teal", 0.5)]):
        pos = (x, y, z)
        crystals.append(node(f"crystal{i + 1}", pos=pos,
                             comps=[sprite(f"Portal/crystal_{c}", size=(0.9 * s, 1.6 * s), pivot=(0.5, 0.5)),
                                    _bob(pos, 0.25, 3.0 + i * 0.4)]))
    return node("Portal", pos=(1000, 0, 0), children=[
        node("PortalCamera", pos=CAMERA, rot=(PITCH, 0, 0),
             comps=[{"type": "Camera", "main": False, "depth": 1, "fieldOfView": 40,
                     "backgroundColor": "#2B2356FF"}]),
        node("Backdrop", pos=(0, 0, 26), comps=[sprite("Portal/backdrop", size=(64, 15), pivot=(0.5, 0))]),
        node("Ground", pos=(0, 0, -16), rot=(90, 0, 0),
             comps=[sprite(None, size=(90, 42), pivot=(0.5, 0), billboard=False, color="#5E7A6EFF")]),
        # The plaza faces the camera, drawn as it looks from there (the camera never moves).
        node("Plaza", pos=(0, 0, 0.2), comps=[sprite("Portal/ground", size=(15, 8.4), pivot=(0.5, 0.55))]),
        node("Glow", pos=_behind(centre, 1.05), rot=face, scale=1.05, children=[
            node("halo", comps=[sprite("Portal/glow", size=(7.0, 7.0), billboard=False), _pulse(2.4, 0.92, 1.08)]),
        ]),
        node("Veil", pos=_behind(base, 1.03), rot=face, scale=1.03,
             comps=[sprite("Portal/veil", size=(3.6, 4.3), pivot=(0.5, 0), billboard=False)]),
        node("Plinth", pos=(0, 0, -0.4), comps=[sprite("Portal/plinth", size=(6.8, 1.98), pivot=(0.5, 0))]),
        node("Swirl", pos=_behind(centre, 1.015), rot=face, scale=1.015, children=[
            node("arms", comps=[sprite("Portal/swirl", size=(3.5, 3.5), billboard=False), _spin(4.0)]),
            node("inner", pos=(0, 0, -0.01), scale=(0.55, 0.55, 1),
                 comps=[sprite("Portal/swirl", size=(3.5, 3.5), billboard=False, color="#FFFFFFB0"),
                        _spin(2.6, clockwise=False)]),
        ]),
        node("Gate", pos=base, comps=[sprite("Portal/gate", size=(5.0, 6.2), pivot=(0.5, 0))]),
        node("Sparkles", pos=(0, centre[1] - 1.2, -0.6), comps=[sparkles]),
        node("Motes", pos=(0, 0.4, -2.0), comps=[motes]),
        node("Crystals", children=crystals),
    ])
