"""The guides' pictures named by the tip table (UI atlas "guide_*"): the feature's icon on
a coloured disc, in the main screen's style."""
from tools import output
from tools.svgkit.ui import svg, circle, ellipse, rect, path, poly, group
from tools.mainuiart import icons as I



def barn():
    return [
        poly([(14, 44), (48, 16), (82, 44)], I.ROOF),
        rect(20, 42, 56, 42, I.ROOF_DK),
        rect(38, 56, 20, 28, I.CREAM),
        path("M38 56 L58 84 M58 56 L38 84", "none", sw=3),
        rect(42, 30, 12, 10, I.CREAM, rx=2),
    ]


def disc(shapes, colour):
    return svg(160, 160, [
        circle(80, 86, 70, "#3B2620", stroke=None, opacity=0.2),
        circle(80, 80, 70, colour),
        ellipse(80, 44, 44, 18, "#FFFFFF", stroke=None, opacity=0.25),
        group(shapes, transform="translate(24 24) scale(1.1667)"),
    ])


def generate():
    pictures = {
        "guide_upgrade": disc(I.arrow("up"), I.BLUE),
        "guide_research": disc(I.flask(), I.TEAL),
        "guide_achievement": disc(I.trophy(), I.VIOLET),
        "guide_mission": disc(I.clipboard(), I.BLUE),
        "guide_farm": disc(barn(), I.GRASS),
        "guide_shop": disc(I.shop(), I.GOLD),
        "guide_chest": disc(I.chest(), I.TEAL),
        "guide_spin": disc(I.wheel(), I.RED),
    }
    for name, text in pictures.items():
        output.sprite("UI/" + name, text)
