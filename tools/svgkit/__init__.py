"""The flat vector style every generated sprite is drawn in: shapes that carry the warm
dark outline unless they are a highlight or a shade laid over an outlined one, soft
two-stop gradients and colours mixed from the palette.

The shapes come with a default outline width: `tools.svgkit.sprite` for the scene's
sprites at their natural size, `tools.svgkit.ui` for the interface's heavier line."""
import math

OUT = "#4A2C2A"  # outline of every figure and object


def svg(w, h, body):
    """The document around `body`: one string, or a list of shapes written a line each."""
    if not isinstance(body, str):
        body = "\n".join(body)
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w:g}" height="{h:g}" '
            f'viewBox="0 0 {w:g} {h:g}">\n{body}\n</svg>\n')


def group(body, transform=None, opacity=None):
    """`body` is one string or a list of shapes."""
    t = f' transform="{transform}"' if transform else ''
    o = f' opacity="{opacity:g}"' if opacity is not None else ''
    return f'<g{t}{o}>' + "".join(body) + '</g>'


def _paint(fill, stroke, sw, opacity):
    out = f' fill="{fill}"'
    if opacity is not None:
        out += f' fill-opacity="{opacity:g}"'
    if stroke is not None:
        out += f' stroke="{stroke}" stroke-width="{sw:g}" stroke-linejoin="round" stroke-linecap="round"'
    return out


def _stroke_opacity(opacity):
    return f' stroke-opacity="{opacity:g}"' if opacity is not None else ''


class Pen:
    """The outlined shapes, drawn `sw` wide wherever a call names no width of its own."""

    def __init__(self, sw):
        self.sw = sw

    def _w(self, sw):
        return self.sw if sw is None else sw

    def rect(self, x, y, w, h, fill, rx=0, stroke=OUT, sw=None, opacity=None):
        r = f' rx="{rx:g}"' if rx else ''
        return (f'<rect x="{x:g}" y="{y:g}" width="{w:g}" height="{h:g}"{r}'
                f'{_paint(fill, stroke, self._w(sw), opacity)}/>')

    def circle(self, cx, cy, r, fill, stroke=OUT, sw=None, opacity=None):
        return f'<circle cx="{cx:g}" cy="{cy:g}" r="{r:g}"{_paint(fill, stroke, self._w(sw), opacity)}/>'

    def ellipse(self, cx, cy, rx, ry, fill, stroke=OUT, sw=None, opacity=None):
        return (f'<ellipse cx="{cx:g}" cy="{cy:g}" rx="{rx:g}" ry="{ry:g}"'
                f'{_paint(fill, stroke, self._w(sw), opacity)}/>')

    def path(self, d, fill, stroke=OUT, sw=None, opacity=None):
        return f'<path d="{d}"{_paint(fill, stroke, self._w(sw), opacity)}/>'

    def poly(self, points, fill, stroke=OUT, sw=None, opacity=None):
        pts = " ".join(f"{x:g},{y:g}" for x, y in points)
        return f'<polygon points="{pts}"{_paint(fill, stroke, self._w(sw), opacity)}/>'

    def line(self, x1, y1, x2, y2, color=OUT, sw=None, opacity=None):
        return (f'<line x1="{x1:g}" y1="{y1:g}" x2="{x2:g}" y2="{y2:g}" stroke="{color}" '
                f'stroke-width="{self._w(sw):g}" stroke-linecap="round"{_stroke_opacity(opacity)}/>')

    def polyline(self, points, color=OUT, sw=None, opacity=None):
        pts = " ".join(f"{x:g},{y:g}" for x, y in points)
        return (f'<polyline points="{pts}" fill="none" stroke="{color}" stroke-width="{self._w(sw):g}" '
                f'stroke-linecap="round" stroke-linejoin="round"{_stroke_opacity(opacity)}/>')

    def limb(self, points, color, width, outline=OUT, sw=None):
        """A rounded limb: a thick polyline inside its outline."""
        d = "M" + " L".join(f"{x:g} {y:g}" for x, y in points)
        return (f'<path d="{d}" fill="none" stroke="{outline}" stroke-width="{width + 2 * self._w(sw):g}" '
                f'stroke-linecap="round" stroke-linejoin="round"/>'
                f'<path d="{d}" fill="none" stroke="{color}" stroke-width="{width:g}" '
                f'stroke-linecap="round" stroke-linejoin="round"/>')


def linear(gid, c0, c1, vertical=True):
    """A soft two-stop gradient (the only kind the style allows)."""
    x2, y2 = ("0", "1") if vertical else ("1", "0")
    return (f'<defs><linearGradient id="{gid}" x1="0" y1="0" x2="{x2}" y2="{y2}">'
            f'<stop offset="0" stop-color="{c0}"/><stop offset="1" stop-color="{c1}"/>'
            f'</linearGradient></defs>')


def _rgb(c):
    c = c.lstrip("#")
    return [int(c[i:i + 2], 16) for i in (0, 2, 4)]


def mix(a, b, t):
    """The colour t (0..1) of the way from a to b."""
    return "#" + "".join(f"{round(x + (y - x) * t):02X}" for x, y in zip(_rgb(a), _rgb(b)))


def shade(c, t=0.22):
    return mix(c, "#3A2320", t)


def tint(c, t=0.35):
    return mix(c, "#FFFFFF", t)


def star_points(cx, cy, r_out, r_in, n=5, rot=-90):
    """The corners of an n-pointed star, its first point at `rot` degrees."""
    pts = []
    for i in range(2 * n):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + i * 180 / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def blob(cx, cy, rx, ry, bumps, seed=0, jitter=0.18):
    """A rounded lumpy outline (bushes, clouds, tree crowns) as a closed path."""
    pts = []
    for i in range(bumps):
        a = 2 * math.pi * i / bumps
        k = 1 + jitter * math.sin(seed * 1.7 + i * 2.3)
        pts.append((cx + rx * k * math.cos(a), cy + ry * k * math.sin(a)))
    d = f"M{(pts[0][0] + pts[-1][0]) / 2:.1f} {(pts[0][1] + pts[-1][1]) / 2:.1f} "
    for i in range(bumps):
        p, q = pts[i], pts[(i + 1) % bumps]
        mx, my = (p[0] + q[0]) / 2, (p[1] + q[1]) / 2
        # Push the control point outwards to make each lobe round.
        ox, oy = p[0] - cx, p[1] - cy
        d += f"Q{cx + ox * 1.18:.1f} {cy + oy * 1.18:.1f} {mx:.1f} {my:.1f} "
    return d + "Z"
