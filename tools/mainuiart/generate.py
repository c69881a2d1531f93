"""The main screen: its sprites, the backdrop around the view, the guide's hand, and the
main window's template that names them."""
from . import backdrop, build, guide, main_window


def generate():
    for part in (build, backdrop, guide, main_window):
        part.generate()
