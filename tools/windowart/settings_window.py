"""The settings panel's template: the sound switch, the vibration switch and the game's
version, on the shared window frame. Each switch is a wide button whose face and caption
the game sets (green "ON", grey "OFF")."""
from .kit import obj, at, sliced, label, picture, close_button, title_ribbon, button, window, panel, write


def switch_row(name, icon, caption, y, size=46):
    return obj(name, at("center", (760, 190), (0, y)), [sliced("Window/inset", 40, False)], [
        picture("Icon", icon, 120, (90, 0), anchor="left"),
        label("txtName", caption, size, at("left", (330, 120), (340, 0)), dark=True, alignment="MiddleLeft"),
        button("btnSwitch", "green", "ON", (220, 120), (-130, 0), anchor="right", caption_size=48),
    ])


def settings_window():
    bg = panel((860, 1400), [
        title_ribbon("SETTINGS", 600),
        # One switch for the music and the sound effects together.
        switch_row("Music", "Window/icon_music", "MUSIC & SOUND", 400, size=36),
        switch_row("Vibrate", "Window/icon_vibrate", "VIBRATION", 180),
        label("txtHint", "Press M to mute or unmute", 34, at("center", (760, 60), (0, 15)), dark=True),
        # Progress carried out to another device and back in, and the daily backups.
        button("btnExport", "blue", "Export progress", (640, 130), (0, -135), caption_size=44),
        button("btnImport", "blue", "Import progress", (640, 130), (0, -285), caption_size=44),
        button("btnBackups", "violet", "Backups", (640, 130), (0, -435), caption_size=44),
        label("txtVersion", "Version", 36, at("bottom", (760, 70), (0, 60)), dark=True),
        close_button(),
    ])
    return window("SettingsWindow", [bg])


def generate():
    write(settings_window())
