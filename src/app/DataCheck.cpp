#include "app/DataCheck.h"

#include "app/TemplateCheck.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <optional>
#include <ostream>
#include <set>
#include <string_view>

#include <fmt/format.h>

#include "core/CoDelegator.h"
#include "core/EnumNames.h"
#include "core/LocalAssetMgr.h"
#include "engine/base/Log.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Sprite.h"
#include "engine/time/Tasks.h"
#include "features/AchievementGoal.h"
#include "refdata/RefDataMgr.h"
#include "refdata/RefTables.h"

namespace {

constexpr int FLOORS_PER_FACTORY = 10;
constexpr int FIRST_WORLD = 100;
// Where the windows find the tables' icons, and the pool the factories' scenes.
constexpr const char* UI_ATLAS = "UI";
constexpr const char* FACTORY_TEMPLATES = "Factory";
constexpr int CEO_MAX_LEVEL = 5;

namespace fs = std::filesystem;

using Problems = std::vector<std::string>;

// Loads the sixteen tables through the start-up task and keeps the loader's complaints.
void LoadTables(Problems& problems) {
    // Rows and unread cells are static, so both are emptied first; otherwise rows from an earlier
    // load could hide a table that now comes up empty, and old cell complaints would be listed
    // again.
    ClearAllRefTables();
    RefBase::ClearUnreadCells();
    engine::LogLevel level = engine::Log::Level();
    // At level Error the loader's warnings would fall below the threshold, so the level is lowered
    // to Warning while the tables load and put back once the task has been run.
    if (level == engine::LogLevel::Error) engine::Log::SetLevel(engine::LogLevel::Warning);
    engine::LogCapture capture;
    engine::TaskHandle task = CoDelegator::Coroutine(RefDataMgr::Instance().Init(), "RefDataMgr.Init");
    // The tables load synchronously; the bound only guards against a task that never ends.
    for (int frame = 1; frame <= 600 && engine::Tasks().IsRunning(task); ++frame)
        engine::Tasks().Tick(frame / 60.0, frame / 60.0);
    // The loop gives the task at most 600 ticks of 1/60 s, ten seconds of task time. A task still
    // running after that is reported, and the checks go on with whatever rows are there.
    if (engine::Tasks().IsRunning(task)) problems.push_back("the tables did not finish loading");
    engine::Log::SetLevel(level);

    // A missing file is reported by the asset loader; its empty table needs no second line.
    const std::string missingPrefix = "Failed Load_RefData from " + LocalAssetMgr::basic_refdata;
    // Holds what follows the prefix in a missing-file message. It is compared with TableName()
    // below, so the loader's message must end exactly with the table's name for the "no rows" line
    // to be held back.
    std::set<std::string> missing;
    for (const auto& line : capture.Lines()) {
        if (line.level == engine::LogLevel::Info) continue;
        problems.push_back(line.text);
        // rfind with position 0 can only match at the very start, so this is a starts-with test.
        if (line.text.rfind(missingPrefix, 0) == 0) missing.insert(line.text.substr(missingPrefix.size()));
    }
    // The tag carries a table's record type as its nested type, which lets one lambda read the
    // static cacheMap and TableName() of each table it is called for.
    ForEachLoadedRefTable([&](auto tag) {
        using T = typename decltype(tag)::type;
        if (T::cacheMap.empty() && !missing.count(T::TableName())) problems.push_back(T::TableName() + ": no rows");
    });
    // Cells the loader quietly read as 0: a price of "abc" would make an item free.
    for (const auto& cell : RefBase::UnreadCells()) problems.push_back(cell);
}

// The usable values of a numeric column, by what the game does with it: prices,
// durations, speeds, goals and multipliers above 0 (a price of 0 gives the thing away, a
// boost of 0 s does nothing), counts, weights and thresholds at least 0.
enum class Bound { AtLeastZero, AboveZero, AtLeastOne };

class RangeCheck {
public:
    explicit RangeCheck(Problems& problems) : problems_(problems) {
        // A cell the loader could not read, or found empty, is named once, by the loader.
        for (const auto& cell : RefBase::UnreadCells()) {
            std::size_t column = cell.find(", column ");
            std::size_t end = column == std::string::npos ? column : cell.find(": ", column);
            if (end != std::string::npos) noted_.insert(cell.substr(0, end + 2));
        }
    }

    template <class T>
    void operator()(const T& record, int key, const char* column, double value, Bound bound) {
        bool ok = bound == Bound::AboveZero ? value > 0 : value >= (bound == Bound::AtLeastOne ? 1 : 0);
        if (ok) return;
        std::string place = fmt::format("{0}: row {1}, column {2}: ", T::TableName(), record.line, column);
        if (noted_.count(place)) return;
        const char* must = bound == Bound::AboveZero   ? "more than 0"
                           : bound == Bound::AtLeastOne ? "at least 1"
                                                        : "at least 0";
        // Whole numbers in full, fractions as a float column holds them.
        std::string shown = std::floor(value) == value && std::fabs(value) < 1e15 ? fmt::format("{:.0f}", value)
                                                                                   : fmt::format("{:.7g}", value);
        problems_.push_back(
            fmt::format("{0}{1}, it must be {2} ({3} {4})", place, shown, must, record.GetFirstKeyName(), key));
    }

private:
    Problems& problems_;
    std::set<std::string> noted_;
};

void CheckRanges(Problems& problems) {
    RangeCheck cell(problems);
    using B = Bound;
    for (const auto& [key, r] : RefFloor::cacheMap) {
        cell(r, key, "GrindRate", r.GrindRate, B::AboveZero);  // 0 would make every level free
        cell(r, key, "UnlockTime", r.UnlockTime, B::AtLeastZero);  // 0: no countdown
    }
    for (const auto& [key, r] : RefProduct::cacheMap) cell(r, key, "Speed", r.Speed, B::AboveZero);
    for (const auto& [key, r] : RefBoost::cacheMap) {
        cell(r, key, "Multiple", r.Multiple, B::AtLeastOne);
        cell(r, key, "Time", r.Time, B::AboveZero);
    }
    for (const auto& [key, r] : RefShop::cacheMap) {
        // Bought with diamonds it needs a price; the other kinds take a threshold or none.
        cell(r, key, "Param", r.Param, r.UnLockType == UnLockType::Diamond ? B::AboveZero : B::AtLeastZero);
        // A time warp pays seconds of income; a boost item names its record (checked below).
        cell(r, key, "Value", r.Value, r.ItemType == ItemType::TimeWarp ? B::AboveZero : B::AtLeastZero);
    }
    long long spinTotal = 0;
    for (const auto& [key, r] : RefSpin::cacheMap) {
        cell(r, key, "Probability", r.Probability, B::AtLeastZero);
        cell(r, key, "Value", r.Value, B::AboveZero);  // seconds of income or diamonds won
        spinTotal += r.Probability;
    }
    if (!RefSpin::cacheMap.empty() && spinTotal <= 0)
        problems.push_back("spin: the probabilities add up to nothing, so the wheel cannot stop");
    for (const auto& [key, r] : RefUpgrade::cacheMap) {
        cell(r, key, "Max", r.Max, B::AtLeastZero);
        cell(r, key, "BaseCost", r.BaseCost, B::AboveZero);
        cell(r, key, "GrindRate", r.GrindRate, B::AtLeastZero);
    }
    // The first hire is free by rule (the hire price counts the hires); a level-up costs Cost.
    for (const auto& [key, r] : RefCEO::cacheMap) {
        cell(r, key, "Probability", r.Probability, B::AtLeastZero);
        cell(r, key, "Cost", r.Cost, B::AboveZero);
    }
    for (const auto& [key, r] : RefMission::cacheMap) {
        cell(r, key, "Condition", r.Condition, B::AboveZero);  // 0 would be done before it starts
        cell(r, key, "RewardValue", r.RewardValue, B::AtLeastZero);
    }
    for (const auto& [key, r] : RefAchievement::cacheMap) {
        cell(r, key, "Condition", r.Condition, B::AboveZero);
        cell(r, key, "Profit", r.Profit, B::AboveZero);
        cell(r, key, "Difficulty", r.Difficulty, B::AboveZero);  // the goal is Condition times this
    }
    for (const auto& [key, r] : RefTipGuide::cacheMap) cell(r, key, "Time", r.Time, B::AboveZero);
}

// Bonuses that add up. Nothing holds the factors they make: at their highest levels the
// CEOs' cuts must leave a price to pay, a countdown to wait and a profit to earn, and a
// world's research discount must leave research a price.
void CheckTotals(Problems& problems) {
    std::map<CEOSkillType, double> lowest;
    for (const auto& [key, ceo] : RefCEO::cacheMap) {
        std::string_view skills = ceo.Skills;
        for (std::size_t start = 0; start <= skills.size();) {
            std::size_t comma = std::min(skills.find(',', start), skills.size());
            int id = 0;
            if (refdata::ParseIntCell(skills.substr(start, comma - start), id))
                if (const RefCEOSkill* skill = RefCEOSkill::cacheMap.Find(id))
                    lowest[skill->CEOSkillType] += std::min(0.0, static_cast<double>(skill->Add) * CEO_MAX_LEVEL);
            start = comma + 1;
        }
    }
    for (const auto& [type, total] : lowest)
        // (the time away is a number of minutes added to a cap, not a factor)
        if (type != CEOSkillType::AwayTime && total <= -1)
            problems.push_back(fmt::format("ceoskill: the {0} skills of all CEOs at level {1} add up to {2:.6g}; "
                                           "together they must stay above -1 (the factor is 1 plus the total)",
                                           EnumName(type), CEO_MAX_LEVEL, total));
    for (const auto& [world, record] : RefWorld::cacheMap) {
        double discount = 0;
        std::map<ProfitType, double> cuts;  // of the kinds whose factor is 1 plus the bonus
        for (const auto& [key, r] : RefUpgrade::cacheMap) {
            if (r.WorldID != 0 && r.WorldID != world) continue;
            double top = static_cast<double>(r.Profit) * std::max(0, r.Max);
            if (r.ProfitType == ProfitType::ResearchCost) discount += std::max(0.0, top);
            if (r.ProfitType == ProfitType::ProductPrice || r.ProfitType == ProfitType::Revenue ||
                r.ProfitType == ProfitType::ConveyorSpeed)
                cuts[r.ProfitType] += std::min(0.0, top);
        }
        for (const auto& [type, total] : cuts)
            if (total <= -1)
                problems.push_back(fmt::format("upgrade: the {0} research of world {1} at its highest levels adds up "
                                               "to {2:.6g}; together it must stay above -1 (the factor is 1 plus the "
                                               "total)",
                                               EnumName(type), world, total));
        if (discount >= 1)
            problems.push_back(fmt::format("upgrade: the ResearchCost research of world {0} at its highest levels "
                                           "takes {1:.6g} of the price off; it must stay below 1",
                                           world, discount));
    }
}

// Sprite and template names in the tables, resolved as the game resolves them. A folder of
// tables alone is checked as tables: without art there is nothing to resolve against.
void CheckArt(Problems& problems) {
    const fs::path& root = engine::Resources::Root();
    std::error_code ec;
    if (fs::is_directory(root / "Atlas", ec)) {
        auto sprite = [&problems](const auto& record, int key, const char* column, const std::string& name) {
            if (engine::Sprites::Load(UI_ATLAS, name)) return;
            problems.push_back(
                fmt::format("{0}: row {1}, column {2}: \"{3}\" is no sprite (Atlas/{4}/{3}.svg) ({5} {6})",
                            std::decay_t<decltype(record)>::TableName(), record.line, column, name, UI_ATLAS,
                            record.GetFirstKeyName(), key));
        };
        for (const auto& [key, r] : RefCEO::cacheMap) sprite(r, key, "Icon", r.Icon);
        for (const auto& [key, r] : RefBoost::cacheMap) sprite(r, key, "IconStr", r.IconStr);
        for (const auto& [key, r] : RefUpgrade::cacheMap) sprite(r, key, "Icon", r.Icon);
        for (const auto& [key, r] : RefTipGuide::cacheMap) sprite(r, key, "IconStr", r.IconStr);
    }
    if (fs::is_directory(root / "Prefab", ec)) {
        // The factory's scene would silently be the first one's instead.
        for (const auto& [key, r] : RefMap::cacheMap)
            if (!engine::Resources::Locate("Prefab/" + std::string(FACTORY_TEMPLATES) + "/" + r.MapName, {".json"}))
                problems.push_back(fmt::format(
                    "map: row {0}, column MapName: \"{1}\" is no factory template (Prefab/{2}/{1}.json) (Index {3})",
                    r.line, r.MapName, FACTORY_TEMPLATES, key));
    }
}

// Floors are numbered 1, 2, 3 … in table order, ten per factory, factories in ascending
// order; the floor's number within its factory is read from its FloorID.
void CheckFloors(Problems& problems, std::set<int>& factories) {
    int expected = 1;
    // Only the first numbering mismatch is reported, because one missing row shifts all that
    // follow. With FloorIDs 1, 2, 4, 5 the third row is reported (4, expected 3), and the fourth
    // (5, expected 4) stays silent.
    bool numberingReported = false;
    std::vector<std::pair<int, int>> groups;  // factory, floor count, in table order
    for (const auto& [key, floor] : RefFloor::cacheMap) {
        if (floor.FloorID != expected && !numberingReported) {
            problems.push_back(
                fmt::format("floor {0}: FloorID should be {1} (floors are numbered from 1 in table order)",
                            floor.FloorID, expected));
            numberingReported = true;
        }
        ++expected;
        // A row opens a new run when it is the first one or its factory differs from the row
        // before. The factory checks below therefore happen once per run, not once per floor.
        if (groups.empty() || groups.back().first != floor.Factory) {
            if (!RefMap::cacheMap.Contains(floor.Factory))
                problems.push_back(
                    fmt::format("floor {0}: factory {1} is not in the map table", floor.FloorID, floor.Factory));
            // A factory seen in an earlier run is split. This is tested before the ascending
            // order, so runs 1, 2, 1 give one "not together" line for the third run and no second
            // line about its order.
            if (factories.count(floor.Factory))
                problems.push_back(
                    fmt::format("floor {0}: the floors of factory {1} are not together", floor.FloorID, floor.Factory));
            else if (!groups.empty() && floor.Factory < groups.back().first)
                problems.push_back(fmt::format("floor {0}: factory {1} comes after factory {2}; factories must ascend",
                                               floor.FloorID, floor.Factory, groups.back().first));
            // Added only after the checks, which need back() to be still the previous run. The
            // factory enters the set even when the map table lacks it, so the later checks do not
            // report the same gap again.
            groups.emplace_back(floor.Factory, 0);
            factories.insert(floor.Factory);
        }
        ++groups.back().second;
    }
    // Counts belong to runs, not factories: ten floors of one factory split into 6 and 4 give two
    // lines here, besides the "not together" line.
    for (const auto& [factory, count] : groups)
        if (count != FLOORS_PER_FACTORY)
            problems.push_back(fmt::format("floor: factory {0} has {1} floors in a row, expected {2}", factory, count,
                                           FLOORS_PER_FACTORY));
    // The opposite direction of the map test above: map rows whose factory never appeared in the
    // floor table.
    for (const auto& [key, map] : RefMap::cacheMap)
        if (!factories.count(key)) problems.push_back(fmt::format("map {0}: the factory has no floors", key));
}

// Worlds are keyed 100, 101 … in table order; each covers a run of existing factories
// after the previous world's.
void CheckWorlds(Problems& problems, const std::set<int>& factories) {
    int expected = FIRST_WORLD;
    const RefWorld* previous = nullptr;
    std::set<int> covered;
    for (const auto& [key, world] : RefWorld::cacheMap) {
        if (key != expected)
            problems.push_back(fmt::format("world {0}: key should be {1} (worlds are numbered from {2} in table order)",
                                           key, expected, FIRST_WORLD));
        ++expected;
        // Both ends are looked up before the range is walked, as the walk below needs two known
        // ends.
        bool startKnown = factories.count(world.StartFactory) != 0;
        bool endKnown = factories.count(world.EndFactory) != 0;
        if (!startKnown)
            problems.push_back(fmt::format("world {0}: StartFactory {1} is not a factory", key, world.StartFactory));
        if (!endKnown)
            problems.push_back(fmt::format("world {0}: EndFactory {1} is not a factory", key, world.EndFactory));
        if (world.StartFactory > world.EndFactory) {
            problems.push_back(fmt::format("world {0}: StartFactory {1} is after EndFactory {2}", key,
                                           world.StartFactory, world.EndFactory));
        } else if (startKnown && endKnown) {
            // Entered only for an ascending range between two known factories. With factories 1, 2
            // and 4, a world from 1 to 4 reports 3 as missing from its range.
            for (int f = world.StartFactory; f <= world.EndFactory; ++f) {
                if (!factories.count(f))
                    problems.push_back(fmt::format("world {0}: factory {1} is missing from its range", key, f));
                covered.insert(f);
            }
        }
        // Ranges may not touch: if the previous world ends at factory 5, this one has to start at
        // 6 or later, and a start of 5 is reported.
        if (previous && world.StartFactory <= previous->EndFactory)
            problems.push_back(fmt::format("world {0}: StartFactory {1} is not after world {2}'s EndFactory {3}", key,
                                           world.StartFactory, previous->Index, previous->EndFactory));
        previous = &world;
    }
    // A world with an unknown end or a reversed range covers nothing, so one bad world row can
    // also bring a line here for each factory it was meant to hold.
    for (int f : factories)
        if (!covered.count(f)) problems.push_back(fmt::format("map {0}: the factory belongs to no world", f));
}

// A goal says which building's customers it counts, and the world it belongs to has that
// building: "Serve 500 customers at the Cow Shed" in a world without one could never move,
// and a reward line naming another building than the goal would promise what is not paid.
void CheckAchievementGoal(Problems& problems, int key, const RefAchievement& row) {
    std::optional<FactoryType> counted = achievement_goal::CountedBuilding(row);
    std::optional<FactoryType> named = achievement_goal::NamedBuilding(row.Desc);
    std::optional<FactoryType> rewarded = achievement_goal::NamedBuilding(achievement_goal::RewardText(row));
    if (const RefWorld* world = RefWorld::GetRef(row.WorldID)) {
        std::set<FactoryType> kinds;
        for (int f = world->StartFactory; f <= world->EndFactory; ++f)
            if (const RefMap* map = RefMap::GetRef(f)) kinds.insert(map->FactoryType);
        for (std::optional<FactoryType> building : {named, rewarded})
            if (building && !kinds.count(*building))
                problems.push_back(fmt::format("achievement {0}: names the {1}, which world {2} does not have", key,
                                               EnumName(*building), row.WorldID));
        if (counted && !achievement_goal::CountedFactory(row))
            problems.push_back(fmt::format("achievement {0}: product {1} is not made in world {2}", key,
                                           row.ProductID, row.WorldID));
    }
    if (row.ProductID == 0 && named)
        problems.push_back(fmt::format("achievement {0}: counts every building's customers but its text names the {1}",
                                       key, EnumName(*named)));
    if (counted && named != counted)
        problems.push_back(fmt::format("achievement {0}: counts the {1}'s customers but its text names {2}", key,
                                       EnumName(*counted), named ? "the " + EnumName(*named) : "no building"));
    if (rewarded && rewarded != counted)
        problems.push_back(fmt::format("achievement {0}: its reward names the {1} but its goal is about {2}", key,
                                       EnumName(*rewarded),
                                       counted ? "the " + EnumName(*counted) : std::string("every building")));
}

void CheckReferences(Problems& problems, const std::set<int>& factories) {
    for (const auto& [key, ceo] : RefCEO::cacheMap) {
        if (ceo.Skills.empty()) problems.push_back(fmt::format("ceo {0}: Skills is empty", key));
        std::string_view skills = ceo.Skills;
        for (std::size_t start = 0; !skills.empty() && start <= skills.size();) {
            std::size_t comma = std::min(skills.find(',', start), skills.size());
            std::string_view piece = refdata::TrimCell(skills.substr(start, comma - start));
            int skill = 0;
            bool decimal =
                !piece.empty() && std::all_of(piece.begin(), piece.end(), [](char c) { return c >= '0' && c <= '9'; });
            if (!decimal || !refdata::ParseIntCell(piece, skill))
                problems.push_back(fmt::format("ceo {0}: skill \"{1}\" is not a skill key", key, piece));
            else if (!RefCEOSkill::cacheMap.Contains(skill))
                problems.push_back(fmt::format("ceo {0}: skill {1} does not exist", key, skill));
            start = comma + 1;
        }
    }
    for (const auto& [key, item] : RefShop::cacheMap)
        if (item.ItemType == ItemType::Boost && !RefBoost::cacheMap.Contains(item.Value))
            problems.push_back(fmt::format("shop {0}: boost {1} does not exist", key, item.Value));
    for (const auto& [key, mission] : RefMission::cacheMap)
        if (mission.FactorId != 0 && !factories.count(mission.FactorId))
            problems.push_back(fmt::format("mission {0}: FactorId {1} is not a factory", key, mission.FactorId));
    for (const auto& [key, upgrade] : RefUpgrade::cacheMap) {
        if (upgrade.WorldID != 0 && !RefWorld::cacheMap.Contains(upgrade.WorldID))
            problems.push_back(fmt::format("upgrade {0}: WorldID {1} is not a world", key, upgrade.WorldID));
        // The common price is scaled by its world's first factory, so it needs one.
        if (upgrade.WorldID == 0 && upgrade.UpgradeType == UpgradeType::Common)
            problems.push_back(fmt::format("upgrade {0}: common research needs a world, WorldID is 0", key));
    }
    std::set<int> products;
    for (const auto& [key, floor] : RefFloor::cacheMap) products.insert(floor.ProductID);
    for (const auto& [key, achievement] : RefAchievement::cacheMap) {
        if (!RefWorld::cacheMap.Contains(achievement.WorldID))
            problems.push_back(fmt::format("achievement {0}: WorldID {1} is not a world", key, achievement.WorldID));
        if (achievement.ProductID != 0 && !products.count(achievement.ProductID))
            problems.push_back(fmt::format("achievement {0}: no floor makes product {1}", key, achievement.ProductID));
        CheckAchievementGoal(problems, key, achievement);
    }
    // The number text finds a suffix by position, so the keys must leave no gap.
    for (int k = 0; k < static_cast<int>(RefUnits::cacheMap.size()); ++k)
        if (!RefUnits::cacheMap.Contains(k))
            problems.push_back(fmt::format("units: no record for key {0} (keys run from 0 without gaps)", k));
}

}  // namespace

std::vector<std::string> CheckDesignData() {
    Problems problems;
    LoadTables(problems);
    std::set<int> factories;
    CheckFloors(problems, factories);
    CheckWorlds(problems, factories);
    CheckReferences(problems, factories);
    CheckRanges(problems);
    CheckTotals(problems);
    CheckArt(problems);
    return problems;
}

int RunDataCheck(std::ostream& out) {
    Problems problems = CheckDesignData();
    for (auto& p : CheckTemplates()) problems.push_back(std::move(p));
    for (const auto& p : problems) out << p << '\n';
    out.flush();
    return problems.empty() ? 0 : 1;
}
