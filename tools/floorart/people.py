"""Customers: body poses (80 x 130 px, feet at the bottom centre, neck at 120 px up) and
heads (60 x 60 px, neck at (30, 53)). Everything is drawn in profile facing right; the
renderer mirrors a figure that turns round."""
import math

from tools.svgkit.sprite import OUT, SW, svg, rect, circle, ellipse, path, limb, line, mix

W, H = 80, 130
NECK_Y = 10      # neck, 1.2 units above the feet
HIP_Y = 55       # hips standing, 0.75 above the feet
SEAT_HIP_Y = 85  # hips seated, 0.45 above the feet

BODIES = {
    "man": {"shirt": "#58C3FF", "shirt2": "#3FA2DA", "legs": "#4E5D8C", "shoe": "#5A3A2E",
            "skin": "#F6C9A0", "dress": None},
    "woman": {"shirt": "#E8708F", "shirt2": "#C9506F", "legs": "#F6C9A0", "shoe": "#8E3B5A",
              "skin": "#F6C9A0", "dress": "#B57EDC"},
}


def _leg(hip, angle, knee_bend, color, shoe, length=58, width=13):
    """A leg from the hip, swung by angle (degrees, + forward), knee bent backwards."""
    a = math.radians(angle)
    kx, ky = hip[0] + math.sin(a) * length * 0.5, hip[1] + math.cos(a) * length * 0.5
    b = math.radians(angle - knee_bend)
    fx, fy = kx + math.sin(b) * length * 0.5, ky + math.cos(b) * length * 0.5
    out = limb([hip, (kx, ky), (fx, fy)], color, width)
    out += path(f"M{fx - 6:g} {fy - 5:g} L{fx + 10:g} {fy - 5:g} Q{fx + 15:g} {fy + 3:g} {fx + 9:g} {fy + 5:g} "
                f"L{fx - 6:g} {fy + 5:g} Z", shoe)
    return out


def _arm(shoulder, points, sleeve, skin, width=11):
    pts = [shoulder] + points
    hand = pts[-1]
    return limb(pts, sleeve, width) + circle(hand[0], hand[1], 5.5, skin)


def _torso(kind, top, hip, lean=0):
    c = BODIES[kind]
    x0, x1 = 21 + lean, 59 + lean
    if c["dress"]:
        # A sleeveless dress over a top: fitted above, flared to the knee.
        d = (f"M{x0 + 2:g} {top + 4:g} Q{40 + lean:g} {top - 4:g} {x1 - 2:g} {top + 4:g} L{x1 - 1:g} {hip - 8:g} "
             f"L{x1 + 8:g} {hip + 26:g} Q{40:g} {hip + 32:g} {x0 - 8:g} {hip + 26:g} L{x0 + 1:g} {hip - 8:g} Z")
        return path(d, c["dress"]) + rect(x0 + 1, hip - 14, x1 - x0 - 2, 6, mix(c["dress"], OUT, 0.3), stroke=None)
    d = (f"M{x0:g} {top + 8:g} Q{x0:g} {top:g} {x0 + 10:g} {top:g} L{x1 - 10:g} {top:g} Q{x1:g} {top:g} "
         f"{x1:g} {top + 8:g} L{x1 - 1:g} {hip + 2:g} L{x0 + 1:g} {hip + 2:g} Z")
    return (path(d, c["shirt"]) + rect(x0 + 1, hip - 4, x1 - x0 - 2, 7, c["legs"], stroke=None) +
            line(40 + lean, top + 4, 40 + lean, hip - 6, c["shirt2"], 2.5))


def pose(kind, name):
    """One body frame: stand, walk1..walk4, sit, wash1, wash2, watch, tap1, tap2."""
    c = BODIES[kind]
    skin, sleeve = c["skin"], c["shirt"] if not c["dress"] else c["shirt"]
    legs = c["legs"]
    body = ""
    shoulder = (40, NECK_Y + 8)
    if name == "sit":
        hip = (38, SEAT_HIP_Y)
        top = SEAT_HIP_Y - 75 + 30  # neck lowered by the hips' drop
        shoulder = (40, top + 8)
        # thighs forward, shins down to the floor
        for dx, col in ((4, mix(legs, OUT, 0.25)), (0, legs)):
            body += limb([(hip[0] + dx, hip[1]), (hip[0] + 26 + dx, hip[1] + 1), (hip[0] + 24 + dx, 122)], col, 12)
            body += path(f"M{hip[0] + 18 + dx:g} 119 L{hip[0] + 34 + dx:g} 119 Q{hip[0] + 39 + dx:g} 126 "
                         f"{hip[0] + 33 + dx:g} 128 L{hip[0] + 18 + dx:g} 128 Z", c["shoe"])
        if c["dress"]:
            body += path(f"M26 {top + 4} Q40 {top - 4} 54 {top + 4} L55 {hip[1] - 6} L70 {hip[1] + 6} "
                         f"Q48 {hip[1] + 12} 24 {hip[1] + 6} L25 {hip[1] - 6} Z", c["dress"])
        else:
            body += _torso(kind, top, hip[1])
        body += _arm(shoulder, [(48, top + 30), (60, top + 36)], sleeve, skin)
        return svg(W, H, body)
    if name == "wash1" or name == "wash2":
        hip = (40, HIP_Y)
        body += _leg(hip, -4, 0, mix(legs, OUT, 0.25), c["shoe"]) + _leg(hip, 4, 0, legs, c["shoe"])
        body += _torso(kind, NECK_Y, HIP_Y)
        y = 40 if name == "wash1" else 36
        body += _arm(shoulder, [(50, 34), (62, y)], sleeve, skin)
        body += _arm(shoulder, [(52, 32), (64, 78 - y)], mix(sleeve, OUT, 0.15), skin)
        # soap bubbles
        body += circle(70, 28 if name == "wash1" else 24, 3.5, "#FFFFFF", sw=1.5)
        body += circle(74, 36, 2.5, "#DFF6FF", sw=1.5)
        return svg(W, H, body)
    if name == "watch":
        hip = (40, HIP_Y)
        body += _leg(hip, -3, 0, mix(legs, OUT, 0.25), c["shoe"]) + _leg(hip, 3, 0, legs, c["shoe"])
        body += _torso(kind, NECK_Y, HIP_Y)
        body += _arm(shoulder, [(38, 40), (40, 60)], mix(sleeve, OUT, 0.15), skin)
        body += _arm(shoulder, [(56, 32), (62, 18)], sleeve, skin)
        body += rect(57, 19, 9, 7, "#FFC93C", rx=2, sw=2)
        return svg(W, H, body)
    if name in ("tap1", "tap2"):
        hip = (40, HIP_Y)
        body += _leg(hip, -3, 0, mix(legs, OUT, 0.25), c["shoe"])
        lift = 12 if name == "tap2" else 0
        body += _leg(hip, 6 + lift, lift, legs, c["shoe"])
        body += _torso(kind, NECK_Y, HIP_Y)
        body += _arm(shoulder, [(32, 36), (44, 50)], sleeve, skin)
        return svg(W, H, body)
    # stand and the four walk frames
    swing = {"stand": 0, "walk1": 22, "walk2": 8, "walk3": -22, "walk4": -8}[name]
    bend = {"stand": 0, "walk1": 0, "walk2": 18, "walk3": 0, "walk4": 18}[name]
    hip = (40, HIP_Y)
    spread = 5 if name == "stand" else 0
    back_leg = _leg((36, HIP_Y), -swing - spread, bend if swing < 0 else 0, mix(legs, OUT, 0.25), c["shoe"])
    front_leg = _leg((44, HIP_Y), swing + spread, bend if swing > 0 else 0, legs, c["shoe"])
    back_arm = _arm(shoulder, [(40 + swing * 0.5, 38), (42 + swing * 0.8, 58)], mix(sleeve, OUT, 0.15), skin)
    front_arm = _arm(shoulder, [(40 - swing * 0.5, 38), (42 - swing * 0.8, 58)], sleeve, skin)
    body += back_arm + back_leg + front_leg + _torso(kind, NECK_Y, HIP_Y) + front_arm
    return svg(W, H, body)


POSES = ["stand", "walk1", "walk2", "walk3", "walk4", "sit", "wash1", "wash2", "watch", "tap1", "tap2"]

# Head variants: (skin, hair colour, style)
HEADS = {
    "man": [("#F6C9A0", "#6B3E26", "short"), ("#E0A878", "#2E2626", "spiky"),
            ("#F9D7B5", "#E9B84A", "short"), ("#C68A5E", "#2E2626", "cap")],
    "woman": [("#F6C9A0", "#8E5530", "long"), ("#F9D7B5", "#E9B84A", "ponytail"),
              ("#C68A5E", "#2E2626", "bob"), ("#E0A878", "#C4493A", "bun")],
}


def head(skin, hair, style):
    cx, cy, r = 30, 30, 17
    back, front = "", ""
    if style == "long":
        back += path(f"M{cx - 18} {cy - 6} Q{cx - 20} {cy + 24} {cx - 8} {cy + 26} L{cx + 6} {cy + 20} "
                     f"L{cx + 8} {cy - 10} Z", hair)
    if style == "ponytail":
        back += path(f"M{cx - 14} {cy - 10} Q{cx - 30} {cy - 6} {cx - 26} {cy + 16} Q{cx - 20} {cy + 4} "
                     f"{cx - 12} {cy + 2} Z", hair)
    if style == "bun":
        back += circle(cx - 13, cy - 15, 8, hair)
    out = back
    out += ellipse(cx - 10, cy + 2, 4.5, 5.5, skin)  # ear drawn under the face edge
    out += circle(cx, cy, r, skin)
    out += ellipse(cx - 10, cy + 2, 3, 4, skin, stroke=None)
    out += path(f"M{cx + 15} {cy - 1} Q{cx + 21} {cy + 3} {cx + 15} {cy + 6}", skin, sw=2.5)  # nose
    out += ellipse(cx + 8, cy - 2, 2.2, 3, OUT, stroke=None)  # eye
    out += path(f"M{cx + 5} {cy + 9} Q{cx + 10} {cy + 12} {cx + 13} {cy + 8}", "none", sw=2.2)  # smile
    out += ellipse(cx + 4, cy + 6, 3, 2, "#F39A8B", stroke=None, opacity=0.7)  # cheek
    if style == "short":
        front += path(f"M{cx - 17} {cy + 2} Q{cx - 18} {cy - 19} {cx + 1} {cy - 18} Q{cx + 16} {cy - 17} "
                      f"{cx + 16} {cy - 6} Q{cx + 6} {cy - 10} {cx - 6} {cy - 6} L{cx - 9} {cy + 2} Z", hair)
    elif style == "spiky":
        front += path(f"M{cx - 17} {cy + 2} L{cx - 19} {cy - 14} L{cx - 10} {cy - 15} L{cx - 8} {cy - 24} "
                      f"L{cx} {cy - 17} L{cx + 6} {cy - 24} L{cx + 9} {cy - 15} L{cx + 18} {cy - 12} "
                      f"L{cx + 15} {cy - 6} Q{cx + 4} {cy - 10} {cx - 7} {cy - 6} L{cx - 9} {cy + 2} Z", hair)
    elif style == "cap":
        front += path(f"M{cx - 17} {cy - 4} Q{cx - 16} {cy - 21} {cx + 1} {cy - 20} Q{cx + 16} {cy - 19} "
                      f"{cx + 16} {cy - 7} L{cx - 17} {cy - 4} Z", "#E8483B")
        front += path(f"M{cx + 10} {cy - 8} L{cx + 28} {cy - 6} Q{cx + 28} {cy - 2} {cx + 22} {cy - 2} "
                      f"L{cx + 10} {cy - 3} Z", "#C4493A")
        front += path(f"M{cx - 17} {cy - 3} L{cx - 10} {cy - 4} L{cx - 10} {cy + 4} L{cx - 16} {cy + 4} Z", hair)
    elif style in ("long", "ponytail", "bob", "bun"):
        front += path(f"M{cx - 18} {cy + 6} Q{cx - 20} {cy - 19} {cx + 1} {cy - 19} Q{cx + 18} {cy - 18} "
                      f"{cx + 17} {cy - 4} Q{cx + 5} {cy - 12} {cx - 5} {cy - 7} L{cx - 7} {cy + 6} Z", hair)
        if style == "bob":
            front += path(f"M{cx - 18} {cy} Q{cx - 22} {cy + 18} {cx - 6} {cy + 18} L{cx - 5} {cy + 4} Z", hair)
        if style == "ponytail":
            front += circle(cx - 15, cy - 8, 3.5, "#E8483B", sw=2)
    out += front
    # the neck under the head
    neck = rect(cx - 5, cy + 14, 10, 11, skin)
    return svg(60, 60, neck + out)


def bubble(kind):
    """Emoji speech bubbles, 64 x 64 px."""
    b = path("M10 6 L54 6 Q60 6 60 12 L60 40 Q60 46 54 46 L36 46 L28 58 L28 46 L10 46 Q4 46 4 40 L4 12 "
             "Q4 6 10 6 Z", "#FFFFFF")
    if kind == "poop1":      # happy smile with stars
        face = (circle(32, 26, 14, "#FFC93C", sw=2.5) + ellipse(27, 23, 1.8, 2.6, OUT, stroke=None) +
                ellipse(37, 23, 1.8, 2.6, OUT, stroke=None) +
                path("M25 29 Q32 37 39 29 Z", "#E8483B", sw=2))
    elif kind == "poop2":    # relieved: closed eyes and a heart
        face = (circle(26, 26, 13, "#FFC93C", sw=2.5) + path("M20 24 Q23 21 26 24", "none", sw=2) +
                path("M27 24 Q30 21 33 24", "none", sw=2) + path("M21 30 Q26 34 31 30", "none", sw=2) +
                path("M46 20 C46 14 54 14 54 20 C54 25 48 28 46 31 C44 28 38 25 38 20 C38 14 46 14 46 20 Z",
                     "#E8483B", sw=2))
    elif kind == "wait1":    # impatient: frown and a steam puff
        face = (circle(30, 26, 14, "#F39A6B", sw=2.5) + line(23, 19, 28, 22, OUT, 2.2) +
                line(37, 19, 32, 22, OUT, 2.2) + ellipse(26, 24, 1.6, 2, OUT, stroke=None) +
                ellipse(34, 24, 1.6, 2, OUT, stroke=None) + path("M24 33 Q30 28 36 33", "none", sw=2.2) +
                circle(50, 14, 4, "#D9D9D9", sw=1.5) + circle(54, 20, 3, "#D9D9D9", sw=1.5))
    else:                    # wait2: a clock with a sweat drop
        face = (circle(30, 26, 14, "#FFF1D6", sw=2.5) + line(30, 26, 30, 17, OUT, 2.5) +
                line(30, 26, 37, 28, OUT, 2.5) + circle(30, 26, 1.8, OUT, stroke=None) +
                path("M49 14 Q53 21 49 24 Q45 21 49 14 Z", "#58C3FF", sw=1.8))
    return svg(64, 64, b + face)


def percent_bg():
    return svg(90, 18, rect(1.5, 1.5, 87, 15, "#4A2C2A", rx=7.5, stroke="#FFFFFF", sw=2))


def percent_fill():
    return svg(80, 10, rect(0, 0, 80, 10, "#6CC24A", rx=5, stroke=None) +
               rect(3, 1.5, 74, 3, "#B9F08F", rx=1.5, stroke=None))
