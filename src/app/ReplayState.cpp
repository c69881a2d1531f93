#include "app/ReplayState.h"

#include <fmt/format.h>

#include "app/ReplayFile.h"
#include "app/StateDump.h"
#include "core/SaveKeys.h"
#include "core/SaveSchema.h"

namespace {

void FlattenInto(const nlohmann::json& j, const std::string& path, FlatState& out) {
    if (j.is_object()) {
        for (auto it = j.begin(); it != j.end(); ++it) FlattenInto(it.value(), path + "/" + it.key(), out);
        if (j.empty()) out[path] = "{}";
    } else if (j.is_array()) {
        for (std::size_t i = 0; i < j.size(); ++i) FlattenInto(j[i], path + "/" + std::to_string(i), out);
        if (j.empty()) out[path] = "[]";
    } else {
        out[path] = j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    }
}

}  // namespace

FlatState Flatten(const nlohmann::json& j) {
    FlatState out;
    FlattenInto(j, "", out);
    return out;
}

FlatState ModelState() {
    nlohmann::json j = DumpState();
    for (const char* look : {"openWindows", "ads", "scene", "store", "settings", "autoplay"}) j.erase(look);
    // How far the spin wheel has turned on screen.
    if (auto p = j.find("progression"); p != j.end() && p->is_object())
        if (auto spin = p->find("spin"); spin != p->end() && spin->is_object()) spin->erase("wheel");
    // The stored values of what the checksum leaves out above: the ads shown and the
    // player's settings are kept in the store too.
    if (auto s = j.find("save"); s != j.end() && s->is_object())
        if (auto v = s->find("values"); v != s->end() && v->is_object())
            for (auto it = v->begin(); it != v->end();) {
                const auto* entry = SaveSchema::Find(it.key());
                bool look = entry && (entry->owner == "AdManager" || entry->owner == "SettingsMgr" ||
                                      entry->owner == "EnvironmentSettings" ||
                                      // where the first-time guide's hand points: the
                                      // presentation alone reads it, and it advances on what
                                      // the screen showed (a window closed, a label seen)
                                      entry->owner == "FirstGuideProxy" ||
                                      // minutes played outside an ad: it follows the ads
                                      // shown, which a playback does not show
                                      it.key() == SaveKeys::VantoSdkCountRealMinute);
                it = look ? v->erase(it) : std::next(it);
            }
    return Flatten(j);
}

std::uint64_t StateHash(const FlatState& state) {
    std::uint64_t h = Fnv1a("");
    for (const auto& [path, value] : state) h = Fnv1a(path + "=" + value + "\n", h);
    return h;
}

std::string DiffStates(const FlatState& recorded, const FlatState& replayed, std::size_t limit) {
    std::string out;
    std::size_t shown = 0, more = 0;
    auto line = [&](const std::string& text) {
        if (shown < limit) {
            out += text + "\n";
            ++shown;
        } else {
            ++more;
        }
    };
    auto a = recorded.begin();
    auto b = replayed.begin();
    while (a != recorded.end() || b != replayed.end()) {
        if (b == replayed.end() || (a != recorded.end() && a->first < b->first)) {
            line(fmt::format("  {}: recorded {}, replayed (none)", a->first, a->second));
            ++a;
        } else if (a == recorded.end() || b->first < a->first) {
            line(fmt::format("  {}: recorded (none), replayed {}", b->first, b->second));
            ++b;
        } else {
            if (a->second != b->second) line(fmt::format("  {}: recorded {}, replayed {}", a->first, a->second, b->second));
            ++a;
            ++b;
        }
    }
    if (more > 0) out += fmt::format("  ... and {} more\n", more);
    return out;
}
