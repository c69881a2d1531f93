"""Small helpers that write the flat vector shapes every floor sprite is made of."""

OUT = "#4A2C2A"  # the warm dark outline of every figure and object
SW = 3.5         # outline width at a sprite's natural size


def svg(w, h, body):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w:g}" height="{h:g}" '
            f'viewBox="0 0 {w:g} {h:g}">\n{body}\n</svg>\n')


def _stroke(stroke, sw):
    if stroke is None:
        return ''
    return f' stroke="{stroke}" stroke-width="{sw:g}" stroke-linejoin="round" stroke-linecap="round"'


def _op(opacity):
    return '' if opacity is None else f' fill-opacity="{opacity:g}"'


def rect(x, y, w, h, fill, rx=0, stroke=OUT, sw=SW, opacity=None):
    r = f' rx="{rx:g}"' if rx else ''
    return f'<rect x="{x:g}" y="{y:g}" width="{w:g}" height="{h:g}"{r} fill="{fill}"{_op(opacity)}{_stroke(stroke, sw)}/>'


def circle(cx, cy, r, fill, stroke=OUT, sw=SW, opacity=None):
    return f'<circle cx="{cx:g}" cy="{cy:g}" r="{r:g}" fill="{fill}"{_op(opacity)}{_stroke(stroke, sw)}/>'


def ellipse(cx, cy, rx, ry, fill, stroke=OUT, sw=SW, opacity=None):
    return f'<ellipse cx="{cx:g}" cy="{cy:g}" rx="{rx:g}" ry="{ry:g}" fill="{fill}"{_op(opacity)}{_stroke(stroke, sw)}/>'


def path(d, fill, stroke=OUT, sw=SW, opacity=None):
    return f'<path d="{d}" fill="{fill}"{_op(opacity)}{_stroke(stroke, sw)}/>'


def poly(points, fill, stroke=OUT, sw=SW, opacity=None):
    pts = " ".join(f"{x:g},{y:g}" for x, y in points)
    return f'<polygon points="{pts}" fill="{fill}"{_op(opacity)}{_stroke(stroke, sw)}/>'


def line(x1, y1, x2, y2, color=OUT, sw=SW, opacity=None):
    o = '' if opacity is None else f' stroke-opacity="{opacity:g}"'
    return (f'<line x1="{x1:g}" y1="{y1:g}" x2="{x2:g}" y2="{y2:g}" stroke="{color}" stroke-width="{sw:g}" '
            f'stroke-linecap="round"{o}/>')


def limb(points, color, width, outline=OUT, sw=SW):
    """A rounded limb: an outlined thick polyline."""
    d = "M" + " L".join(f"{x:g} {y:g}" for x, y in points)
    return (f'<path d="{d}" fill="none" stroke="{outline}" stroke-width="{width + 2 * sw:g}" '
            f'stroke-linecap="round" stroke-linejoin="round"/>'
            f'<path d="{d}" fill="none" stroke="{color}" stroke-width="{width:g}" '
            f'stroke-linecap="round" stroke-linejoin="round"/>')


def star_points(cx, cy, r_out, r_in, n=5, rot=-90):
    import math
    pts = []
    for i in range(2 * n):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + i * 180 / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def coin(cx, cy, r, sw=SW):
    """The gold coin: shade rim, face, embossed bar and a highlight."""
    return (circle(cx, cy, r, "#E59E1E", sw=sw) +
            circle(cx, cy - r * 0.06, r * 0.78, "#FFC93C", stroke=None) +
            rect(cx - r * 0.14, cy - r * 0.5, r * 0.28, r * 0.9, "#E59E1E", rx=r * 0.1, stroke=None) +
            ellipse(cx - r * 0.38, cy - r * 0.4, r * 0.16, r * 0.1, "#FFF3B0", stroke=None))


def mix(a, b, t):
    """Colour a moved by t (0..1) towards colour b."""
    ca = [int(a[i:i + 2], 16) for i in (1, 3, 5)]
    cb = [int(b[i:i + 2], 16) for i in (1, 3, 5)]
    return "#" + "".join(f"{round(x + (y - x) * t):02X}" for x, y in zip(ca, cb))
