"""Small shape helpers for the main screen's flat sprites: every shape carries the warm
dark outline unless it is a highlight or shade laid over an outlined one."""

OUT = "#4A2C2A"
SW = 4


def svg(w, h, body):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w:g}" height="{h:g}" '
            f'viewBox="0 0 {w:g} {h:g}">\n' + "\n".join(body) + "\n</svg>\n")


def _paint(fill, stroke, sw, opacity):
    out = f' fill="{fill}"'
    if opacity is not None:
        out += f' fill-opacity="{opacity:g}"'
    if stroke:
        out += f' stroke="{stroke}" stroke-width="{sw:g}" stroke-linejoin="round" stroke-linecap="round"'
    return out


def rect(x, y, w, h, fill, rx=0, stroke=OUT, sw=SW, opacity=None):
    r = f' rx="{rx:g}"' if rx else ''
    return f'<rect x="{x:g}" y="{y:g}" width="{w:g}" height="{h:g}"{r}{_paint(fill, stroke, sw, opacity)}/>'


def circle(cx, cy, r, fill, stroke=OUT, sw=SW, opacity=None):
    return f'<circle cx="{cx:g}" cy="{cy:g}" r="{r:g}"{_paint(fill, stroke, sw, opacity)}/>'


def ellipse(cx, cy, rx, ry, fill, stroke=OUT, sw=SW, opacity=None):
    return f'<ellipse cx="{cx:g}" cy="{cy:g}" rx="{rx:g}" ry="{ry:g}"{_paint(fill, stroke, sw, opacity)}/>'


def path(d, fill, stroke=OUT, sw=SW, opacity=None):
    return f'<path d="{d}"{_paint(fill, stroke, sw, opacity)}/>'


def poly(points, fill, stroke=OUT, sw=SW, opacity=None):
    pts = " ".join(f"{x:g},{y:g}" for x, y in points)
    return f'<polygon points="{pts}"{_paint(fill, stroke, sw, opacity)}/>'


def line(x1, y1, x2, y2, color=OUT, sw=SW):
    return (f'<line x1="{x1:g}" y1="{y1:g}" x2="{x2:g}" y2="{y2:g}" stroke="{color}" '
            f'stroke-width="{sw:g}" stroke-linecap="round"/>')


def polyline(points, color=OUT, sw=SW):
    pts = " ".join(f"{x:g},{y:g}" for x, y in points)
    return (f'<polyline points="{pts}" fill="none" stroke="{color}" stroke-width="{sw:g}" '
            f'stroke-linecap="round" stroke-linejoin="round"/>')


def group(body, transform=None, opacity=None):
    t = f' transform="{transform}"' if transform else ''
    o = f' opacity="{opacity:g}"' if opacity is not None else ''
    return f'<g{t}{o}>' + "".join(body) + '</g>'
