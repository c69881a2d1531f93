#pragma once
// Every window the game can open, by the name of its class. The data check makes sure
// each one has its template ("ui/Win_" + name) carrying that class, so that no button of
// the game ever opens nothing; a test keeps this list in step with the code.
#include <string>
#include <vector>

const std::vector<std::string>& WindowCatalogue();
