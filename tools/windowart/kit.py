"""Building blocks of the window templates, so that every window has the same frame: a
cream panel ("Root/BG") with a ribbon title, a red close button on its corner, insets for
the figures and wide buttons with an optional mark (ad or diamond) beside their label.
Sizes are for the 1080 x 1920 reference screen."""
from tools import output
# The main screen's object and image entries: one way of writing a template entry.
from tools.mainuiart.main_window import L, obj, img  # noqa: F401 (used by the window modules)
from tools.mainuiart.tjson import dump
FONT = "DejaVuSans-Bold"
BROWN = "#6B3F2AFF"


def at(anchor="center", size=None, pos=(0, 0), **kw):
    r = {"anchor": anchor}
    if size is not None:
        r["size"] = list(size)
    if pos != (0, 0):
        r["pos"] = list(pos)
    r.update(kw)
    return r


def sliced(sprite, border, raycast=None):
    return img(sprite, raycast, imageType="Sliced", border=[border] * 4 if isinstance(border, int) else border)


def text(t, size, color="#FFFFFFFF", shadow=True, **kw):
    c = {"type": "Text", "text": t, "font": FONT, "fontSize": size, "color": color,
         "alignment": "MiddleCenter", "wrap": False}
    if shadow:
        c["shadowColor"] = "#2A1715C0"
        c["shadowOffset"] = [0, -4]
    c.update(kw)
    return c


def dark_text(t, size, **kw):
    return text(t, size, color=BROWN, shadow=False, **kw)


BTN = {"type": "Button"}


def label(name, t, size, rect, dark=False, **kw):
    return obj(name, rect, [(dark_text if dark else text)(t, size, **kw)])


def picture(name, sprite, size, pos=(0, 0), anchor="center"):
    return obj(name, at(anchor, (size, size), pos), [img(sprite, False, preserveAspect=True)])


def close_button(name="btnClose"):
    return obj(name, at("topRight", (112, 112), (-20, -30)), [img("Main/btn_close"), BTN])


def ribbon(name, t, width=680, pos=(0, 0)):
    return obj(name, at("top", (width, 150), pos), [sliced("Window/ribbon", [110, 0, 110, 0], False),
                                                   text(t, 56, alignment="MiddleCenter")])


def title_ribbon(t, width=680):
    """A ribbon whose own object is the title label ("title")."""
    return obj("title", at("top", (width, 150), (0, 40)),
               [sliced("Window/ribbon", [110, 0, 110, 0], False), text(t, 54)])


def inset(name, size, pos=(0, 0), children=None, anchor="center"):
    return obj(name, at(anchor, size, pos), [sliced("Window/inset", 40, False)], children)


def button(name, colour, caption, size=(400, 140), pos=(0, 0), anchor="center", mark=None, caption_name="Text",
           extra=None, caption_size=50, caption_rect=None):
    """A wide button. With a mark ("Window/ad" or "Window/diamond") the mark sits left of
    the caption."""
    kids = []
    if mark:
        kids.append(picture("mark", mark, 84, (70, 6), anchor="left"))
        kids.append(obj(caption_name, at("stretch", (-130, 0), (44, 6)), [text(caption, caption_size)]))
    else:
        kids.append(obj(caption_name, caption_rect or at("stretch", (-40, 0), (0, 6)), [text(caption, caption_size)]))
    kids += extra or []
    return obj(name, at(anchor, size, pos), [sliced(f"Window/btn_{colour}", [56, 0, 56, 0]), BTN], kids)


def window(name, root_children, window_type="Modal", mask=True, anim="Scale", anim_time=0.25, **info):
    settings = {"type": "WindowInfo", "windowType": window_type, "mask": mask}
    if anim:
        settings.update({"openAnimType": anim, "closeAnimType": "None", "animTime": anim_time})
    settings.update(info)
    return {"name": name, "layer": L, "rect": {"anchor": "stretch"},
            "components": [{"type": name}, settings],
            "children": [obj("Root", {"anchor": "stretch"}, None, root_children)]}


def panel(size, children, name="BG", pos=(0, 0)):
    return obj(name, at("center", size, pos), [sliced("Window/panel", 64)], children)


def write(template):
    output.write("assets/ui/Win_" + template["name"] + ".json", dump(template) + "\n")
