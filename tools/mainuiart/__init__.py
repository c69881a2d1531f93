"""Sprites of the main screen: the top bar, the panels' buttons and icons, the message
tip, the flying bonus, the reward icons and the CEO portraits."""
