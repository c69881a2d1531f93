"""Templates of the windows that carry progress out and back in, opened from the settings
panel: the export code with its copy and download buttons, the import field with what a
pasted code holds and the question before it replaces the game, and the list of backups
with their restore buttons. On the shared window frame; the game fills every figure."""
from tools.windowart.kit import (at, button, close_button, dark_text, img, inset, label, obj, panel, sliced, text,
                                 title_ribbon, window, write)

RED = "#B0261CFF"
# What a code holds, one line each: the name on the left, the game's figure on the right.
FACTS = (("World", "txtWorld"), ("Factories complete", "txtFactories"), ("Cash", "txtCash"),
         ("Diamonds", "txtDiamonds"), ("Exported", "txtWhen"))


def facts(name, size, pos, active=True):
    rows = []
    top = size[1] / 2 - 50
    for k, (caption, value) in enumerate(FACTS):
        y = round(top - k * 70)
        rows.append(label(value + "Name", caption, 38, at("left", (400, 64), (230, y)), dark=True,
                          alignment="MiddleLeft"))
        rows.append(label(value, "-", 38, at("right", (360, 64), (-210, y)), dark=True, alignment="MiddleRight"))
    o = inset(name, size, pos, rows)
    if not active:
        o["active"] = False
    return o


def confirm(question, note, yes, yes_colour="red"):
    """A question over the window: a dimmed cover that takes every tap, and a small panel."""
    box = panel((820, 620), [
        label("txtQuestion", question, 50, at("top", (740, 90), (0, -110)), dark=True),
        obj("txtNote", at("center", (740, 160), (0, 30)), [dark_text(note, 36, wrap=True)]),
        button("btnYes", yes_colour, yes, (330, 130), (-190, 110), anchor="bottom", caption_size=44),
        button("btnNo", "blue", "Cancel", (330, 130), (190, 110), anchor="bottom", caption_size=44),
    ], name="Box")
    return obj("Confirm", at("stretch"), [img(None, True, color="#000000A0")], [box], active=False)


def export_window():
    code = inset("Code", (800, 250), (0, -130), [
        obj("txtCode", at("stretch", (-50, -40)), [dark_text("", 32, wrap=True, alignment="MiddleCenter")]),
    ])
    # A code that would not import is not offered: why shows in place of what it holds.
    error = obj("txtError", at("center", (760, 300), (0, 250)), [text("", 40, color=RED, shadow=False, wrap=True)],
                active=False)
    bg = panel((900, 1240), [
        title_ribbon("EXPORT PROGRESS", 840),
        facts("Summary", (800, 420), (0, 250)),
        error,
        code,
        label("txtSize", "", 32, at("center", (800, 50), (0, -290)), dark=True),
        button("btnCopy", "green", "Copy", (340, 140), (-190, 110), anchor="bottom", caption_size=48),
        button("btnDownload", "blue", "Download", (340, 140), (190, 110), anchor="bottom", caption_size=46),
        close_button(),
    ])
    return window("ExportWindow", [bg])


def import_window():
    field = obj("btnField", at("center", (800, 230), (0, 390)), [sliced("Window/inset", 40), {"type": "Button"}], [
        obj("txtCode", at("stretch", (-50, -40)), [dark_text("Paste a code here", 32, wrap=True)]),
    ])
    error = obj("txtError", at("center", (760, 300), (0, -60)), [text("", 40, color=RED, shadow=False, wrap=True)],
                active=False)
    bg = panel((900, 1400), [
        title_ribbon("IMPORT PROGRESS", 840),
        field,
        button("btnPaste", "green", "Paste", (340, 130), (0, 200), caption_size=46),
        facts("Summary", (800, 420), (0, -90)),
        error,
        button("btnReplace", "red", "Replace", (420, 140), (0, 110), anchor="bottom", caption_size=48),
        close_button(),
    ])
    return window("ImportWindow", [bg, confirm("Replace this game?", "The game you play now is kept as a backup.",
                                                 "Replace")])


def backup_window():
    rows = []
    for k in range(5):
        rows.append(inset(f"row{k + 1}", (800, 170), (0, 390 - k * 190), [
            label("txtDate", "", 40, at("topLeft", (480, 60), (270, -45)), dark=True, alignment="MiddleLeft"),
            obj("txtHolds", at("bottomLeft", (500, 80), (280, 55)),
                [dark_text("", 32, alignment="MiddleLeft", wrap=True)]),
            button("btnRestore", "gold", "Restore", (240, 110), (-145, 0), anchor="right", caption_size=40),
        ]))
    bg = panel((900, 1320), [
        title_ribbon("BACKUPS", 600),
        *rows,
        label("txtEmpty", "No backups yet", 44, at("center", (760, 80), (0, 150)), dark=True),
        label("txtNote", "Kept each day you play, and before an import or a restore", 32, at("bottom", (800, 60), (0, 70)), dark=True),
        close_button(),
    ])
    return window("BackupWindow", [bg, confirm("Restore this backup?", "", "Restore", yes_colour="gold")])


def generate():
    write(export_window())
    write(import_window())
    write(backup_window())
