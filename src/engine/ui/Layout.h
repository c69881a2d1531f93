#pragma once
// The layout pass: keeps screen canvases at the reference size, keeps anchored
// positions when parents change size, and runs grid layouts. The host runs it before
// taps are delivered and before drawing; code may run it to read fresh positions.
#include "engine/scene/SceneObject.h"

namespace engine {

class Layout {
public:
    static void Run(Scene& scene);
    static void Run(SceneObject& root);
};

}  // namespace engine
