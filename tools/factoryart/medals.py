"""Prestige medals "ranking1" ... "ranking10" (96 x 96): bronze, silver, gold, then a gem,
each with its number in a rounded stroke lettering."""
import math

from tools.svgkit.sprite import OUT, svg, circle, path, poly, star_points, shade, tint

# Digits drawn as strokes in a 20 x 32 box.
DIGITS = {
    "0": "M10 2 Q18 2 18 16 Q18 30 10 30 Q2 30 2 16 Q2 2 10 2 Z",
    "1": "M5 8 L11 2 L11 30",
    "2": "M3 9 Q3 2 10 2 Q17 2 17 9 Q17 15 3 30 L17 30",
    "3": "M4 5 Q9 1 14 3 Q19 7 15 12 Q13 15 9 15 Q19 16 17 24 Q14 32 4 28",
    "4": "M13 30 L13 2 L2 21 L18 21",
    "5": "M16 2 L5 2 L4 14 Q10 11 15 15 Q19 21 15 27 Q10 32 3 28",
    "6": "M15 4 Q10 0 6 4 Q2 9 2 19 Q3 30 10 30 Q17 30 17 22 Q17 15 10 15 Q4 15 2 20",
    "7": "M3 2 L17 2 L8 30",
    "8": "M10 15 Q3 14 3 8.5 Q3 2 10 2 Q17 2 17 8.5 Q17 14 10 15 Q2 16 2 23 Q2 30 10 30 Q18 30 18 23 Q18 16 10 15 Z",
    "9": "M5 28 Q10 32 14 28 Q18 23 18 13 Q17 2 10 2 Q3 2 3 10 Q3 17 10 17 Q16 17 18 12",
}

TIERS = {
    "bronze": ("#B8703E", "#E6A56B", "#F6C99A"),
    "silver": ("#8E9AA6", "#D3DCE4", "#F2F6F9"),
    "gold": ("#D98E16", "#FFC93C", "#FFF3B0"),
    "gem": ("#7A4AA6", "#B57EDC", "#E6D2F6"),
}


def _number(text, cx, cy, scale):
    """The number centred at (cx, cy): dark outline stroke, then white."""
    adv = 19
    total = adv * (len(text) - 1) + 20
    out = ""
    for width, color in ((9.5 / scale, OUT), (5 / scale, "#FFFFFF")):
        for i, ch in enumerate(text):
            x = cx + (i * adv - total / 2) * scale
            y = cy - 16 * scale
            out += (f'<path d="{DIGITS[ch]}" fill="none" stroke="{color}" stroke-width="{width:g}" '
                    f'stroke-linecap="round" stroke-linejoin="round" '
                    f'transform="translate({x:.2f} {y:.2f}) scale({scale:g})"/>')
    return out


def medal(level):
    tier = "bronze" if level <= 3 else "silver" if level <= 6 else "gold" if level <= 9 else "gem"
    rim, face, hi = TIERS[tier]
    b = ""
    # Ribbon tails behind the medal.
    ribbon = ["#E8483B", "#58C3FF", "#6CC24A", "#B57EDC"][["bronze", "silver", "gold", "gem"].index(tier)]
    b += poly([(30, 58), (18, 92), (30, 86), (38, 94), (46, 62)], ribbon, sw=3)
    b += poly([(66, 58), (78, 92), (66, 86), (58, 94), (50, 62)], shade(ribbon, 0.15), sw=3)
    if level >= 7:
        # A starburst behind the higher medals.
        b += poly(star_points(48, 42, 42, 34, 16 if level < 10 else 20, -90), tint(face, 0.2), sw=3)
    b += circle(48, 42, 34, rim, sw=3.5)
    b += circle(48, 42, 27, face, sw=3)
    b += path("M27 34 Q33 19 48 16", "none", stroke=hi, sw=4)
    # Pips round the rim: one per level within the tier.
    pips = level - {"bronze": 0, "silver": 3, "gold": 6, "gem": 9}[tier]
    for i in range(pips):
        a = math.radians(90 + (i - (pips - 1) / 2) * 26)
        b += circle(48 + 30.5 * math.cos(a), 42 + 30.5 * math.sin(a), 3, hi, stroke=None)
    if tier == "gem":
        b += poly([(48, 8), (56, 14), (48, 20), (40, 14)], "#E6D2F6", sw=2.5)
    b += _number(str(level), 48, 43, 1.05 if level < 10 else 0.9)
    return svg(96, 96, b)
