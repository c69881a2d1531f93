"""Template entries: objects, sprites in the scene, interface elements."""
from tools.scenekit import node


def sprite(ref, size=None, pivot=None, billboard=True, color=None, sorting=None, flip=False):
    c = {"type": "SpriteRenderer"}
    if ref:
        c["sprite"] = ref
    if color:
        c["color"] = color
    if size:
        c["size"] = [round(size[0], 3), round(size[1], 3)]
    if pivot:
        c["pivot"] = list(pivot)
    if not billboard:
        c["billboard"] = False
    if flip:
        c["flipX"] = True
    if sorting:
        c["sortingOrder"] = sorting
    return c


def image(ref=None, color=None, raycast=None, preserve=False):
    c = {"type": "Image"}
    if ref:
        c["sprite"] = ref
    if color:
        c["color"] = color
    if raycast is not None:
        c["raycastTarget"] = raycast
    if preserve:
        c["preserveAspect"] = True
    return c


def text(value, size, color="#FFFFFFFF", align="MiddleCenter", shadow="#4A2C2AC0", offset=(0, -4)):
    c = {"type": "Text", "text": value, "font": "DejaVuSans-Bold", "fontSize": size, "color": color,
         "alignment": align, "wrap": False}
    if shadow:
        c["shadowColor"] = shadow
        c["shadowOffset"] = list(offset)
    return c


def ui_rect(size, pos=(0, 0), anchor="center", pivot=None):
    r = {"anchor": anchor, "size": list(size)}
    if pos != (0, 0):
        r["pos"] = list(pos)
    if pivot:
        r["pivot"] = list(pivot)
    return r


def ui(name, size, pos=(0, 0), comps=None, children=None, active=None, anchor="center"):
    return node(name, comps=comps, children=children, active=active, rect=ui_rect(size, pos, anchor))


def drift(pos, dx, period):
    """A slow back-and-forth drift (clouds)."""
    x, y, z = pos
    return {"type": "Animator", "entry": "drift",
            "states": [{"name": "drift", "loop": True, "duration": period,
                        "curves": [{"target": "", "property": "position", "ease": "inOutSine",
                                    "keys": [[0, [x, y, z]], [period / 2, [x + dx, y, z]], [period, [x, y, z]]]}]}]}
