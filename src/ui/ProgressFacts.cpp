/*
 * Turns a save summary into display text, either as one line or spread over the labels of an
 * inset. World names come from the reference table, numbers from ToolMgr's short form, and a world
 * of 0 or less marks a summary that was not read.
 */
#include "ui/ProgressFacts.h"

#include <ctime>

#include <fmt/format.h>

#include "core/ToolMgr.h"
#include "core/Util.h"
#include "engine/ui/Text.h"
#include "refdata/RefWorld.h"
#include "scene/ControlLookup.h"

namespace progress_facts {

std::string WorldText(int world) {
    if (world <= 0) return "-";  // nothing read yet
    const RefWorld* ref = RefWorld::GetRef(world);
    if (ref && !ref->WorldName.empty()) return ref->WorldName;
    return fmt::format("World {}", world);
}

std::string WhenText(std::int64_t unixSeconds) {
    if (unixSeconds <= 0) return "-";
    std::time_t t = static_cast<std::time_t>(unixSeconds);
    std::tm local{};
    // localtime_r fills the caller's own struct and returns null when the time cannot be
    // converted.
    if (!localtime_r(&t, &local)) return "-";
    // tm_year counts from 1900 and tm_mon from 0, hence the two additions.
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                       local.tm_hour, local.tm_min);
}

std::string Line(const SaveTransfer::Summary& f) {
    ToolMgr& tool = ToolMgr::Instance();
    return fmt::format("{} \u00b7 {} {} \u00b7 {} cash \u00b7 {} diamonds", WorldText(f.world), f.factoriesComplete,
                       f.factoriesComplete == 1 ? "factory" : "factories", tool.ACNum(f.cash, false, 3),
                       tool.ACNum(f.diamonds, false, 3));
}

void Show(engine::SceneObject* inset, const SaveTransfer::Summary& f) {
    if (!inset) return;
    ToolMgr& tool = ToolMgr::Instance();
    auto put = [inset](const char* name, const std::string& value) {
        Util::SetText(panel::Control<engine::Text>(inset, name, "ProgressFacts", "label"), value);
    };
    // Without this an unread summary would show its counts as if they were real; the export time
    // is judged separately by WhenText.
    bool read = f.world > 0;
    put("txtWorld", WorldText(f.world));
    put("txtFactories", read ? std::to_string(f.factoriesComplete) : "-");
    put("txtCash", read ? tool.ACNum(f.cash, false, 3) : "-");
    put("txtDiamonds", read ? tool.ACNum(f.diamonds, false, 3) : "-");
    put("txtWhen", WhenText(f.exportedAt));
}

}  // namespace progress_facts
