/*
 * Loads the design tables afresh and turns what is wrong with them into a flat list of text lines.
 * LoadTables has to run first, because the other checks read the static cacheMap of the table
 * types. CheckFloors then collects the factories that own floors, and that set, not the map table,
 * is what CheckWorlds and CheckReferences accept as existing factories. The checks append to one
 * Problems vector and carry on after a finding, so a single run shows problems from several
 * tables. RunDataCheck adds the template findings, prints the list and turns it into an exit code.
 */
#include "app/DataCheck.h"

#include "app/TemplateCheck.h"

#include <algorithm>
#include <ostream>
#include <set>
#include <string_view>

#include <fmt/format.h>

#include "core/CoDelegator.h"
#include "core/LocalAssetMgr.h"
#include "engine/Host.h"
#include "engine/Log.h"
#include "refdata/RefDataMgr.h"
#include "refdata/RefTables.h"

namespace {

constexpr int FLOORS_PER_FACTORY = 10;
constexpr int FIRST_WORLD = 100;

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

// Values the game would take but cannot use: negative prices, chances, maxima and times,
// and multipliers that would stop or reverse earning.
void CheckRanges(Problems& problems) {
    auto atLeast = [&problems](const char* table, int key, const char* column, double value, double min) {
        // Written as a negated >= so that a NaN is reported too; value < min would be false for it
        // and let it through.
        if (!(value >= min))
            problems.push_back(fmt::format("{0} {1}: {2} is {3}, it must be at least {4}", table, key, column, value, min));
    };
    for (const auto& [key, r] : RefFloor::cacheMap) {
        atLeast("floor", key, "GrindRate", r.GrindRate, 0);
        atLeast("floor", key, "UnlockTime", r.UnlockTime, 0);
    }
    for (const auto& [key, r] : RefBoost::cacheMap) {
        // The minimum is 1, not 0, since a boost must not lower earnings: a Multiple of 0.5 is
        // reported, exactly 1 passes.
        atLeast("boost", key, "Multiple", r.Multiple, 1);
        atLeast("boost", key, "Time", r.Time, 0);
    }
    for (const auto& [key, r] : RefShop::cacheMap) {
        atLeast("shop", key, "Param", r.Param, 0);
        atLeast("shop", key, "Value", r.Value, 0);
    }
    // Summed apart from the row checks because rows of 0, 0 and 0 each pass as "at least 0" and
    // still leave a total of 0. The wide type gives the sum headroom over a single row's value.
    long long spinTotal = 0;
    for (const auto& [key, r] : RefSpin::cacheMap) {
        atLeast("spin", key, "Probability", r.Probability, 0);
        atLeast("spin", key, "Value", r.Value, 0);
        spinTotal += r.Probability;
    }
    // An empty table also totals 0, but that says nothing about its probabilities, so it is left
    // out here.
    if (!RefSpin::cacheMap.empty() && spinTotal <= 0)
        problems.push_back("spin: the probabilities add up to nothing, so the wheel cannot stop");
    for (const auto& [key, r] : RefUpgrade::cacheMap) {
        atLeast("upgrade", key, "Max", r.Max, 0);
        atLeast("upgrade", key, "BaseCost", r.BaseCost, 0);
        atLeast("upgrade", key, "GrindRate", r.GrindRate, 0);
    }
    for (const auto& [key, r] : RefCEO::cacheMap) {
        atLeast("ceo", key, "Probability", r.Probability, 0);
        atLeast("ceo", key, "Cost", r.Cost, 0);
    }
    for (const auto& [key, r] : RefMission::cacheMap) {
        atLeast("mission", key, "Condition", r.Condition, 0);
        atLeast("mission", key, "RewardValue", r.RewardValue, 0);
    }
    for (const auto& [key, r] : RefAchievement::cacheMap) {
        atLeast("achievement", key, "Condition", r.Condition, 0);
        atLeast("achievement", key, "Profit", r.Profit, 0);
    }
    for (const auto& [key, r] : RefTipGuide::cacheMap) atLeast("tipguide", key, "Time", r.Time, 0);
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

// Looks up the keys that one table gives for another's records. For mission FactorId, upgrade
// WorldID and achievement ProductID a 0 is not looked up, though common research is still refused
// a WorldID of 0.
void CheckReferences(Problems& problems, const std::set<int>& factories) {
    for (const auto& [key, ceo] : RefCEO::cacheMap) {
        if (ceo.Skills.empty()) problems.push_back(fmt::format("ceo {0}: Skills is empty", key));
        std::string_view skills = ceo.Skills;
        // Splits the comma list in place. In "3, 7" the first piece is "3"; then start is 2, find
        // gives npos, which min turns into the size 4, and " 7" is trimmed to "7". start becomes 5
        // and the loop ends. The <= lets a trailing comma yield one last empty piece, which is
        // reported.
        for (std::size_t start = 0; !skills.empty() && start <= skills.size();) {
            std::size_t comma = std::min(skills.find(',', start), skills.size());
            std::string_view piece = refdata::TrimCell(skills.substr(start, comma - start));
            int skill = 0;
            // Digits only, so a sign, a decimal point or an empty piece is refused before
            // ParseIntCell is asked for the number.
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
    // Products have no check of their own here; a product counts as existing when at least one
    // floor makes it.
    std::set<int> products;
    for (const auto& [key, floor] : RefFloor::cacheMap) products.insert(floor.ProductID);
    for (const auto& [key, achievement] : RefAchievement::cacheMap) {
        if (!RefWorld::cacheMap.Contains(achievement.WorldID))
            problems.push_back(fmt::format("achievement {0}: WorldID {1} is not a world", key, achievement.WorldID));
        if (achievement.ProductID != 0 && !products.count(achievement.ProductID))
            problems.push_back(fmt::format("achievement {0}: no floor makes product {1}", key, achievement.ProductID));
    }
    // The number text finds a suffix by position, so the keys must leave no gap.
    for (int k = 0; k < static_cast<int>(RefUnits::cacheMap.size()); ++k)
        if (!RefUnits::cacheMap.Contains(k))
            problems.push_back(fmt::format("units: no record for key {0} (keys run from 0 without gaps)", k));
}

}  // namespace

// The order matters: the tables must be loaded before anything is compared, and CheckFloors fills
// the factory set that the next two checks read. CheckRanges needs only the loaded tables.
std::vector<std::string> CheckDesignData() {
    Problems problems;
    LoadTables(problems);
    std::set<int> factories;
    CheckFloors(problems, factories);
    CheckWorlds(problems, factories);
    CheckReferences(problems, factories);
    CheckRanges(problems);
    return problems;
}

int RunDataCheck(std::ostream& out) {
    Problems problems = CheckDesignData();
    for (auto& p : CheckTemplates()) problems.push_back(std::move(p));
    for (const auto& p : problems) out << p << '\n';
    out.flush();
    return problems.empty() ? 0 : 1;
}
