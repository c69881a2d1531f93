#pragma once
// Labels that live on the building recede with it: the tower's upper floors sit deeper
// in the scene, so a camera at the top of a tall tower sees them at half their size. A
// panel that must stay readable grows against that distance, never below its own size,
// so that its smallest text keeps MIN_TEXT_PIXELS on a 960-pixel-tall view (and as much
// more as the view is taller).
#include <cstdint>

#include "engine/base/Math.h"

namespace engine {
class SceneObject;
class Text;
}  // namespace engine

namespace readable {

constexpr float MIN_TEXT_PIXELS = 11.f;
constexpr float REFERENCE_VIEW_HEIGHT = 960.f;

// The least height on screen, in pixels, for a view of that height.
float MinTextPixels(float viewHeight);

// How tall one line of the label is on screen through the main camera, in pixels (0 when
// no camera shows it).
float ScreenTextHeight(const engine::Text& text);

// Scales panel from its template scale up, as far as smallest needs to stay readable.
void KeepReadable(engine::SceneObject* panel, engine::Vec3 templateScale, const engine::Text* smallest);

// What a label's size on screen was last worked out from: its place in the world and
// the main camera's (kept by their world stamps), the camera's optics, the screen, the
// label's font size and centre, and the template scale. A panel kept readable every frame
// is worked out again only when one of them changed.
struct ReadableWatch {
    struct Look {
        std::uint64_t text = 0, cameraPlace = 0;
        const void* camera = nullptr;
        float values[13] = {};
        bool operator==(const Look&) const = default;
    };
    Look seen;
    bool looked = false;
};
void KeepReadable(engine::SceneObject* panel, engine::Vec3 templateScale, const engine::Text* smallest,
                  ReadableWatch& watch);

}  // namespace readable
