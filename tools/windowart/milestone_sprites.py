"""The sprites of the milestone windows, written into assets/Atlas/Window: the progress
point of one building of a world (a little tower on a disc, the shared check mark sits on
it), the portal mark of the enter button, and the stars of the rating card."""
import math

from tools.svgkit.ui import OUT, svg, rect, circle, ellipse, path, poly, group
from tools.mainuiart import icons as I
from tools.windowart.sprites import write


def tower():
    """A factory tower of three storeys and a roof, in a 96 x 96 box."""
    shapes = [poly([(26, 34), (48, 14), (70, 34)], I.ROOF)]
    for i, colour in enumerate((I.CREAM, I.BEIGE, I.CREAM)):
        y = 34 + i * 16
        shapes.append(rect(28, y, 40, 16, colour))
        shapes.append(rect(34, y + 4, 8, 8, I.BLUE, rx=2, stroke=None))
        shapes.append(rect(54, y + 4, 8, 8, I.BLUE, rx=2, stroke=None))
    shapes.append(rect(20, 82, 56, 6, I.GRASS, rx=3))
    return shapes


def point():
    """One building of the world: 120 x 120."""
    return svg(120, 120, [
        circle(60, 66, 52, "#3B2620", stroke=None, opacity=0.2),
        circle(60, 60, 52, "#F6D7A7", sw=5),
        circle(60, 60, 42, "#FFF1D6", stroke="#EBC48E", sw=4),
        group(tower(), transform="translate(16 14) scale(0.92)"),
    ])


def star(fill=I.GOLD, shade=I.GOLD_SH):
    pts = []
    for i in range(10):
        r = 42 if i % 2 == 0 else 18
        a = math.radians(-90 + i * 36)
        pts.append((48 + r * math.cos(a), 52 + r * math.sin(a)))
    return svg(96, 96, [
        poly(pts, fill, sw=4),
        path("M48 20 L56 40 L74 42", "none", stroke=I.GOLD_HI, sw=4),
        circle(48, 54, 6, shade, stroke=None, opacity=0.6),
    ])


def portal_mark():
    return svg(96, 96, I.portal())


def generate():
    sprites = {"point": point(), "star": star(), "portal_mark": portal_mark()}
    for name, text in sprites.items():
        write(name, text)
