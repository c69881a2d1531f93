#pragma once
// Every window the game can open, each named once: by its class. The same list makes the
// window classes known to templates (a window's template names its class as a component
// kind) and lets the data check make sure each one has its template ("ui/Win_" + name)
// carrying that class, so that no button of the game ever opens nothing; a test keeps
// this list in step with the code.
#include <string>
#include <vector>

#include "engine/templates/ComponentRegistry.h"

struct WindowKind {
    std::string name;                // the class name ("MainWindow")
    engine::ComponentFactory make;  // builds the window component from its template entry
};

const std::vector<WindowKind>& WindowKinds();
// The names of WindowKinds(), in the same order.
const std::vector<std::string>& WindowCatalogue();
