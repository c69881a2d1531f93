"""The shapes with the outline of the scene's sprites (floors, customers, factories, worlds)
at their natural size."""
from tools.svgkit import OUT, Pen, blob, group, linear, mix, shade, star_points, svg, tint  # noqa: F401

SW = 3.5
_pen = Pen(SW)
rect, circle, ellipse, path, poly = _pen.rect, _pen.circle, _pen.ellipse, _pen.path, _pen.poly
line, polyline, limb = _pen.line, _pen.polyline, _pen.limb
