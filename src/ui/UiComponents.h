#pragma once
// Makes the interface's component kinds known to templates: the window settings, the
// interface root, the screen adaptation and every window class (a window's template
// names its class as a component kind). Safe to call more than once.
void RegisterUiComponents();
