#pragma once
// The template part of --check-data: every window template (ui/), interface template
// (ui/Prefab/) and scene template (Prefab/) of the current assets folder is parsed as
// the game would, and every sprite file must declare its size. One problem per line:
// parse errors with file, line and column; unknown component kinds; missing sprites
// and fonts; values of the wrong kind; windows the game opens without their template.
#include <string>
#include <vector>

std::vector<std::string> CheckTemplates();
