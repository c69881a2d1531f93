#include <gtest/gtest.h>

#include "ProgressionFixture.h"
#include "core/LocalSave.h"
#include "core/SaveKeys.h"

namespace {

class AchievementTest : public ProgressionTest {
public:
    void OnCanComplete(const NoArgs&) { ++canComplete; }
    void OnProfit(const NoArgs&) { ++profitChanges; }
    void Listen() {
        listening_ += Send::Instance().Subscribe<SendType::AchievementCanComplete>(this, &AchievementTest::OnCanComplete);
        listening_ += Send::Instance().Subscribe<SendType::AchievementProfitChange>(this, &AchievementTest::OnProfit);
    }
    static AchievementData& Row(int index) {
        for (auto& info : AchievementMgr::Instance().InfoDic())
            for (auto& d : info->DataList())
                if (d->refAchievement->Index == index) return *d;
        throw std::runtime_error("no achievement");
    }
    static void Produce(int productId, int times) {
        for (int i = 0; i < times; ++i)
            Send::Instance().SendMsg<SendType::AddAchievement>({AchievementType::Product, productId, 1});
    }
    int canComplete = 0;
    int profitChanges = 0;
    engine::Subscriptions listening_;  // the test's own listeners, removed with it
};

TEST_F(AchievementTest, GoalIsConditionTimesDifficultyInSinglePrecisionTruncated) {
    struct Case {
        int condition;
        float difficulty;
        // 7 x 0.5 = 3.5 is cut to 3. The row 10 x 0.7 needs single precision: 0.7f is slightly
        // below 0.7, so a double product of about 6.9999999 would be cut to 6, while the float
        // product rounds to 7.
        int goal;
    } cases[] = {{100, 1.5f, 150}, {7, 0.5f, 3}, {10, 0.7f, 7}, {200, 1.f, 200}, {2000, 2.5f, 5000}};
    int index = 1;
    for (const auto& c : cases) AddAchievement(index++, 100, 0, c.condition, c.difficulty, 1.5f);
    StartGame();
    // Starts again at 1 so that row n is compared with case n.
    index = 1;
    for (const auto& c : cases) EXPECT_EQ(Row(index++).GetCondition(), c.goal) << c.condition << " x " << c.difficulty;
}

TEST_F(AchievementTest, FloorsProduceTowardTheCurrentWorldsGoalsAndStopThere) {
    AddAchievement(1, 100, 1001, 3, 1.f, 2.f);   // factory 1's product
    AddAchievement(2, 100, 0, 4, 1.f, 3.f);      // any product
    AddAchievement(3, 100, 1002, 2, 1.f, 0.f);   // factory 2's product
    AddAchievement(4, 101, 1003, 1, 1.f, 5.f);   // another world
    StartGame();
    Listen();
    Build(1);
    // The third customer comes at 5 + 16 + 16 = 37 s at the latest and a fourth not before 48 s,
    // so 38 s always holds three.
    Play(38);  // the first customer within 5 s, then one every 16 s: three productions
    EXPECT_EQ(Row(1).CurValue(), 3);
    EXPECT_EQ(Row(2).CurValue(), 3);
    EXPECT_EQ(Row(3).CurValue(), 0);
    // Only row 1 has reached its goal; row 2 stands at 3 of 4.
    EXPECT_EQ(canComplete, 1);
    // Row 1 is full and ignores all five units. Row 2 takes the first one, reaches 4 and causes
    // the second message.
    Produce(1001, 5);
    EXPECT_EQ(Row(1).CurValue(), 3);  // stops at the goal
    EXPECT_EQ(Row(2).CurValue(), 4);
    EXPECT_EQ(canComplete, 2);
    Produce(1003, 3);  // world 101 is not the current world
    EXPECT_EQ(Row(4).CurValue(), 0);
    EXPECT_EQ(AchievementMgr::Instance().GetCanCompleteCount(), 2);
}

TEST_F(AchievementTest, CollectedProfitsAddUpAndMultiplyTheWorldsFloors) {
    AddAchievement(1, 100, 0, 1, 1.f, 2.f);
    AddAchievement(2, 100, 0, 1, 1.f, 3.f);
    AddAchievement(3, 100, 0, 1, 1.f, 0.f);
    AddAchievement(4, 101, 0, 1, 1.f, 0.5f);
    AddAchievement(5, 100, 0, 10, 1.f, 1.5f);
    StartGame();
    Listen();
    Build(1);
    // Taken before anything is collected, as the base for the factors below.
    double plain = Floor(1).Gain();
    // One unit meets the goal of 1 in rows 1 to 3 and leaves row 5 at 1 of 10.
    Produce(1001, 1);
    Row(3).Complete();  // a Profit of 0 leaves the total as it was
    EXPECT_EQ(profitChanges, 0);
    Row(1).Complete();
    EXPECT_EQ(profitChanges, 1);
    EXPECT_EQ(AchievementMgr::Instance().GetProfit(100), 2.f);
    EXPECT_EQ(Floor(1).Gain(), plain * 2);
    Row(2).Complete();
    Row(2).Complete();  // once only
    EXPECT_EQ(profitChanges, 2);
    // Profits within a world are added, 2 + 3 = 5, not multiplied to 6, and the sum is then the
    // factor on the floor's gain.
    EXPECT_EQ(AchievementMgr::Instance().GetProfit(100), 5.f);
    EXPECT_EQ(Floor(1).Gain(), plain * 5);
    EXPECT_EQ(Floor(21).AchieveProfit(), 1.f);  // world 101's floors keep their own
    // An unknown world gives 0 here, whereas a floor whose world has nothing collected uses the
    // neutral factor 1.
    EXPECT_EQ(AchievementMgr::Instance().GetProfit(999), 0.f);
    EXPECT_EQ(LocalSave::GetInt(SaveKeys::AchievementState(1), 0), static_cast<int>(AchievementState::Complete));

    // States are stored at once, progress only on SaveGame; totals come back from the states.
    EXPECT_EQ(Row(5).CurValue(), 1);
    ResetWorldKeepingStore();
    StartGame();
    EXPECT_EQ(AchievementMgr::Instance().GetProfit(100), 5.f);
    EXPECT_EQ(Floor(1).AchieveProfit(), 5.f);
    // The single unit from before the reset is gone because no SaveGame was sent, while the
    // collected states kept the total at 5.
    EXPECT_EQ(Row(5).CurValue(), 0);
    Produce(1001, 2);
    Send::Instance().SendMsg<SendType::SaveGame>();
    ResetWorldKeepingStore();
    StartGame();
    EXPECT_EQ(Row(5).CurValue(), 2);
}

// The portal posts WorldChange with the new world's first factory; the achievements
// compare worlds, so world 100's open rows are lost and world 101's are not.
TEST_F(AchievementTest, EnteringTheNextWorldSkipsTheOpenAchievementsOfTheWorldsLeft) {
    AddAchievement(1, 100, 0, 1, 1.f, 2.f);
    AddAchievement(2, 100, 0, 5, 1.f, 2.f);
    AddAchievement(3, 100, 0, 1, 1.f, 2.f);
    AddAchievement(4, 101, 0, 1, 1.f, 2.f);
    StartGame();
    Produce(1001, 1);
    Row(3).Complete();
    // The four rows now cover the cases: reached, still open, collected, and belonging to the next
    // world.
    ASSERT_TRUE(Row(1).CanComplete());  // reached but not collected
    fm().EnterNextWorld();
    EXPECT_EQ(fm().CurWorldID(), 101);
    EXPECT_EQ(Row(1).State(), AchievementState::Skip);
    EXPECT_EQ(Row(2).State(), AchievementState::Skip);
    EXPECT_EQ(Row(3).State(), AchievementState::Complete);
    EXPECT_EQ(Row(4).State(), AchievementState::Doing);
    // Collecting a skipped row has no effect, even though its goal had been reached.
    Row(1).Complete();
    EXPECT_EQ(Row(1).State(), AchievementState::Skip);
    EXPECT_EQ(LocalSave::GetInt(SaveKeys::AchievementState(2), 0), static_cast<int>(AchievementState::Skip));
    Produce(1003, 1);
    EXPECT_TRUE(Row(4).CanComplete());
}

TEST_F(AchievementTest, TheWindowListsTheGoalsThePlayerCanWorkOnNow) {
    AddAchievement(1, 100, 0, 10, 1.f, 1.5f);     // any building
    AddAchievement(2, 100, 1001, 10, 1.f, 1.5f);  // the world's first factory, not built yet
    AddAchievement(3, 100, 1002, 10, 1.f, 1.5f);  // its second factory
    AddAchievement(4, 101, 1003, 10, 1.f, 1.5f);  // the next world
    AddAchievement(5, 100, 1002, 10, 1.f, 1.5f);  // the second factory's, with progress an older save kept
    LocalSave::SetInt(SaveKeys::AchievementCurValue(5), 4);
    StartGame();
    auto rows = [] {
        std::vector<int> out;
        for (AchievementData* d : AchievementMgr::Instance().GetDataList()) out.push_back(d->refAchievement->Index);
        return out;
    };
    EXPECT_EQ(rows(), (std::vector<int>{1, 2, 5}));
    Build(1);
    EXPECT_EQ(rows(), (std::vector<int>{1, 2, 5}));
    Build(11);  // the second factory opens
    EXPECT_EQ(rows(), (std::vector<int>{1, 2, 3, 5}));
    fm().EnterNextWorld();
    EXPECT_EQ(rows(), (std::vector<int>{4}));
}

}  // namespace
