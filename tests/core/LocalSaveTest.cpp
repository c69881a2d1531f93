/*
 * Pins the text that money, counts and stamps take in a save, and what reading that text back
 * gives. The first tests turn numbers into text and back through SaveCodec alone. The later ones
 * go through LocalSave, where a value is stored under a key and read back typed, with a default or
 * held to a range. The last test compares the key builders in SaveKeys with literal strings, since
 * a value is found again only under exactly the same key.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "Fixtures.h"
#include "core/LocalSave.h"
#include "core/SaveKeys.h"

namespace {

class LocalSaveTest : public GameTest {};

// Halves move away from zero, so 2.5 gives 3 and -2.5 gives -3, where rounding to even would give
// 2 and -2. A result of zero carries no minus sign, whether it comes from -0.4 or from -0.0. NaN
// and infinity have no digits to write and become 0.
TEST_F(LocalSaveTest, MoneyIsWholeNumberTextRoundedAwayFromZeroAfterFifteenDigits) {
    struct Case {
        double value;
        const char* text;
    } cases[] = {
        {12.5, "13"},
        {2.5, "3"},
        {3.5, "4"},
        {-2.5, "-3"},
        {0.4, "0"},
        {0.5, "1"},
        {-0.4, "0"},
        {0, "0"},
        {999999999999999.0, "999999999999999"},
        {123.0, "123"},
        {-7.0, "-7"},
        {-0.0, "0"},
        {1e15, "1000000000000000"},
        {1000000000000006.0, "1000000000000010"},  // the sixteenth digit rounds the fifteenth
        {1.23456789012345678e20, "123456789012346000000"},
        {1234567890123456789.0, "1234567890123460000"},  // beyond 15 digits the rest is lost
        {NAN, "0"},
        {INFINITY, "0"},
    };
    for (const auto& c : cases) EXPECT_EQ(SaveCodec::MoneyText(c.value), c.text) << c.value;
    // The double nearest 1e300 is not exactly that power of ten, so its full expansion has other
    // digits further on. The expected text shows that places past the fifteenth digit are filled
    // with zeros.
    EXPECT_EQ(SaveCodec::MoneyText(1e300), "1" + std::string(300, '0'));
}

// Fifteen significant digits is the limit of the plain form. The fifteen-digit value is written
// out in full, while one digit more switches to an exponent and rounds the mantissa to
// 1.23456789012346.
TEST_F(LocalSaveTest, CountUsesGeneralFormatAndReadsBack) {
    EXPECT_EQ(SaveCodec::CountText(3), "3");
    EXPECT_EQ(SaveCodec::CountText(2.25), "2.25");
    EXPECT_EQ(SaveCodec::CountText(1.5e20), "1.5E+20");
    EXPECT_EQ(SaveCodec::CountText(123456789012345.0), "123456789012345");
    EXPECT_EQ(SaveCodec::CountText(1234567890123456.0), "1.23456789012346E+15");
    EXPECT_DOUBLE_EQ(SaveCodec::ParseNumber("1.5E+20"), 1.5e20);
    // Reading money back gives the rounded amount, not the one that was written:
    // 1.23456789012345678e20 returns as 1.23456789012346e20.
    EXPECT_DOUBLE_EQ(SaveCodec::ParseNumber(SaveCodec::MoneyText(1.23456789012345678e20)), 1.23456789012346e20);
}

TEST_F(LocalSaveTest, UnreadableNumbersAreZeroWithALogLine) {
    engine::LogCapture capture;
    // The whole text has to be a number. A valid start is not enough, so "12abc" reads as 0 and
    // not as 12.
    EXPECT_EQ(SaveCodec::ParseNumber("12abc"), 0);
    EXPECT_TRUE(capture.Contains("12abc Error:"));
    EXPECT_EQ(SaveCodec::ParseLong("17x"), 0);
    // Twenty nines do not fit in 64 bits, and this parse answers 0 instead of the largest value.
    EXPECT_EQ(SaveCodec::ParseLong("99999999999999999999"), 0);
    EXPECT_EQ(SaveCodec::ParseLong("1798029226"), 1798029226);
    EXPECT_EQ(SaveCodec::ParseLong(SaveCodec::LongText(-42)), -42);
}

// Edited values are held to what their owner can use and the warning names the key;
// values inside the range read as stored, without a word.
TEST_F(LocalSaveTest, HeldReadsTakeTheNearestUsableValueAndNameTheKey) {
    // Each text is read once as money and once as a stamp, and warns is true when at least one of
    // the two reads complains. "2000" shows the difference: it is fine as money, but as a stamp it
    // lies past 1000 and is held there.
    struct Case {
        const char* text;
        double money;        // GetMoney
        std::int64_t stamp;  // GetStamp with latest 1000
        bool warns;
    } cases[] = {
        {"500", 500, 500, false},
        {"0", 0, 0, false},
        {"1e400", LocalSave::MAX_MONEY, 0, true},  // a number, just too large: the largest amount
        {"-1e400", 0, 0, true},
        {"2000", 2000, 1000, true},  // a stamp after the latest the game could have set
        {"-5", 0, 0, true},
        {"9223372036854775807", 9223372036854775807.0, 1000, true},
        {"99999999999999999999", 1e20, 1000, true},  // beyond 64 bits: the far end, not 0
        {"-9223372036854775808", 0, 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        LocalSave::SetString("Edited", c.text);
        // Created inside the loop, so a warning from one row cannot count for the next.
        engine::LogCapture capture;
        EXPECT_EQ(LocalSave::GetMoney("Edited"), c.money);
        // This has to be looked up before Clear, which empties the capture so that the stamp read
        // is judged on its own output.
        bool moneyWarned = capture.Contains("Stored Edited = ");
        capture.Clear();
        EXPECT_EQ(LocalSave::GetStamp("Edited", 1000), c.stamp);
        EXPECT_EQ(moneyWarned || capture.Contains("Stored Edited = "), c.warns);
    }
    // Text that is no number at all is unreadable, as before: 0, with the parse's own line.
    LocalSave::SetString("Edited", "12abc");
    engine::LogCapture capture;
    EXPECT_EQ(LocalSave::GetMoney("Edited"), 0);
    EXPECT_EQ(LocalSave::GetStamp("Edited", 1000), 0);
    EXPECT_TRUE(capture.Contains("12abc Error:"));
    EXPECT_EQ(SaveCodec::ParseLong("99999999999999999999"), 0);  // the strict parse is unchanged
}

TEST_F(LocalSaveTest, TypedAccessWithDefaultsAndKinds) {
    // Asking with a default does not store it, which is why the key is still absent on the next
    // line.
    EXPECT_EQ(LocalSave::GetInt("Grade", 1), 1);
    EXPECT_FALSE(LocalSave::HasKey("Grade"));
    LocalSave::SetInt("Grade", 3);
    EXPECT_EQ(LocalSave::GetInt("Grade", 1), 3);
    // A key holds one kind; reading another kind gives the default.
    EXPECT_EQ(LocalSave::GetString("Grade", "none"), "none");
    EXPECT_FLOAT_EQ(LocalSave::GetFloat("Grade", 0.5f), 0.5f);

    LocalSave::SetInt("OpenVirate", 2);
    // The stored 2 gives false although the default is true, so the default does not replace an
    // odd value that is present.
    EXPECT_FALSE(LocalSave::GetBool("OpenVirate", true));  // only 1 reads as true
    LocalSave::SetBool("OpenMusic", true);
    // A bool is kept as an int, so true can be read back as 1 through GetInt.
    EXPECT_EQ(LocalSave::GetInt("OpenMusic", 0), 1);
    EXPECT_TRUE(LocalSave::GetBool("Missing", true));

    // The TaskType overloads use the enumerator's name as the key, so both reads below reach the
    // same entry.
    LocalSave::SetInt(TaskType::BestScore, 77);
    EXPECT_EQ(LocalSave::GetInt("BestScore", 0), 77);
    EXPECT_EQ(LocalSave::GetInt(TaskType::BestScore, 0), 77);

    LocalSave::DeleteAll();
    EXPECT_FALSE(LocalSave::HasKey("BestScore"));
}

// The expected strings are written out by hand on purpose. If a builder changed its form, values
// saved under the old key would no longer be found. Note that MissionProgress appends the id for
// ReachFloor with 3 but leaves the suffix off for UnlockFactory with 0.
TEST_F(LocalSaveTest, KeyFormatsMatchTheSaveFormat) {
    struct Case {
        std::string built;
        const char* expected;
    } cases[] = {
        {SaveKeys::FactoryCoin(3), "Factory_FACTORY_COIN_KEY3"},
        {SaveKeys::FloorLevel(12, 2), "FLOOR_LEVEL_12_2"},
        {SaveKeys::FloorPrestigeLevel(12, 2), "FLOOR_PRESTIGE_LEVEL_12_2"},
        {SaveKeys::FloorUnlockTime(7, 1), "FLOOR_UNLOCK_TIME_7_1"},
        {SaveKeys::UpgradeLv(7), "7_UpgradeLv"},
        {SaveKeys::CEOLv(4), "CEOLv_4"},
        {SaveKeys::BoostBackpack(2), "BoostBackpack_2"},
        {SaveKeys::BoostTotalTime(BoostType::Boost_x2), "BoostTotalTime_Boost_x2"},
        {SaveKeys::BoostLastTime(BoostType::Boost_x1000), "BoostLastTime_Boost_x1000"},
        {SaveKeys::MissionDataID(0), "MissionDataID_0"},
        {SaveKeys::MissionCur(1), "MissionCur_1"},
        {SaveKeys::MissionTarget(2), "MissionTarget_2"},
        {SaveKeys::MissionReward(2), "MissionReward_2"},
        {SaveKeys::MissionTypeKey(2), "MissionType_2"},
        {SaveKeys::MissionProgress(MissionType::ReachFloor, 3), "ReachFloor_3"},
        {SaveKeys::MissionProgress(MissionType::UnlockFactory, 0), "UnlockFactory"},
        {SaveKeys::MissionState(1005), "MissionState_1005"},
        {SaveKeys::AchievementCurValue(9), "AchievementCurValue_9"},
        {SaveKeys::AchievementState(9), "AchievementState_9"},
        {SaveKeys::UnLockItemId(5), "UnLockItemId5"},
        {SaveKeys::NewItemId(5), "NewItemId5"},
        {SaveKeys::TaskCompleteKey(2), "TaskComplete2"},
        {SaveKeys::TaskTypeKey(TaskType::SignInDay), "SignInDay"},
        {SaveKeys::Gold, "Gold"},
        {SaveKeys::CurrentFactoryId, "CURRENT_FACTORY_ID_KEY"},
        {SaveKeys::CurWorldId, "CUR_WORLD_ID_KEY"},
        {SaveKeys::OpenVirate, "OpenVirate"},
        {SaveKeys::VantoSdkCountRealMinute, "VantoSDK_COUNT_REAL_MINUTE_KEY"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.built, c.expected);
}

}  // namespace
