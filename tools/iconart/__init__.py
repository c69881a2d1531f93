"""The game's desktop icon, drawn from the main screen's shapes."""
