"""Every window over the main screen: the shared sprites and each feature's own, then the
templates that name them."""
from . import (feature_sprites, feature_windows, guide_icons, milestone_sprites, milestone_windows, research_art,
               research_ceo, reward_windows, save_windows, settings_art, settings_window, sprites)

SPRITES = (sprites, guide_icons, feature_sprites, milestone_sprites, research_art, settings_art)
TEMPLATES = (reward_windows, feature_windows, milestone_windows, research_ceo, settings_window, save_windows)


def generate():
    for part in SPRITES + TEMPLATES:
        part.generate()
