// The achievement window over the real game: the rows of the current world the player can
// work on, collecting a reached goal, and the panel that tells what it adds.
#include <gtest/gtest.h>

#include "MainScreenFixture.h"
#include "features/AchievementData.h"
#include "features/AchievementMgr.h"
#include "scene/ControlLookup.h"
#include "ui/AchievementView.h"
#include "ui/AchievementWindow.h"

namespace {

class AchievementWindowTest : public MainScreenTest {
protected:
    static inline const std::string WIN = "Win_AchievementWindow/Root/";
    engine::SceneObject* RowItem(int row) { return AchievementWindow::Instance()->scrollList->ItemOfRow(row); }
    std::string RowText(int row, const std::string& path) {
        auto* t = panel::Control<engine::Text>(RowItem(row), path, {}, {});
        return t ? t->text : "<no label " + path + ">";
    }
    bool RowShows(int row, const std::string& path) {
        engine::SceneObject* o = RowItem(row)->Find(path);
        return o && o->ActiveInHierarchy();
    }
};

TEST_F(AchievementWindowTest, ListsTheWorldsRowsAndCollectingAReachedGoalShowsTheProfitItAdds) {
    LocalSave::SetInt(SaveKeys::AchievementCurValue(101), 200);
    StartGame();
    Tap(BOTTOM + "btnAchievement");
    Run(0.5);  // the opening animation, then the list scrolls to its top
    AchievementWindow& win = *AchievementWindow::Instance();
    // A fresh first world: its Toilet goals and its every-building goals, no Cow Shed or
    // Sheep Pen goal before those are opened, nothing of the next worlds.
    EXPECT_EQ(win.scrollList->Count(), static_cast<int>(AchievementMgr::Instance().GetDataList().size()));
    EXPECT_EQ(win.scrollList->Count(), 5);

    ASSERT_NE(RowItem(1), nullptr);
    EXPECT_EQ(RowText(1, "BG/Top/txtReward"), "Reward: Sunny Meadow profit X1.5");
    EXPECT_EQ(RowText(1, "BG/txtDesc"), "Serve 200 customers at the Toilet");
    EXPECT_EQ(RowText(1, "BG/fillBg/Text"), "200/200");
    EXPECT_TRUE(RowShows(1, "BG/btnGet"));
    EXPECT_FALSE(RowShows(1, "BG/btnGet/unActive"));
    EXPECT_FALSE(RowShows(1, "BG/imgComplete"));
    EXPECT_EQ(RowText(2, "BG/fillBg/Text"), "0/2000");
    EXPECT_TRUE(RowShows(2, "BG/btnGet/unActive"));

    // A row short of its goal takes no collection. (Items are made in row order after the
    // hidden template, so row n is the (n + 1)-th object of that name.)
    const std::string items = WIN + "BG/achievementBg/Scroll/achievements/achievement#";
    ASSERT_EQ(At(items + "3"), RowItem(2));
    Tap(items + "3/BG/btnGet");
    EXPECT_FALSE(Shown(WIN + "Complete"));
    EXPECT_EQ(win.dataList[1]->State(), AchievementState::Doing);

    Tap(items + "2/BG/btnGet");
    EXPECT_EQ(win.dataList[0]->State(), AchievementState::Complete);
    EXPECT_FLOAT_EQ(AchievementMgr::Instance().GetProfit(100), 1.5f);
    ASSERT_TRUE(Shown(WIN + "Complete"));
    EXPECT_EQ(TextAt(WIN + "Complete/txtTip"), "Reward: Sunny Meadow profit X1.5");
    EXPECT_TRUE(RowShows(1, "BG/imgComplete"));
    EXPECT_FALSE(RowShows(1, "BG/btnGet"));
    EXPECT_FALSE(Shown(BOTTOM + "btnAchievement/tip"));

    Tap(WIN + "Complete/btnOK");
    EXPECT_FALSE(Shown(WIN + "Complete"));
    EXPECT_TRUE(WindowMgr::Instance().IsOpen("AchievementWindow"));
}

}  // namespace
