/*
 * Looks a child up by path and, when a panel name is given, logs a missing one; a null root yields
 * null without a log.
 */
#include "scene/ControlLookup.h"

#include <fmt/format.h>

#include "engine/base/Log.h"

namespace panel {

engine::SceneObject* Child(const engine::SceneObject* root, std::string_view path, std::string_view panelName) {
    if (!root) return nullptr;
    engine::SceneObject* o = root->Find(path);
    if (!o && !panelName.empty())
        engine::Log::Warning(fmt::format("{}: {} has no child {}", panelName, root->Name(), path));
    return o;
}

// The object must exist, since its name goes into the message.
void ReportMissingControl(engine::SceneObject* at, std::string_view kind, std::string_view panelName) {
    engine::Log::Warning(fmt::format("{}: {} is no {}", panelName, at->Name(), kind));
}

}  // namespace panel
