"""The windows' shared look (panels, ribbons, wide buttons and their marks) and the
templates of the windows over the main screen."""
