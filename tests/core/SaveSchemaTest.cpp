// The save format's table: every key form finds its entry, keys the game never writes find
// none, and a value fits only in its kind and range.
#include <gtest/gtest.h>

#include "core/LocalSave.h"
#include "core/SaveKeys.h"
#include "core/SaveSchema.h"
#include "engine/store/PrefStore.h"

namespace {

using SaveSchema::Find;

// The rows with a null pattern are near misses: an id left out, a letter where digits belong, a
// leading zero, an unknown boost name, the wrong case and the empty key. BestScore is also a
// TaskType name, yet it has to find its own entry and not the general {TaskType} one.
TEST(SaveSchemaTest, EveryKeyFormFindsItsPatternAndNothingElseMatches) {
    struct Case {
        std::string key;
        const char* pattern;  // null: not a key of the game
    } cases[] = {
        {SaveKeys::Gold, "Gold"},
        {SaveKeys::FactoryCoin(3), "Factory_FACTORY_COIN_KEY{id}"},
        {SaveKeys::FloorLevel(12, 2), "FLOOR_LEVEL_{id}_{id}"},
        {SaveKeys::FloorPrestigeLevel(150, 15), "FLOOR_PRESTIGE_LEVEL_{id}_{id}"},
        {SaveKeys::FloorUnlockTime(3, 1), "FLOOR_UNLOCK_TIME_{id}_{id}"},
        {SaveKeys::UpgradeLv(7), "{id}_UpgradeLv"},
        {SaveKeys::BoostTotalTime(BoostType::Boost_x1000), "BoostTotalTime_{BoostType}"},
        {SaveKeys::MissionProgress(MissionType::ReachFloor, 3), "{MissionCounter}_{id}"},
        {SaveKeys::MissionProgress(MissionType::ReachFloorAny, 0), "{MissionCounter}"},
        {SaveKeys::MissionTypeKey(2), "MissionType_{id}"},
        {SaveKeys::UnLockItemId(4), "UnLockItemId{id}"},
        {SaveKeys::TaskTypeKey(TaskType::GameTimes), "{TaskType}"},
        {SaveKeys::TaskTypeKey(TaskType::BestScore), "BestScore"},
        {SaveKeys::VantoSdkFirstTime, "VantoSDK_FIRST_TIME_KEY"},
        {SaveKeys::FirstGuideStep, "FirstGuideStep"},
        {"FLOOR_LEVEL_12", nullptr},
        {"FLOOR_LEVEL_x_2", nullptr},
        {"FLOOR_LEVEL_012_2", nullptr},
        {"Factory_FACTORY_COIN_KEY", nullptr},
        {"BoostTotalTime_Boost_x3", nullptr},
        {"Earn_3", nullptr},
        {"gold", nullptr},
        {"", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        const SaveSchema::Entry* e = Find(c.key);
        if (!c.pattern) {
            // The streamed e->pattern is evaluated only when the expectation fails, and then e is
            // not null, so a passing row never dereferences the null pointer.
            EXPECT_EQ(e, nullptr) << e->pattern;
            continue;
        }
        // ASSERT leaves the test here on a null entry, because the next line dereferences it.
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->pattern, c.pattern);
    }
}

// Kind is checked as well as range: Gold is text, so the int 5 is refused, and a floor level is an
// int, so the text "3" is refused. Limits are inclusive, as 25 fits and 26 does not. MissionType_1
// takes 200 but not 150, so its allowed values are not one unbroken run.
TEST(SaveSchemaTest, AValueFitsOnlyInItsKindAndRange) {
    // A fixed clock passed to Fits, so the rows around now and now + 1 do not depend on when the
    // test runs.
    const std::int64_t now = 1'800'000'000;
    struct Case {
        std::string key;
        SaveSchema::Value value;
        bool fits;
    } cases[] = {
        {"Gold", std::string("123456789012346000000"), true},
        {"Gold", std::string("-5"), false},
        {"Gold", std::string("1e400"), false},
        {"Gold", std::string("12.5"), false},
        {"Gold", 5, false},
        {"FLOOR_LEVEL_1_1", 25, true},
        {"FLOOR_LEVEL_1_1", 26, false},
        {"FLOOR_LEVEL_1_1", std::string("3"), false},
        {"Grade", 0, false},
        {"MissionType_1", 200, true},
        {"MissionType_1", 150, false},
        {"AchievementState_101", 3, true},
        {"AchievementState_101", 0, false},
        {"OfflineDate", std::to_string(now), true},
        {"OfflineDate", std::to_string(now + 1), false},  // after the code's clock
        {"OfflineDate", std::string("-1"), false},
        {"OfflineDate", std::string("12abc"), false},
        {"BoostTotalTime_Boost_x2", std::to_string(now + 3600), true},  // an end still to come
        {"UnLockItemId3", 2, false},
        {"ReachFloor_2", std::string("1.5E+20"), true},
        {"VantoSDK_COUNT_MINUTE_KEY", -1, true},
        {"LastSignedTime", std::string("1/2/2027 12:00:00 AM"), true},
        {"LastSignedTime", std::string("<script>"), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        const SaveSchema::Entry* e = Find(c.key);
        ASSERT_NE(e, nullptr);
        // Fresh for each row, so a reason left by an earlier refusal cannot satisfy the check
        // below. A refusal must always say why.
        std::string why;
        EXPECT_EQ(SaveSchema::Fits(*e, c.value, now, why), c.fits) << why;
        if (!c.fits) {
            EXPECT_FALSE(why.empty());
        }
    }
}

}  // namespace

namespace {

// Readers take the default and the range from the table.
TEST(SaveSchemaTest, ReadersHoldIntegersToTheSchemasRangeAndDefault) {
    // This test has no fixture, so it opens and closes the store itself. The values go in through
    // Prefs directly, below LocalSave, which lets numbers outside the range reach the readers as
    // they would from an edited save.
    engine::Prefs().Open(":memory:");
    engine::Prefs().SetInt("CEOLv_1", 99);
    engine::Prefs().SetInt("Grade", -4);
    engine::Prefs().SetInt("FLOOR_LEVEL_3_1", 7);
    // 99 comes back as 5, the top of the range, and -4 below as 1, since the table does not accept
    // 0 for Grade. The 7 lies within the floor level's range and is returned as stored.
    EXPECT_EQ(LocalSave::GetSchemaInt("CEOLv_1"), 5);
    EXPECT_EQ(LocalSave::GetSchemaInt("Grade"), 1);
    EXPECT_EQ(LocalSave::GetSchemaInt("FLOOR_LEVEL_3_1"), 7);
    EXPECT_EQ(LocalSave::GetSchemaInt("VantoSDK_COUNT_MINUTE_KEY"), -1);  // missing: the default
    EXPECT_EQ(LocalSave::GetSchemaInt("OpenMusic"), 1);
    engine::Prefs().Close();
}

}  // namespace
