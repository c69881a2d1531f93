"""The settings panel's icons, written into assets/Atlas/Window: the gear of the main
screen's settings button, the music note of the sound switch and the buzzing phone of the
vibration switch. Drawn in the 96 x 96 box and outline of the main screen's icons."""
import math

from tools.svgkit.ui import svg, rect, circle, path, line
from tools.mainuiart import icons as I

from .sprites import write


def gear():
    cx = cy = 48
    teeth, r_out, r_in = 8, 40, 31
    pts = []
    for k in range(teeth * 2):
        a0 = math.pi * k / teeth - math.pi / (teeth * 2) * 0.55
        a1 = math.pi * k / teeth + math.pi / (teeth * 2) * 0.55
        r = r_out if k % 2 == 0 else r_in
        pts.append((cx + r * math.cos(a0), cy + r * math.sin(a0)))
        pts.append((cx + r * math.cos(a1), cy + r * math.sin(a1)))
    d = "M" + " L".join(f"{x:.1f} {y:.1f}" for x, y in pts) + " Z"
    return [
        path(d, "#D6DCE4"),
        circle(cx, cy, 24, "#B8C2CE", stroke=None),
        circle(cx, cy, 12, I.WHITE),
        path("M26 30 A28 28 0 0 1 44 21", "none", stroke=I.WHITE, sw=4),
    ]


def music_note():
    return [
        path("M36 22 L78 12 L78 62", "none", sw=9),
        path("M36 22 L78 12 L78 62", "none", stroke=I.VIOLET, sw=5),
        line(36, 22, 36, 72, sw=9),
        line(36, 22, 36, 72, color=I.VIOLET, sw=5),
        rect(36, 14, 42, 12, I.VIOLET, rx=3),
        circle(26, 74, 13, I.VIOLET),
        circle(68, 64, 13, I.VIOLET),
        circle(22, 70, 4, I.WHITE, stroke=None),
        circle(64, 60, 4, I.WHITE, stroke=None),
    ]


def vibrate():
    waves = []
    for side in (-1, 1):
        for k, r in enumerate((30, 40)):
            x = 48 + side * r
            waves.append(path(f"M{x - side * 4:g} {34 - k * 4:g} Q{x + side * 4:g} 48 {x - side * 4:g} {62 + k * 4:g}",
                              "none", stroke=I.TEAL, sw=5))
    return waves + [
        rect(30, 12, 36, 72, "#5A6B7C", rx=8),
        rect(35, 20, 26, 50, I.BLUE, rx=3, stroke=None),
        circle(48, 77, 3.5, I.WHITE, stroke=None),
        path("M39 26 L47 26", "none", stroke=I.WHITE, sw=3),
    ]


def generate():
    write("icon_settings", svg(96, 96, gear()))
    write("icon_music", svg(96, 96, music_note()))
    write("icon_vibrate", svg(96, 96, vibrate()))
