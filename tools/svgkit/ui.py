"""The shapes with the interface's heavier outline (the main screen, the windows, the icon):
they are drawn larger on screen than the scene's sprites."""
from tools.svgkit import OUT, Pen, blob, group, linear, mix, shade, star_points, svg, tint  # noqa: F401

SW = 4
_pen = Pen(SW)
rect, circle, ellipse, path, poly = _pen.rect, _pen.circle, _pen.ellipse, _pen.path, _pen.poly
line, polyline, limb = _pen.line, _pen.polyline, _pen.limb
