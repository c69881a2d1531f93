// The mission window over the real game: the cards of the three slots, collecting one
// (diamonds fly in, the card slides out and the slot's next mission slides in), and taps
// ignored while a card slides.
#include <gtest/gtest.h>

#include "MainScreenFixture.h"
#include "engine/ui/RectTransform.h"
#include "features/MissionMgr.h"
#include "ui/MissionWindow.h"

namespace {

class MissionWindowTest : public MainScreenTest {
protected:
    static inline const std::string CARDS = "Win_MissionWindow/Root/BG/missions/";
    // Card n (1-based) of the list; the first object of that name is the hidden template.
    static std::string Card(int n) { return CARDS + "mission#" + std::to_string(n + 1) + "/BG/"; }
    float CardX(int n) {
        return engine::RectTransform::Of(At(CARDS + "mission#" + std::to_string(n + 1) + "/BG"))->AnchoredPosition().x;
    }
    // Four floors of the first factory reached: the first three design missions are done.
    void StartWithFloorsReached() {
        StoreBuiltFloors(4);
        LocalSave::SetString(SaveKeys::MissionProgress(MissionType::ReachFloor, 1), "4");
        LocalSave::SetString(SaveKeys::MissionProgress(MissionType::ReachFloorAny, 0), "4");
        StartGame();
    }
};

TEST_F(MissionWindowTest, TheMissionButtonShowsOneCardPerSlotWithItsTextRewardAndProgress) {
    StartWithFloorsReached();
    Tap(BOTTOM + "btnMisson");
    Frame();
    ASSERT_TRUE(WindowMgr::Instance().IsOpen("MissionWindow"));
    EXPECT_FALSE(Shown(CARDS + "mission"));
    EXPECT_EQ(TextAt(Card(1) + "Text"), "Build floor 2 in factory 1");
    EXPECT_EQ(TextAt(Card(1) + "btnCollect/txtCount"), "5");
    EXPECT_FALSE(Shown(Card(1) + "btnCollect/btnCollectUnactive"));
    EXPECT_EQ(TextAt(Card(2) + "Text"), "Build 3 floors in total");
    // The third slot holds a generated mission with no progress yet: its button is covered.
    const MissionInfo& third = *MissionMgr::Instance().CurMissionList()[2];
    EXPECT_EQ(TextAt(Card(3) + "Text"), third.GetDescText());
    EXPECT_TRUE(Shown(Card(3) + "btnCollect/btnCollectUnactive"));
    EXPECT_FLOAT_EQ(At(Card(3) + "fillBg/fill")->GetComponent<engine::Image>()->fillAmount, 0.f);
}

TEST_F(MissionWindowTest, CollectingPaysSlidesTheCardOutAndTheNextMissionInIgnoringTapsMeanwhile) {
    StartWithFloorsReached();
    WindowMgr::Instance().OpenWindow("MissionWindow");
    Frame();
    MissionWindow& win = *MissionWindow::Instance();
    Posts<SendType::ShowFlyCoin> flies;
    double diamonds = CurrencyMgr::Instance().Diamond();

    Tap(Card(1) + "btnCollect");
    EXPECT_EQ(CurrencyMgr::Instance().Diamond(), diamonds + 5);
    EXPECT_EQ(flies.count, 1);
    EXPECT_TRUE(win.inAnim);
    // Half-way out the card still shows the collected mission, and the slot's next one,
    // done already, cannot be collected through it.
    Run(0.25);
    EXPECT_GT(CardX(1), 100.f);
    EXPECT_LT(CardX(1), MissionView::offsetBgX);
    EXPECT_EQ(TextAt(Card(1) + "Text"), "Build floor 2 in factory 1");
    Tap(Card(1) + "btnCollect");
    EXPECT_EQ(CurrencyMgr::Instance().Diamond(), diamonds + 5);

    // Out: the list is rebuilt and the card comes back from the left with the next mission.
    Run(0.3);
    EXPECT_FALSE(win.inAnim);
    EXPECT_EQ(TextAt(Card(1) + "Text"), "Build floor 4 in factory 1");
    EXPECT_LT(CardX(1), -100.f);
    Tap(Card(1) + "btnCollect");
    EXPECT_EQ(CurrencyMgr::Instance().Diamond(), diamonds + 5);

    Run(0.5);
    EXPECT_FLOAT_EQ(CardX(1), 0.f);
    Tap(Card(1) + "btnCollect");
    EXPECT_EQ(CurrencyMgr::Instance().Diamond(), diamonds + 10);
    EXPECT_EQ(flies.count, 2);
    // The other cards never moved.
    EXPECT_FLOAT_EQ(CardX(2), 0.f);
}

}  // namespace
