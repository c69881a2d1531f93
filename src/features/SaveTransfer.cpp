/*
 * Turns the store into a code and a code back into the store, with one set of rules for both ways:
 * SaveSchema::Find must know a key, and Fits must accept its value against the latest stamp the
 * code's clock allows. Export bends to those rules by clamping or dropping what does not fit,
 * while Check refuses the whole code at the first misfit. Inspect and Import both start with Check
 * and SummaryOf. Import then keeps a backup, replaces the store and posts SaveReplaced, in that
 * order, and a failure at one step ends it before the next.
 */
#include "features/SaveTransfer.h"

#include <algorithm>
#include <map>

#include <fmt/format.h>

#include "core/LocalSave.h"
#include "core/SaveKeys.h"
#include "core/Send.h"
#include "core/ToolMgr.h"
#include "engine/base/Log.h"
#include "engine/store/PrefStore.h"
#include "engine/time/WallClock.h"
#include "features/Launch.h"
#include "features/SaveBackups.h"
#include "features/SaveCode.h"
#include "features/SaveFormat.h"
#include "features/SaveReplace.h"
#include "refdata/RefFloor.h"
#include "sdk/UtcDate.h"

namespace SaveTransfer {
namespace {

// Money is stored as text, so it is parsed here; a missing key or a value of another type counts
// as 0.
double MoneyOf(const std::map<std::string, SaveSchema::Value>& values, const std::string& key) {
    auto it = values.find(key);
    const std::string* text = it == values.end() ? nullptr : std::get_if<std::string>(&it->second);
    return text ? SaveCodec::ParseNumber(*text) : 0;
}

// The latest stamp the clock gave up to this reading (stamps are whole seconds, rounded).
std::int64_t LatestStamp(std::int64_t clockMicros) { return (clockMicros + 999'999) / 1'000'000; }

// get_if gives null for a value of another type, so a float or string under the key yields `def`,
// just as a missing key does.
int IntOf(const std::map<std::string, SaveSchema::Value>& values, const std::string& key, int def) {
    auto it = values.find(key);
    const int* v = it == values.end() ? nullptr : std::get_if<int>(&it->second);
    return v ? *v : def;
}

}  // namespace

Summary Summarize(const std::map<std::string, SaveSchema::Value>& values) {
    Summary s;
    s.world = IntOf(values, SaveKeys::CurWorldId, 100);
    s.cash = MoneyOf(values, SaveKeys::Gold);
    s.diamonds = MoneyOf(values, SaveKeys::Diamond);
    // A factory is complete when every floor of it is built.
    std::map<int, bool> complete;
    // The map keeps one running "all built so far" flag per factory. A floor with no stored level
    // reads as 0 and so as not built. Floors built, unbuilt, built give true, false, false.
    for (const auto& [id, floor] : RefFloor::cacheMap) {
        bool built = IntOf(values, SaveKeys::FloorLevel(floor.FloorID, floor.Factory), 0) > 0;
        auto [it, added] = complete.emplace(floor.Factory, built);
        // emplace leaves an existing entry alone, so from a factory's second floor on the result
        // has to be combined by hand.
        if (!added) it->second = it->second && built;
    }
    s.factoriesComplete = static_cast<int>(std::count_if(complete.begin(), complete.end(), [](const auto& f) { return f.second; }));
    return s;
}

std::string Describe(const Summary& summary) {
    int y = 0, m = 0, d = 0;
    std::int64_t secs = summary.exportedAt;
    UtcDate::CivilFromDays(UtcDate::DayOfSeconds(secs), y, m, d);
    // Seconds since midnight UTC, from which the hour and minute are cut: 25,440 gives 25,440 /
    // 3600 = 7 and 25,440 / 60 % 60 = 424 % 60 = 4, shown as 07:04.
    std::int64_t inDay = secs - UtcDate::DaysFromCivil(y, m, d) * 86400;
    const ToolMgr& tool = ToolMgr::Instance();
    return fmt::format("World {}, {} {} complete, cash {}, {} diamonds, exported {:04}-{:02}-{:02} {:02}:{:02} UTC",
                       summary.world, summary.factoriesComplete, summary.factoriesComplete == 1 ? "factory" : "factories",
                       tool.ACNum(summary.cash, false, 3), tool.ACNum(summary.diamonds, false, 3), y, m, d,
                       inDay / 3600, inDay / 60 % 60);
}

std::string Export() {
    engine::PrefStore& store = engine::Prefs();
    // The owners' in-memory values (piles, timers, the offline date) as of now.
    Launch::PersistProgress();
    SaveCode::Contents c;
    c.version = SaveFormat::CURRENT_VERSION;
    // The stored reading can be ahead of the present clock, so the later of the two is taken. It
    // also sets the limit for the stamps below: a reading of 5,000,001 microseconds allows stamps
    // up to second 6. It is read after PersistProgress, so that stamps written there are measured
    // against a reading no older than they are.
    c.clockMicros = std::max(engine::WallClock::NowMicros(), store.GetMeta(engine::WallClock::SEEN_META).value_or(0));
    for (const auto& [key, value] : store.All()) {
        const SaveSchema::Entry* entry = SaveSchema::Find(key);
        // A key the schema does not know is skipped, since one such key would make Check refuse
        // the whole code.
        if (!entry) continue;
        std::string why;
        if (SaveSchema::Fits(*entry, value, LatestStamp(c.clockMicros), why)) {
            c.values[key] = value;
            continue;
        }
        // An edited value the owners held as they read it: the code carries what they use, so
        // that the import, which refuses such values, takes it.
        const int* i = std::get_if<int>(&value);
        // With a range of 0 to 10, a stored 15 goes out as 10. Floats, strings and entries marked
        // isMember are not clamped; they are left out of the code, and the import then deletes
        // that key along with the rest of the old store.
        if (i && !entry->isMember) c.values[key] = std::clamp(*i, static_cast<int>(entry->min), static_cast<int>(entry->max));
        engine::Log::Warning(fmt::format("Export: stored {} is unusable ({}); {}", key, why,
                                         i && !entry->isMember ? "held to its range" : "left out"));
    }
    return SaveCode::Encode(c);
}

namespace {

// The code's contents when every value is one the game can use.
std::optional<SaveCode::Contents> Check(const std::string& code, std::string& error) {
    auto c = SaveCode::Decode(code, error);
    if (!c) return std::nullopt;
    // The reading is bounded before the loop, because LatestStamp turns it into the limit that
    // every value is checked against.
    if (c->clockMicros < 0 || c->clockMicros > engine::WallClock::MAX_MICROS) {
        error = SaveCode::DAMAGED;
        return std::nullopt;
    }
    for (const auto& [key, value] : c->values) {
        const SaveSchema::Entry* entry = SaveSchema::Find(key);
        std::string why;
        // The null test has to come first, as Fits takes the entry by dereference. For an unknown
        // key `why` stays empty, which is why the log line brings its own wording.
        if (!entry || !SaveSchema::Fits(*entry, value, LatestStamp(c->clockMicros), why)) {
            error = fmt::format(fmt::runtime(VALUE_OUT_OF_RANGE), key);
            engine::Log::Warning(fmt::format("Progress code refused: {}: {}", key, entry ? why : "not a key of the game"));
            return std::nullopt;
        }
    }
    return c;
}

Summary SummaryOf(const SaveCode::Contents& c) {
    Summary s = Summarize(c.values);
    // Rounds down, unlike LatestStamp: 5,900,000 microseconds is shown as second 5 but allows
    // stamps up to 6.
    s.exportedAt = c.clockMicros / 1'000'000;
    s.version = c.version;
    return s;
}

}  // namespace

Inspection Inspect(const std::string& code) {
    Inspection r;
    auto c = Check(code, r.error);
    // Check has already put its reason in r.error, and ok is still false.
    if (!c) return r;
    r.ok = true;
    r.summary = SummaryOf(*c);
    return r;
}

ImportResult Import(const std::string& code) {
    ImportResult r;
    auto c = Check(code, r.error);
    if (!c) {
        engine::Log::Warning("Progress code refused: " + r.error);
        return r;
    }
    // Taken before anything is touched, so the caller has the summary even when the backup or the
    // replacement fails.
    r.summary = SummaryOf(*c);
    std::string why;
    // Must come before ReplaceAll, which deletes every stored value; without a kept copy the
    // import stops here with the store's values not yet replaced.
    auto kept = SaveBackups::KeepCurrent(why);
    if (!kept) {
        r.error = fmt::format(fmt::runtime(NO_BACKUP), why);
        engine::Log::Error(r.error);
        return r;
    }
    r.backupFile = kept->string();
    // ReplaceAll fills r.error itself when the commit fails, and backupFile is already set by
    // then. On either outcome it ends by stopping this run's writes to the store.
    if (!SaveReplace::ReplaceAll(c->values, c->clockMicros, r.error)) return r;
    r.ok = true;
    engine::Log::Info(fmt::format("Progress imported ({}); the replaced progress is kept in {}", Describe(r.summary),
                                  r.backupFile));
    // Sent last and on success only, because whoever listens restarts the game on the new values.
    Send::Instance().SendMsg<SendType::SaveReplaced>();
    return r;
}

}  // namespace SaveTransfer
