"""Stations (ten styles per kind), doors (ten styles per kind) and decoration props.
Style k of ten: 0 plain … 9 fanciest for stations; doors and props use steps 0–4 in a
first palette and 5–9 as the same steps in a second one."""
from tools.svgkit.sprite import OUT, svg, rect, circle, ellipse, path, poly, line, limb, star_points, mix

GOLD, GOLD_D, GOLD_L = "#FFC93C", "#E59E1E", "#FFF3B0"

# Station palettes by style 1..10: (booth frame, booth back, accent)
STATION_STYLES = [
    ("#EBC48E", "#FFF1D6", "#C9824A"),
    ("#C9824A", "#F6D7A7", "#8E5530"),
    ("#3FB8AF", "#E4F6F3", "#2E9C94"),
    ("#58C3FF", "#E6F6FF", "#3FA2DA"),
    ("#6CC24A", "#EAF7E0", "#4E9E33"),
    ("#E2674A", "#FFE6DC", "#C4493A"),
    ("#B57EDC", "#F3E8FA", "#8F5CB8"),
    ("#8E5530", "#F6D7A7", GOLD_D),
    ("#4A5A8C", "#E3E8F6", GOLD),
    (GOLD, "#FFF3B0", GOLD_D),
]

# Door palettes: steps 0..4 in palette A (doors lv0..lv4) and B (lv5..lv9)
DOOR_A = ["#EBC48E", "#C9824A", "#E2674A", "#3FB8AF", "#B57EDC"]
DOOR_B = ["#C8CDD2", "#58C3FF", "#6CC24A", "#4A5A8C", "#E8483B"]


def _gold_trim(step):
    return step >= 3


# ---- doors (art drawn so that it reads right once the closed door shows it mirrored) ----------

def door(kind, lv):
    step = lv % 5
    base = (DOOR_A if lv < 5 else DOOR_B)[step]
    dark = mix(base, OUT, 0.3)
    light = mix(base, "#FFFFFF", 0.35)
    trim = GOLD if _gold_trim(step) else dark
    if kind == "toilet":
        w, h = 95, 105
        b = rect(2, 2, w - 4, h - 4, base, rx=6)
        if step >= 1:
            b += rect(14, 12, w - 28, 32, light, rx=4, stroke=trim, sw=3)
            b += rect(14, 54, w - 28, 38, light, rx=4, stroke=trim, sw=3)
        else:
            for x in range(20, w - 10, 18):
                b += line(x, 10, x, h - 10, dark, 2)
        if step >= 2:
            for y in (20, 27, 34):
                b += line(24, y, w - 24, y, dark, 2.5)
        if step == 4:
            b += poly(star_points(w / 2, 73, 11, 5), GOLD, sw=2.5)
        # handle (on the far side from the hinge once mirrored)
        b += rect(w - 16, 46, 8, 16, GOLD if step >= 2 else "#D9D9D9", rx=3, sw=2.5)
        b += rect(2, 2, w - 4, h - 4, "none", rx=6, stroke=trim if step >= 3 else OUT, sw=4)
        return svg(w, h, b)
    if kind == "cow":
        w, h = 95, 85
        b = rect(2, 2, w - 4, h - 4, base, rx=5)
        for x in range(17, w - 5, 15):
            b += line(x, 6, x, h - 6, dark, 2.5)
        b += rect(6, 7, w - 12, 11, light, rx=3, stroke=trim, sw=2.5)
        b += rect(6, h - 18, w - 12, 11, light, rx=3, stroke=trim, sw=2.5)
        b += limb([(12, h - 18), (w - 12, 18)], light, 8, outline=trim, sw=2.5)
        if step >= 1:
            b += limb([(12, 18), (w - 12, h - 18)], light, 8, outline=trim, sw=2.5)
        if step >= 2:
            b += path(f"M{w / 2 - 11:g} 30 Q{w / 2:g} 14 {w / 2 + 11:g} 30", "none",
                      stroke=GOLD if step >= 3 else "#C8CDD2", sw=6)
        if step == 4:
            b += poly(star_points(w / 2, 52, 9, 4), GOLD, sw=2.5)
        b += rect(w - 16, 36, 8, 14, "#D9D9D9", rx=3, sw=2.5)
        b += rect(2, 2, w - 4, h - 4, "none", rx=5, stroke=trim if step >= 3 else OUT, sw=4)
        return svg(w, h, b)
    # sheep pen: a slatted gate one can see through
    w, h = 95, 85
    b = ""
    for x in range(8, w - 4, 17):
        b += rect(x, 6, 11, h - 10, base, rx=4, sw=3)
    b += rect(3, 14, w - 6, 11, light, rx=4, stroke=trim, sw=3)
    b += rect(3, h - 28, w - 6, 11, light, rx=4, stroke=trim, sw=3)
    if step >= 1:
        b += limb([(10, h - 22), (w - 10, 20)], light, 7, outline=trim, sw=2.5)
    if step >= 2:
        b += path(f"M{w / 2:g} 56 C{w / 2:g} 48 {w / 2 + 12:g} 48 {w / 2 + 12:g} 56 C{w / 2 + 12:g} 63 {w / 2 + 3:g} 66 "
                  f"{w / 2:g} 70 C{w / 2 - 3:g} 66 {w / 2 - 12:g} 63 {w / 2 - 12:g} 56 C{w / 2 - 12:g} 48 {w / 2:g} 48 "
                  f"{w / 2:g} 56 Z", "#E8483B" if step < 4 else GOLD, sw=2.5)
    if step >= 3:
        b += circle(w - 14, 8, 6, GOLD, sw=2.5)
    return svg(w, h, b)


# ---- station parts ----------------------------------------------------------------------------

def booth_back(kind, k):
    """The inside of the booth, 1.5 x 2.0 units, on the back wall."""
    frame, back, accent = STATION_STYLES[k - 1]
    w, h = 150, 200
    if kind == "toilet":
        b = rect(2, 2, w - 4, h - 4, back, stroke=OUT, sw=3)
        for y in range(20, h, 24):
            b += line(4, y, w - 4, y, mix(back, OUT, 0.12), 2)
        for x in range(26, w, 26):
            b += line(x, 4, x, h - 4, mix(back, OUT, 0.12), 2)
        b += rect(2, h - 60, w - 4, 58, frame, stroke=None, opacity=0.55)
        if k >= 7:  # a framed picture over the cistern
            b += rect(82, 40, 44, 34, GOLD if k >= 8 else accent, rx=3, sw=3)
            b += rect(88, 46, 32, 22, "#8ED2F0", stroke=None) + poly([(88, 68), (100, 54), (110, 64), (120, 56), (120, 68)], "#8CC152", stroke=None)
        if k >= 5:  # a small plant on a shelf
            b += rect(14, 70, 40, 6, accent, rx=2, sw=2.5)
            b += path("M34 70 Q22 52 28 44 Q34 56 34 70 Q38 50 48 46 Q44 62 34 70 Z", "#6CC24A", sw=2.5)
        if k >= 2:  # paper roll
            b += rect(22, 118, 6, 14, "#B0B0B0", sw=2) + circle(34, 124, 9, "#FFFFFF", sw=2.5) + circle(34, 124, 3, "#D9D9D9", stroke=None)
        return svg(w, h, b)
    if kind == "cow":
        b = rect(2, 2, w - 4, h - 4, mix(frame, "#FFFFFF", 0.15), stroke=OUT, sw=3)
        for x in range(20, w, 22):
            b += line(x, 4, x, h - 4, mix(frame, OUT, 0.25), 2.5)
        # hay rack with hay
        b += rect(70, 60, 74, 10, accent, sw=3)
        b += path("M72 62 Q80 36 96 48 Q104 30 118 46 Q132 34 142 62 Z", "#F2CF5B", sw=3)
        for x in range(76, 142, 12):
            b += line(x, 70, x + 4, 108, accent, 4)
        b += rect(70, 104, 74, 8, accent, sw=3)
        if k >= 4:  # a rosette ribbon won at the fair
            b += circle(30, 50, 13, "#58C3FF" if k < 8 else GOLD, sw=3) + circle(30, 50, 6, "#FFFFFF", sw=2)
            b += poly([(24, 60), (20, 82), (27, 76), (30, 84), (32, 62)], "#58C3FF" if k < 8 else GOLD_D, sw=2.5)
        return svg(w, h, b)
    b = rect(2, 2, w - 4, h - 4, mix(back, frame, 0.25), stroke=OUT, sw=3)
    for y in (70, 110):
        b += rect(4, y, w - 8, 10, frame, sw=2.5)
    for x in range(14, w, 34):
        b += rect(x, 60, 10, 80, mix(frame, "#FFFFFF", 0.2), sw=2.5)
    b += path("M10 196 Q30 160 60 176 Q80 150 110 172 Q130 160 142 196 Z", "#F2CF5B", sw=3)
    if k >= 4:
        b += circle(118, 36, 12, "#B57EDC" if k < 8 else GOLD, sw=3) + circle(118, 36, 5, "#FFFFFF", sw=2)
    return svg(w, h, b)


def booth_front(kind, k):
    """The stall front around the doorway, drawn facing the camera: 1.5 x 1.85 units.
    The doorway spans x 15 … 110 px and is open."""
    frame, back, accent = STATION_STYLES[k - 1]
    w, h = 150, 185
    dark = mix(frame, OUT, 0.3)
    b = ""
    if kind == "toilet":
        b += rect(2, 8, 14, h - 10, frame, rx=3)                           # left post
        b += rect(108, 8, 40, h - 10, frame, rx=3)                         # right panel
        b += rect(2, 2, w - 4, 20, accent, rx=5)                           # header rail
        # the restroom sign: a man and a woman
        b += rect(113, 42, 30, 34, "#FFFFFF", rx=5, sw=2.5)
        b += circle(121, 50, 3, "#3FA2DA", stroke=None) + rect(118, 54, 6, 14, "#3FA2DA", rx=2, stroke=None)
        b += circle(135, 50, 3, "#E8483B", stroke=None) + poly([(135, 53), (140, 66), (130, 66)], "#E8483B", stroke=None)
        b += line(128, 46, 128, 72, "#D9D9D9", 1.5)
        if k >= 3:
            b += path("M128 88 Q135 98 128 102 Q121 98 128 88 Z", "#58C3FF", sw=2)
        if k >= 8:
            b += rect(2, 2, w - 4, 20, "none", rx=5, stroke=GOLD, sw=3)
            b += poly(star_points(128, 130, 10, 4.5), GOLD, sw=2.5)
        if k == 10:
            b += path("M110 2 L118 -0 L128 10 L138 0 L146 2 L144 18 L112 18 Z", GOLD, sw=2.5)
        return svg(w, h, b)
    # Stable and pen: thin posts and a rail only, so the animal inside shows.
    b += rect(2, 14, 13, h - 16, frame, rx=3)
    b += rect(109, 14, 13, h - 16, frame, rx=3)
    b += rect(0, 4, 126, 16, accent, rx=4)
    if kind == "cow":
        b += rect(124, 60, 22, 10, frame, rx=2, sw=2.5)           # a hook for the milking stool
        if k >= 5:  # lantern
            b += line(135, 70, 135, 78, OUT, 2.5) + rect(127, 78, 16, 22, GOLD if k >= 8 else "#FFE08A", rx=4, sw=2.5)
    else:
        for y in (70, 120):
            b += rect(0, y, 15, 8, accent, rx=2, sw=2)
        if k >= 5:
            b += path("M134 96 C134 88 146 88 146 96 C146 103 137 106 134 110 C131 106 122 103 122 96 C122 88 134 88 134 96 Z",
                      "#E8483B" if k < 8 else GOLD, sw=2.5)
    if k == 10:
        b += poly(star_points(63, 12, 10, 4.5), GOLD, sw=2.5)
    elif k >= 8:
        b += rect(0, 4, 126, 16, "none", rx=4, stroke=GOLD, sw=3)
    return svg(w, h, b)


def toilet_seat(k):
    """The toilet in profile with the cistern on the right, 0.75 x 0.9 units."""
    w, h = 75, 90
    bowl = "#FFFFFF" if k < 8 else ("#FFF3B0" if k < 10 else GOLD)
    trim = "#D9D9D9" if k < 8 else GOLD_D
    b = rect(44, 14, 26, 44, bowl, rx=5)                   # cistern
    b += rect(40, 8, 34, 10, trim, rx=4)                   # lid
    b += rect(58, 2, 10, 7, trim, rx=2, sw=2.5)            # button
    b += path("M4 44 L60 44 Q60 70 40 74 L38 88 L20 88 L22 74 Q6 68 4 44 Z", bowl)  # bowl and foot
    b += rect(2, 38, 60, 9, trim if k >= 6 else "#E6E6E6", rx=4)   # seat
    if k == 10:
        b += path("M46 8 L48 -2 L54 4 L57 -4 L60 4 L66 -2 L68 8 Z", GOLD, sw=2)
    return svg(w, h, b)


def stool(k):
    frame, _, accent = STATION_STYLES[k - 1]
    b = rect(2, 6, 40, 10, frame, rx=4) + line(8, 16, 4, 44, OUT, 5) + line(36, 16, 40, 44, OUT, 5)
    b += line(8, 16, 5, 43, accent, 2.5) + line(36, 16, 39, 43, accent, 2.5)
    return svg(44, 46, b)


def bucket(k):
    metal = "#C8CDD2" if k < 5 else ("#E2A26A" if k < 8 else GOLD)
    b = path("M6 14 L44 14 L40 48 L10 48 Z", metal)
    b += ellipse(25, 14, 19, 5, "#FFFFFF", sw=2.5)
    b += line(8, 28, 42, 28, mix(metal, OUT, 0.3), 2.5)
    b += path("M6 14 Q25 -8 44 14", "none", sw=2.5)
    return svg(50, 52, b)


def cow(k):
    """A cow in profile facing right, 1.4 x 1.15 units, her udder under the left side."""
    w, h = 140, 115
    spots = OUT if k % 2 else "#8E5530"
    b = ""
    b += path("M14 40 Q4 46 6 70", "none", sw=4)                       # tail
    b += circle(6, 72, 4, OUT, stroke=None)
    for x in (22, 40, 92, 108):                                        # legs
        b += rect(x, 70, 12, 38, "#FFFFFF", rx=4)
        b += rect(x, 100, 12, 10, "#6E4A3A", rx=3)
    b += rect(12, 30, 110, 48, "#FFFFFF", rx=22)                        # body
    b += path("M40 34 Q54 30 60 44 Q52 58 38 52 Q30 42 40 34 Z", spots, stroke=None)
    b += path("M82 48 Q96 42 102 56 Q92 70 80 62 Z", spots, stroke=None)
    b += ellipse(36, 78, 13, 8, "#F7A8B8", sw=3)                        # udder
    for x in (30, 36, 42):
        b += rect(x - 2, 82, 4, 7, "#F7A8B8", rx=2, sw=2)
    b += path("M112 36 Q118 20 134 22 Q140 34 136 52 Q128 60 116 54 Z", "#FFFFFF")  # head
    b += ellipse(132, 52, 9, 7, "#F7A8B8", sw=3)
    b += circle(130, 51, 1.6, OUT, stroke=None) + circle(135, 51, 1.6, OUT, stroke=None)
    b += ellipse(126, 34, 2.4, 3, OUT, stroke=None)
    b += path("M114 26 Q106 20 108 30 Z", "#FFFFFF", sw=3)              # ear
    b += path("M118 22 Q116 12 122 14", "none", stroke="#F6D7A7", sw=4) + path("M130 20 Q134 10 138 14", "none", stroke="#F6D7A7", sw=4)
    if k >= 3:  # collar and bell
        b += path("M114 40 Q112 54 118 58", "none", stroke="#E8483B" if k < 8 else GOLD_D, sw=5)
        b += circle(117, 62, 6, GOLD if k >= 6 else "#D9D9D9", sw=2.5)
    if k >= 6:  # flower crown
        for i, x in enumerate((114, 122, 130)):
            b += circle(x, 20 - (i % 2) * 2, 4, ["#E8483B", "#FFC93C", "#B57EDC"][i], sw=2)
    if k == 10:
        b += path("M116 16 L118 4 L124 11 L128 2 L132 11 L138 4 L138 16 Z", GOLD, sw=2.5)
    return svg(w, h, b)


def sheep(k):
    """A sheep facing right, 0.85 x 0.75 units."""
    w, h = 85, 75
    wool = "#FFFFFF" if k < 10 else GOLD_L
    b = ""
    for x in (18, 30, 50, 62):
        b += rect(x, 48, 8, 22, "#4A3A38", rx=3)
    b += path("M10 40 Q4 26 16 22 Q20 10 34 14 Q44 4 56 14 Q70 10 70 26 Q80 36 70 48 Q64 60 50 54 "
              "Q40 62 30 54 Q14 60 12 48 Q4 46 10 40 Z", wool)
    b += ellipse(70, 32, 12, 14, "#4A3A38")                            # face
    b += circle(74, 28, 2.2, "#FFFFFF", stroke=None) + circle(74.5, 28.5, 1.2, OUT, stroke=None)
    b += path("M60 24 Q52 22 56 30 Z", "#4A3A38", sw=2.5)               # ear
    b += path("M60 20 Q66 12 76 18 Q70 22 62 24 Z", wool, sw=2.5)        # fringe
    if k >= 3:
        b += path("M60 40 Q56 46 58 50", "none", stroke="#58C3FF" if k < 8 else GOLD_D, sw=4)
        b += circle(58, 52, 4, GOLD if k >= 6 else "#D9D9D9", sw=2)
    if k >= 6:
        b += path("M30 12 L22 6 L22 18 Z M30 12 L38 6 L38 18 Z", "#E8483B" if k < 10 else GOLD_D, sw=2)
        b += circle(30, 12, 3, "#FFC93C", sw=2)
    return svg(w, h, b)


def platform(k):
    frame, _, accent = STATION_STYLES[k - 1]
    b = rect(3, 4, 84, 24, frame, rx=4) + line(10, 16, 80, 16, mix(frame, OUT, 0.3), 2.5)
    b += rect(8, 28, 10, 10, accent, sw=2.5) + rect(72, 28, 10, 10, accent, sw=2.5)
    return svg(90, 40, b)


def wool_pile(k):
    b = path("M4 30 Q2 16 14 16 Q18 4 30 10 Q40 2 48 14 Q60 14 58 30 Z", "#FFFFFF" if k < 10 else GOLD_L)
    return svg(62, 34, b)


# ---- decoration props ---------------------------------------------------------------------------

def prop_plant(alt):
    pot = "#E2674A" if not alt else "#3FB8AF"
    b = path("M30 62 Q10 40 14 20 Q26 30 30 50 Q28 24 40 6 Q48 28 34 56 Q44 34 58 28 Q56 50 34 62 Z", "#6CC24A")
    b += line(30, 60, 30, 40, "#5E9E3A", 3) + line(34, 58, 44, 36, "#5E9E3A", 3)
    b += path("M14 60 L54 60 L48 92 L20 92 Z", pot) + rect(10, 56, 48, 9, mix(pot, OUT, 0.2), rx=3)
    return svg(68, 96, b)


def prop_tall_plant(alt):
    pot = "#C9824A" if not alt else "#B57EDC"
    b = ""
    for i, (dx, top) in enumerate(((-18, 20), (0, 4), (18, 18), (-8, 36), (10, 40))):
        b += path(f"M40 100 Q{40 + dx * 2} {top + 40} {40 + dx} {top} Q{40 + dx * 0.4} {top + 44} 40 100 Z",
                  "#6CC24A" if i % 2 == 0 else "#5E9E3A", sw=3)
    b += path("M18 98 L62 98 L56 136 L24 136 Z", pot) + rect(14, 94, 52, 10, mix(pot, OUT, 0.2), rx=3)
    return svg(80, 140, b)


def prop_poster(kind, alt):
    bg = ["#58C3FF", "#FFC93C"][alt]
    b = rect(3, 3, 54, 72, "#FFFFFF", rx=4) + rect(9, 9, 42, 44, bg, rx=3, stroke=None)
    if kind == "toilet":   # wash your hands
        b += path("M22 44 L22 26 Q22 22 25 22 Q28 22 28 26 L28 34 L28 20 Q28 16 31 16 Q34 16 34 20 L34 34 "
                  "L34 22 Q34 18 37 18 Q40 18 40 22 L40 42 Q38 50 30 50 Q22 50 22 44 Z", "#F6C9A0", sw=2.5)
        b += path("M44 16 Q48 22 44 25 Q40 22 44 16 Z", "#FFFFFF", sw=2)
    elif kind == "cow":    # a cow's face
        b += ellipse(30, 30, 14, 16, "#FFFFFF", sw=2.5) + ellipse(30, 40, 9, 6, "#F7A8B8", sw=2)
        b += circle(24, 27, 2, OUT, stroke=None) + circle(36, 27, 2, OUT, stroke=None)
        b += path("M18 20 Q10 16 12 24 Z M42 20 Q50 16 48 24 Z", "#FFFFFF", sw=2)
    else:                  # a ball of yarn
        b += circle(30, 31, 15, "#E8708F", sw=2.5)
        b += path("M18 24 Q30 34 42 24 M17 33 Q30 44 44 32 M24 18 Q34 30 28 46", "none", stroke="#C9506F", sw=2)
    b += rect(12, 58, 36, 5, mix(bg, OUT, 0.2), rx=2, stroke=None) + rect(16, 66, 28, 4, "#D9D9D9", rx=2, stroke=None)
    return svg(60, 78, b)


def prop_lamp(alt):
    shade = "#FFC93C" if not alt else "#58C3FF"
    b = rect(30, 0, 4, 16, OUT, stroke=None) + path("M12 32 L20 14 L44 14 L52 32 Z", shade)
    b += ellipse(32, 36, 10, 5, "#FFF3B0", opacity=0.9, sw=2)
    return svg(64, 44, b)


def prop_clock(alt):
    rim = "#C9824A" if not alt else "#3FB8AF"
    b = circle(24, 24, 20, rim) + circle(24, 24, 15, "#FFFFFF", sw=2)
    b += line(24, 24, 24, 14, OUT, 3) + line(24, 24, 31, 27, OUT, 3) + circle(24, 24, 2, OUT, stroke=None)
    return svg(48, 48, b)


def prop_painting(alt):
    frame = GOLD if not alt else "#8E5530"
    b = rect(3, 3, 84, 60, frame, rx=4) + rect(11, 11, 68, 44, "#8ED2F0", stroke=None)
    b += poly([(11, 55), (34, 26), (52, 44), (62, 34), (79, 55)], "#8CC152", stroke=None)
    b += circle(64, 22, 6, "#FFF3B0", stroke=None) + rect(11, 11, 68, 44, "none", stroke=OUT, sw=2.5)
    return svg(90, 66, b)


def prop_trophy(alt):
    metal = GOLD if not alt else "#C8CDD2"
    b = path("M14 8 L50 8 L48 26 Q46 44 32 46 Q18 44 16 26 Z", metal)
    b += path("M14 14 Q2 14 6 26 Q10 34 18 32", "none", sw=3.5) + path("M50 14 Q62 14 58 26 Q54 34 46 32", "none", sw=3.5)
    b += rect(28, 46, 8, 12, metal, sw=3) + rect(16, 58, 32, 10, "#8E5530", rx=3)
    b += poly(star_points(32, 24, 8, 3.5), "#FFF3B0", sw=2)
    return svg(64, 70, b)


def prop_hay(alt):
    b = rect(4, 10, 92, 52, "#F2CF5B", rx=10)
    for x in range(16, 92, 12):
        b += line(x, 16, x - 4, 56, "#D9A93A", 2.5)
    b += line(30, 10, 30, 62, "#C9824A", 5) + line(70, 10, 70, 62, "#C9824A", 5)
    b += path("M10 10 Q30 2 50 8 Q70 0 90 10", "none", stroke="#F6E08E", sw=4)
    if alt:
        b += circle(50, 8, 6, "#E8483B", sw=2) + circle(50, 8, 2.5, "#FFC93C", stroke=None)
    return svg(100, 66, b)


def prop_milk_can(alt):
    metal = "#C8CDD2" if not alt else "#9FD8F5"
    b = path("M12 30 L12 82 Q12 88 18 88 L42 88 Q48 88 48 82 L48 30 Q40 20 36 14 L24 14 Q20 20 12 30 Z", metal)
    b += rect(20, 4, 20, 12, mix(metal, OUT, 0.2), rx=3) + rect(10, 50, 40, 12, "#58C3FF" if not alt else "#FFFFFF", stroke=None)
    b += rect(10, 50, 40, 12, "none", stroke=OUT, sw=2.5)
    return svg(60, 92, b)


def prop_lantern(alt):
    glass = "#FFE08A" if not alt else "#C4F0FF"
    b = path("M20 10 Q30 0 40 10", "none", sw=3) + rect(16, 10, 28, 8, "#8E5530", rx=3)
    b += rect(18, 18, 24, 34, glass, rx=6) + line(30, 18, 30, 52, OUT, 2) + rect(14, 52, 32, 8, "#8E5530", rx=3)
    return svg(60, 62, b)


def prop_horseshoe(alt):
    metal = "#C8CDD2" if not alt else GOLD
    b = path("M12 10 L12 30 Q12 52 32 52 Q52 52 52 30 L52 10 L42 10 L42 30 Q42 42 32 42 Q22 42 22 30 L22 10 Z", metal)
    for x, y in ((17, 18), (47, 18), (20, 36), (44, 36)):
        b += circle(x, y, 1.8, OUT, stroke=None)
    return svg(64, 58, b)


def prop_basket(alt):
    wicker = "#C9824A" if not alt else "#EBC48E"
    b = circle(22, 24, 14, "#FFFFFF") + circle(42, 20, 15, "#F6F0E6") + circle(60, 26, 13, "#FFFFFF")
    b += path("M6 30 L74 30 L66 70 L14 70 Z", wicker)
    for y in (42, 54):
        b += line(10, y, 70, y, mix(wicker, OUT, 0.3), 2.5)
    for x in range(20, 70, 12):
        b += line(x, 32, x - 2, 68, mix(wicker, OUT, 0.3), 2)
    return svg(80, 74, b)


def prop_yarn(alt):
    cols = ["#E8708F", "#58C3FF", "#FFC93C"] if not alt else ["#B57EDC", "#6CC24A", "#E2674A"]
    b = ""
    for (x, y, r), col in zip(((18, 40, 14), (44, 42, 12), (32, 22, 12)), cols):
        b += circle(x, y, r, col, sw=3) + path(f"M{x - r + 3} {y - 3} Q{x} {y + 6} {x + r - 3} {y - 3}", "none",
                                              stroke=mix(col, OUT, 0.3), sw=2)
    return svg(64, 58, b)


def prop_flowers(alt):
    cols = ["#E8483B", "#FFC93C", "#B57EDC"] if not alt else ["#58C3FF", "#FFFFFF", "#E8708F"]
    b = ""
    for i, (x, y) in enumerate(((16, 18), (30, 10), (44, 20))):
        b += line(30, 50, x, y + 6, "#5E9E3A", 3)
        b += circle(x, y, 7, cols[i], sw=2.5) + circle(x, y, 2.5, "#FFF3B0", stroke=None)
    b += path("M12 46 L48 46 L44 72 L16 72 Z", "#C9824A" if not alt else "#3FB8AF")
    return svg(60, 76, b)


def prop_rug(alt):
    base = "#E2674A" if not alt else "#3FB8AF"
    b = ellipse(110, 22, 104, 18, base) + ellipse(110, 22, 80, 12, mix(base, "#FFFFFF", 0.4), stroke=None)
    b += ellipse(110, 22, 50, 7, base, stroke=None)
    return svg(220, 44, b)


def prop_mirror(alt):
    frame = "#C9824A" if not alt else GOLD
    b = ellipse(30, 38, 24, 34, frame) + ellipse(30, 38, 17, 27, "#DFF6FF", sw=2)
    b += path("M20 24 Q24 16 32 14", "none", stroke="#FFFFFF", sw=4)
    return svg(60, 76, b)
