"""The first-time guide of the main screen: the pointing hand's sprite (assets/Atlas/UI/
guide_hand.svg) and the "Guide" part of the main window's template (the hand with its
hint bubble, the next-goal strip along the top of the bottom panel and the next factory's price
beside its arrow)."""
from tools import output
from tools.svgkit.ui import svg, rect, path, ellipse

SKIN, SKIN_SH, CUFF = "#FFD9B8", "#F0B98F", "#58C3FF"
HAND_W, HAND_H = 120, 160
L = 5  # the interface layer


def hand():
    """A hand pointing down, its fingertip at the bottom centre: placed there on a target."""
    b = [rect(30, 4, 60, 34, CUFF, rx=10)]                      # sleeve cuff
    b.append(path("M26 40 Q22 80 34 98 L86 98 Q100 80 94 40 Z", SKIN))   # back of the hand
    for x in (38, 56, 74):                                        # folded fingers
        b.append(ellipse(x + 6, 98, 11, 13, SKIN))
    b.append(path("M46 90 L46 146 Q46 156 56 156 Q66 156 66 146 L66 90 Z", SKIN))  # the pointing finger
    b.append(path("M52 138 Q56 146 60 138", "none", stroke=SKIN_SH, sw=3))   # nail line
    b.append(rect(36, 12, 48, 8, "#FFFFFF", rx=4, stroke=None, opacity=0.45))
    return svg(HAND_W, HAND_H, b)


def _text(t, size):
    return {"type": "Text", "text": t, "font": "DejaVuSans-Bold", "fontSize": size, "color": "#FFFFFFFF",
            "shadowColor": "#2A1715C0", "shadowOffset": [0, -3], "alignment": "MiddleCenter", "wrap": False,
            "raycastTarget": False}


def _pill():
    return {"type": "Image", "sprite": "Main/timer_pill", "imageType": "Sliced", "border": [38, 38, 38, 38],
            "raycastTarget": False}


def guide():
    """Drawn over the whole main screen and never taking a tap."""
    press = {"type": "Animator", "entry": "press", "states": [{"name": "press", "loop": True, "duration": 0.9,
             "curves": [{"property": "scale", "ease": "inOutSine",
                         "keys": [[0, [1, 1, 1]], [0.45, [0.86, 0.86, 1]], [0.9, [1, 1, 1]]]}]}]}
    bubble = {"name": "Bubble", "layer": L, "rect": {"anchor": "bottom", "size": [460, 80], "pos": [0, HAND_H + 56]},
              "components": [_pill()],
              "children": [{"name": "Text", "layer": L, "rect": {"anchor": "stretch", "size": [-44, 0]},
                            "components": [_text("", 36)]}]}
    hand_obj = {"name": "Hand", "layer": L, "active": False,
                "rect": {"anchor": "center", "pivot": [0.5, 0], "size": [HAND_W, HAND_H]},
                "children": [
                    {"name": "Art", "layer": L, "rect": {"anchor": "stretch", "pivot": [0.5, 0]},
                     "components": [{"type": "Image", "sprite": "UI/guide_hand", "raycastTarget": False}, press]},
                    bubble]}
    # Along the top of the bottom panel, above its buttons, where it hides nothing of the tower.
    # A tap on it takes the camera to the floor it names.
    goal = {"name": "Goal", "layer": L, "active": False, "rect": {"anchor": "bottom", "size": [720, 52], "pos": [0, 224]},
            "components": [dict(_pill(), raycastTarget=True), {"type": "Button"}],
            "children": [{"name": "Text", "layer": L, "rect": {"anchor": "stretch", "size": [-40, 0]},
                          "components": [_text("", 32)]}]}
    # Beside the arrow to the next factory: what its first floor costs and how near the cash is.
    next_price = {"name": "NextPrice", "layer": L, "active": False,
                  "rect": {"anchor": "bottomRight", "size": [190, 84], "pos": [-226, 330]},
                  "components": [_pill()],
                  "children": [
                      {"name": "Text", "layer": L, "rect": {"anchor": "stretch", "size": [-36, -34], "pos": [0, 10]},
                       "components": [_text("", 32)]},
                      {"name": "Bar", "layer": L, "rect": {"anchor": "bottom", "size": [140, 18], "pos": [0, 20]},
                       "components": [{"type": "Image", "sprite": "FloorLabel/bar_bg", "raycastTarget": False}],
                       "children": [{"name": "Fill", "layer": L, "rect": {"anchor": "stretch", "size": [-6, -6]},
                                     "components": [{"type": "Image", "sprite": "FloorLabel/bar_fill",
                                                     "imageType": "Filled", "fillMethod": "Horizontal",
                                                     "fillAmount": 0, "raycastTarget": False}]}]}]}
    return {"name": "Guide", "layer": L, "rect": {"anchor": "stretch"}, "children": [goal, next_price, hand_obj]}


def generate():
    output.sprite("UI/guide_hand", hand())
