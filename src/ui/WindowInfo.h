#pragma once
// A window's settings, set in its template: the layer, the open and close animations,
// whether a tap beside the content closes it, whether a dimming mask lies behind it,
// and its group (opening a window of a group other than 0 closes the others of it).
#include "engine/scene/SceneObject.h"
#include "engine/scene/TemplateReader.h"
#include "ui/WindowEnums.h"

class WindowInfo : public engine::Copyable<WindowInfo> {
public:
    WindowType windowType = WindowType::Normal;
    OpenAnimType openAnimType = OpenAnimType::None;
    OpenAnimType closeAnimType = OpenAnimType::None;
    float animTime = 0.3f;
    bool closeOnEmpty = false;
    bool mask = false;
    engine::Vec3 defaultPos{};  // where a Position animation starts on opening and ends on closing
    engine::Vec3 openPos{};     // where the open window stands
    int group = 0;

    static std::unique_ptr<engine::Component> FromTemplate(engine::TemplateReader& reader);
};
