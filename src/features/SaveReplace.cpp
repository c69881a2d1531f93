#include "features/SaveReplace.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/store/PrefStore.h"
#include "engine/time/WallClock.h"
#include "features/SaveFormat.h"

namespace SaveReplace {

bool ReplaceAll(const std::map<std::string, SaveSchema::Value>& values, std::int64_t clockMicros, std::string& error) {
    engine::PrefStore& store = engine::Prefs();
    // The owners would write the game being replaced back over the new values.
    store.SetBeforeCommit(nullptr);
    // (A run started only to import writes nothing until here.)
    store.ResumeWriting();
    store.DeleteAll();
    for (const auto& [key, value] : values) {
        if (auto* i = std::get_if<int>(&value)) store.SetInt(key, *i);
        else if (auto* f = std::get_if<float>(&value)) store.SetFloat(key, *f);
        else store.SetString(key, std::get<std::string>(value));
    }
    // The clock never shows a moment before the new values' latest stamp, so no time away
    // they were paid for is paid again.
    std::int64_t seen = store.GetMeta(engine::WallClock::SEEN_META).value_or(0);
    store.SetMeta(engine::WallClock::SEEN_META,
                  engine::WallClock::HeldToCalendar(std::max({seen, clockMicros, engine::WallClock::NowMicros()})));
    engine::WallClock::SetFloorMicros(
        std::max(engine::WallClock::NowMicros(), engine::WallClock::HeldToCalendar(clockMicros)));
    store.SetFormatVersion(SaveFormat::CURRENT_VERSION);
    bool ok = store.Commit();
    if (!ok) {
        error = "the progress could not be saved: " + store.CommitError();
        engine::Log::Error("Replacing the progress failed: " + store.CommitError());
    }
    store.StopWriting();
    return ok;
}

}  // namespace SaveReplace
