#include "features/SaveFormat.h"

#include <algorithm>
#include <functional>
#include <vector>

#include <fmt/format.h>

#include "engine/base/Log.h"
#include "engine/store/PrefStore.h"
#include "engine/time/WallClock.h"

namespace SaveFormat {
namespace {

// Version 1 to 2: the clock's latest reading was kept under an older name by the first
// builds with a headless clock; it is folded into the one name read since.
void FoldOldClockReading(engine::PrefStore& store) {
    constexpr const char* kOld = "simulated_clock_us";
    auto old = store.GetMeta(kOld);
    if (!old) return;
    std::int64_t seen = store.GetMeta(engine::WallClock::SEEN_META).value_or(0);
    store.SetMeta(engine::WallClock::SEEN_META, std::max(seen, *old));
    store.DeleteMeta(kOld);
}

// steps[i] takes a store from version i + 1 to i + 2.
const std::vector<std::function<void(engine::PrefStore&)>>& Steps() {
    static const std::vector<std::function<void(engine::PrefStore&)>> steps = {FoldOldClockReading};
    return steps;
}

}  // namespace

int VersionOf(const engine::PrefStore& store) {
    return store.FormatVersion() == 0 ? UNVERSIONED : store.FormatVersion();
}

bool Migrate(engine::PrefStore& store) {
    int version = VersionOf(store);
    if (version > CURRENT_VERSION) return false;
    // One step per version: a version without its step would be recorded untransformed.
    if (Steps().size() != static_cast<std::size_t>(CURRENT_VERSION - UNVERSIONED)) return false;
    if (version == CURRENT_VERSION && store.FormatVersion() == CURRENT_VERSION) return true;
    // A new store is of the current format from its first value on.
    bool empty = store.All().empty() && !store.GetMeta(engine::WallClock::SEEN_META);
    for (int v = version; v < CURRENT_VERSION && !empty; ++v) {
        Steps()[static_cast<std::size_t>(v - UNVERSIONED)](store);
        engine::Log::Info(fmt::format("Save format: store brought from version {} to {}", v, v + 1));
    }
    store.SetFormatVersion(CURRENT_VERSION);
    return true;
}

}  // namespace SaveFormat
