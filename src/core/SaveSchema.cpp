/*
 * Describes the stored keys in one table of patterns, each with a type, a range, a default and an
 * owner, and answers questions from it. Find runs a key through the patterns with a small
 * recursive matcher, in which MatchFrom handles literals and numbers and MatchMember handles
 * enumeration names. IntRange looks a key up itself, while Fits takes an entry the caller already
 * has and judges a value against it. The table is the only shared state and does not change once
 * built.
 */
#include "core/SaveSchema.h"

#include <climits>
#include <cmath>

#include <fmt/format.h>

#include "core/EnumNames.h"
#include "core/GameEnums.h"
#include "core/LocalSave.h"
#include "core/NumberText.h"
#include "core/SaveLimits.h"
#include "core/Util.h"

namespace SaveSchema {
namespace {

constexpr double kMoney = LocalSave::MAX_MONEY;
constexpr double kCounter = SaveLimits::MAX_COUNTER;
// A double holds INT_MAX exactly, so casting this bound back to int gives the same number.
constexpr double kIntMax = INT_MAX;
// The end of the year 9999, the furthest the game's clock goes.
constexpr double kCalendarEnd = 253402300799.0;

// The default is kept as text for integer and text rows alike; LocalSave::GetSchemaInt parses it
// when it needs a number. isMember stays unset unless the caller fills it in, and Fits then checks
// the range alone.
Entry E(std::string pattern, Type type, double min, double max, std::string def, std::string owner) {
    Entry e;
    e.pattern = std::move(pattern);
    e.type = type;
    e.min = min;
    e.max = max;
    e.defaultValue = std::move(def);
    e.owner = std::move(owner);
    return e;
}

// The range cannot tell a member from another number inside 0..300, so Fits also asks isMember.
// GetSchemaInt holds a value to the range only and does not consult it.
Entry MissionTypeEntry() {
    Entry e = E("MissionType_{id}", Type::Enum, 0, 300, "0", "MissionInfo");
    e.isMember = [](long long v) { return IsEnumMember<MissionType>(v); };
    return e;
}

// Row order matters, because Find returns the first match: a key with a row of its own, such as
// "BestScore", must come before the "{TaskType}" row that can match it too. Each integer default
// must lie inside its own range, or reading a missing key through GetSchemaInt would log a warning
// and return a bound instead.
std::vector<Entry> Build() {
    using T = Type;
    return {
        E("Gold", T::Money, 0, kMoney, "0", "CurrencyMgr"),
        E("Diamond", T::Money, 0, kMoney, "0", "CurrencyMgr"),
        E("Factory_FACTORY_COIN_KEY{id}", T::Money, 0, kMoney, "0", "FactoryInfo"),
        E("CURRENT_FACTORY_ID_KEY", T::Int, 1, kIntMax, "1", "FactoryMgr"),
        E("CUR_WORLD_ID_KEY", T::Int, 1, kIntMax, "100", "FactoryMgr"),
        E("FLOOR_LEVEL_{id}_{id}", T::Int, 0, SaveLimits::MAX_FLOOR_LEVEL, "0", "FloorInfo"),
        E("FLOOR_PRESTIGE_LEVEL_{id}_{id}", T::Int, 0, 10, "0", "FloorInfo"),
        E("FLOOR_UNLOCK_TIME_{id}_{id}", T::Stamp, 0, kCalendarEnd, "0", "FloorInfo"),
        E("OfflineDate", T::Stamp, 0, kCalendarEnd, "0", "OfflineMgr"),
        E("{id}_UpgradeLv", T::Int, 0, kCounter, "0", "UpgradeInfo"),
        E("CEOLv_{id}", T::Int, 0, SaveLimits::MAX_CEO_LEVEL, "0", "CEOInfo"),
        E("HireCEOCount", T::Int, 0, kCounter, "0", "CEOMgr"),
        E("BoostBackpack_{id}", T::Int, 0, SaveLimits::MAX_BOOST_BACKPACK, "0", "BoostInfo"),
        E("BoostTotalTime_{BoostType}", T::Long, 0, kCalendarEnd, "0", "BoostTimer"),
        E("BoostLastTime_{BoostType}", T::Stamp, 0, kCalendarEnd, "0", "BoostTimer"),
        E("MissionDataID_{id}", T::Int, 0, kIntMax, "0", "MissionInfo"),
        E("MissionCur_{id}", T::Money, 0, kMoney, "0", "MissionInfo"),
        E("MissionTarget_{id}", T::Money, 0, kMoney, "0", "MissionInfo"),
        E("MissionReward_{id}", T::Int, 0, kCounter, "0", "MissionInfo"),
        MissionTypeEntry(),
        E("{MissionCounter}", T::Count, 0, kMoney, "0", "MissionMgr"),
        E("{MissionCounter}_{id}", T::Count, 0, kMoney, "0", "MissionMgr"),
        E("MissionState_{id}", T::Int, 0, 2, "0", "MissionData"),
        E("AchievementCurValue_{id}", T::Int, 0, kIntMax, "0", "AchievementData"),
        E("AchievementState_{id}", T::Int, 1, 3, "1", "AchievementData"),
        E("UseItemID", T::Int, 0, kIntMax, "0", "ShopMgr"),
        E("UnLockItemId{id}", T::Bool, 0, 1, "0", "ShopItemInfo"),
        E("NewItemId{id}", T::Int, INT_MIN, kIntMax, "1", "ShopItemInfo"),
        E("OpenMusic", T::Bool, 0, 1, "1", "SettingsMgr"),
        E("OpenVirate", T::Bool, 0, 1, "1", "SettingsMgr"),
        E("Grade", T::Int, 1, SaveLimits::MAX_GRADE, "1", "GradeMgr"),
        E("BestScore", T::Int, 0, kIntMax, "0", "ScoreMgr"),
        E("SignInDay", T::Int, 0, kIntMax, "0", "SignMgr"),
        E("LastSignedTime", T::Date, 0, 0, "", "SignMgr"),
        E("TaskComplete{id}", T::Bool, 0, 1, "0", "TaskInfo"),
        E("{TaskType}", T::Int, 0, kIntMax, "0", "TaskMgr"),
        E("CountMinute", T::Int, 0, kCounter, "0", "TimeMgr"),
        E("CountDay", T::Int, 0, kCounter, "0", "TimeMgr"),
        E("PLAYER_AD_COUNT", T::Int, 0, kCounter, "0", "AdManager"),
        E("PLAYER_INTERSTITIAL_AD_COUNT", T::Int, 0, kCounter, "0", "AdManager"),
        E("VantoSDK_COUNT_DAY_KEY", T::Int, 0, kCounter, "0", "VantoSDKTime"),
        E("VantoSDK_COUNT_MINUTE_KEY", T::Int, -1, kCounter, "-1", "VantoSDKTime"),
        E("VantoSDK_COUNT_REAL_MINUTE_KEY", T::Int, -1, kCounter, "-1", "VantoSDKTime"),
        E("VantoSDK_FIRST_TIME_KEY", T::Date, 0, 0, "", "VantoSDKTime"),
        E("AnalyticsServer", T::Int, 0, kIntMax, "0", "EnvironmentSettings"),
        E("RemoteConfigServer", T::Int, 0, kIntMax, "0", "EnvironmentSettings"),
        E("FirstGuideStep", T::Int, 0, 4, "0", "FirstGuideProxy"),
    };
}

// Whether key[k..] matches pattern[p..]; placeholders may take any length, so the matcher
// tries each (keys are short and the table small).
bool MatchFrom(const std::string& pattern, std::size_t p, const std::string& key, std::size_t k);

// Goes on to the next member when the rest of the pattern fails, since one name can begin another.
// For "ReachFloorAny", the member ReachFloor fits the first ten characters but leaves "Any"
// unmatched, and only the longer name reaches the end of the key. A null accept lets each member
// through.
template <class E>
bool MatchMember(const std::string& pattern, std::size_t after, const std::string& key, std::size_t k,
                 bool (*accept)(E)) {
    for (auto& [v, name] : EnumTraits<E>::members) {
        if (accept && !accept(v)) continue;
        std::string n = name;
        // compare throws if k is past the end of the key; it cannot be, because k only moves over
        // characters already matched. A remainder shorter than the name simply compares unequal.
        if (key.compare(k, n.size(), n) == 0 && MatchFrom(pattern, after, key, k + n.size())) return true;
    }
    return false;
}

// Succeeds only when pattern and key run out together. With "FLOOR_LEVEL_{id}_{id}" and
// "FLOOR_LEVEL_12_3", the first placeholder tries "1", fails because "_" does not match "2", then
// takes "12" and lets the second one take "3".
bool MatchFrom(const std::string& pattern, std::size_t p, const std::string& key, std::size_t k) {
    if (p == pattern.size()) return k == key.size();
    if (pattern[p] != '{') return k < key.size() && key[k] == pattern[p] && MatchFrom(pattern, p + 1, key, k + 1);
    // Each "{" in a pattern needs its "}", as the search result is used unchecked.
    std::size_t close = pattern.find('}', p);
    std::string name = pattern.substr(p + 1, close - p - 1);
    std::size_t after = close + 1;
    if (name == "id") {
        // A decimal number as the game writes one: no sign, no leading zero, at most 9 digits.
        std::size_t e = k;
        // Nine digits at most keep the number below INT_MAX. "0" is tried alone, but "07" stops at
        // its second digit.
        while (e < key.size() && e - k < 9 && key[e] >= '0' && key[e] <= '9') {
            ++e;
            if (key[k] == '0' && e - k > 1) return false;
            if (MatchFrom(pattern, after, key, e)) return true;
        }
        return false;
    }
    if (name == "BoostType") return MatchMember<BoostType>(pattern, after, key, k, nullptr);
    if (name == "TaskType") return MatchMember<TaskType>(pattern, after, key, k, nullptr);
    if (name == "MissionCounter")
        return MatchMember<MissionType>(pattern, after, key, k, [](MissionType t) {
            return t == MissionType::UnlockFactory || t == MissionType::ReachFloor || t == MissionType::ReachFloorAny;
        });
    // A placeholder name not handled above matches nothing, so a new one needs a branch here
    // before a row can use it.
    return false;
}

}  // namespace

// Built on the first call and kept until the program ends, so the pointers Find returns stay
// valid.
const std::vector<Entry>& Table() {
    static const std::vector<Entry> table = Build();
    return table;
}

const Entry* Find(const std::string& key) {
    for (const auto& e : Table())
        if (MatchFrom(e.pattern, 0, key, 0)) return &e;
    return nullptr;
}

// Refuses a bad value instead of pulling it to a bound as the LocalSave getters do. why is written
// only when the result is false.
bool Fits(const Entry& entry, const Value& value, std::int64_t latestSeconds, std::string& why) {
    if (!entry.IsText()) {
        const int* v = std::get_if<int>(&value);
        if (!v) {
            why = "not an integer";
            return false;
        }
        if (*v < entry.min || *v > entry.max || (entry.isMember && !entry.isMember(*v))) {
            why = fmt::format("{} is outside what the game can use", *v);
            return false;
        }
        return true;
    }
    const std::string* text = std::get_if<std::string>(&value);
    if (!text) {
        why = "not text";
        return false;
    }
    switch (entry.type) {
        case Type::Money:
        case Type::Count: {
            double v = 0;
            // Money must be digits alone, so "12.5", "-3" and "1E+20" are refused; a count may
            // have a point, a sign and an exponent, as in "1.5E+20".
            bool readable = entry.type == Type::Money ? text->find_first_not_of("0123456789") == std::string::npos
                                                      : text->find_first_not_of("0123456789.E+-e") == std::string::npos;
            // Empty text has no wrong character and would count as readable, hence the separate
            // test.
            if (text->empty() || !readable || !Util::TryDoubleParse(*text, v) || !std::isfinite(v)) {
                why = fmt::format("\"{}\" is not an amount", *text);
                return false;
            }
            if (v < entry.min || v > entry.max) {
                why = fmt::format("{} is outside what the game can use", *text);
                return false;
            }
            return true;
        }
        case Type::Long:
        case Type::Stamp: {
            std::int64_t v = 0;
            // Writing the number out again and comparing it with the text refuses other spellings
            // such as "007" and "-0". It also catches a number beyond 64 bits, which the parse has
            // replaced with the nearest bound.
            if (text->empty() || text->find_first_not_of("-0123456789") != std::string::npos ||
                !SaveCodec::ParseLongSaturating(*text, v) || SaveCodec::LongText(v) != *text) {
                why = fmt::format("\"{}\" is not a whole number", *text);
                return false;
            }
            // A stamp may not lie after latestSeconds either: with 1000 there, "1500" is refused
            // although the row allows it. A Long is a length of time and not a moment, so only the
            // row's maximum applies.
            double max = entry.type == Type::Stamp ? std::min<double>(entry.max, static_cast<double>(latestSeconds)) : entry.max;
            if (v < entry.min || v > max) {
                why = fmt::format("{} is outside what the game can use", *text);
                return false;
            }
            return true;
        }
        // Only the length and the characters are checked, not whether they form a date. Empty text
        // passes, which the date rows need because it is their default.
        default: {
            // Date texts as the game writes them: short, printable.
            if (text->size() > 64 || text->find_first_not_of("0123456789/: APMapm-TZ.") != std::string::npos) {
                why = fmt::format("\"{}\" is not a date", *text);
                return false;
            }
            return true;
        }
    }
}

// Text rows give nothing, as their bounds can exceed an int. The casts rely on each integer row
// keeping its bounds within INT_MIN..INT_MAX.
std::optional<std::pair<int, int>> IntRange(const std::string& key) {
    const Entry* e = Find(key);
    if (!e || e->IsText()) return std::nullopt;
    return std::make_pair(static_cast<int>(e->min), static_cast<int>(e->max));
}

}  // namespace SaveSchema
