// The prize wheel over the real game: its slots at their angles with the prizes, the
// spin behind a rewarded ad, the three-second turn that ignores taps and always stops
// with the drawn slot under the pointer, and the payout.
#include <gtest/gtest.h>

#include <cmath>

#include "MainScreenFixture.h"
#include "features/SpinInfo.h"
#include "features/SpinMgr.h"
#include "refdata/RefSpin.h"
#include "ui/SpinWindow.h"

namespace {

// Opens the wheel from the main screen and follows a spin from the draw to the payout. StartSpin()
// draws the prize at once and logs it, so a test learns the result from DrawnIndex() before the
// wheel has stopped, then runs the clock past the turn and compares the pointer, the wheel angle
// and the balance with it. Win() dereferences the window instance, so OpenBySpinButton() comes
// first.
class SpinWindowTest : public MainScreenTest {
protected:
    static inline const std::string WHEEL = "Win_SpinWindow/Root/BG/spinBg/";
    SpinWindow& Win() { return *SpinWindow::Instance(); }
    void OpenBySpinButton() {
        StoreBuiltFloors(3);
        StartGame();
        Tap(TOP + "/btnSpin");
        Frame();
        ASSERT_TRUE(WindowMgr::Instance().IsOpen("SpinWindow"));
    }
    // The row Index named by the last "Get Spin: " line of the log.
    static int DrawnIndex(const engine::LogCapture& log) {
        int index = -1;
        // Later lines overwrite earlier ones, so a second draw would show up as a changed index.
        // The prefix is ten characters long; -1 means nothing was drawn.
        for (auto& line : log.Lines())
            if (line.text.rfind("Get Spin: ", 0) == 0) index = std::stoi(line.text.substr(10));
        return index;
    }
};

TEST_F(SpinWindowTest, EverySlotShowsItsPrizeAtItsAngleAndCashFollowsTheSpeedBoost) {
    OpenBySpinButton();
    const auto& rows = SpinMgr::Instance().InfoList();
    ASSERT_EQ(Win().viewList.size(), rows.size());
    auto prizes = [&](const char* when) {
        SCOPED_TRACE(when);
        double income = FactoryMgr::Instance().FactorysPerSecondIncome;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const SpinView& slot = *Win().viewList[i];
            EXPECT_FLOAT_EQ(slot.angle, -45.f * static_cast<float>(i));
            EXPECT_NEAR(std::fmod(slot.root->localEulerAngles.z - slot.angle + 720.f, 360.f), 0.f, 1e-3f);
            const RefSpin& row = *rows[i]->refSpin;
            if (row.RewardType == RewardType::Diamond) {
                EXPECT_EQ(slot.imgIcon->SpriteName(), "diamond_11");
                EXPECT_EQ(slot.txtCount->text, std::to_string(row.Value));
            } else {
                EXPECT_EQ(slot.imgIcon->SpriteName(), "coin_02");
                EXPECT_EQ(slot.txtCount->text, Short(income * row.Value));
            }
        }
    };
    prizes("at opening");
    // A cash prize is paid from the income of the moment: what the slot shows follows it.
    Send::Instance().SendMsg<SendType::OpenBoost>();
    prizes("while the speed boost runs");
    Run(FactoryMgr::Instance().MaxBoostTime() + 1, 0.25);
    ASSERT_FALSE(FactoryMgr::Instance().BoostOpen);
    prizes("after the speed boost");
}

TEST_F(SpinWindowTest, WithoutAReadyAdTheSpinButtonOnlyAsksToWait) {
    OpenBySpinButton();
    engine::LogCapture log;
    Tap("Win_SpinWindow/Root/BG/btnHire");
    EXPECT_TRUE(log.Contains("Please wait, AD not ready"));
    EXPECT_FALSE(Win().IsTurning());
}

TEST_F(SpinWindowTest, TheWheelStopsWithTheDrawnSlotUnderThePointerAndPaysItTapsIgnoredMeanwhile) {
    OpenBySpinButton();
    Posts<SendType::ShowFlyCoin> flies;
    for (int spin = 0; spin < 4; ++spin) {
        SCOPED_TRACE(spin);
        engine::LogCapture log;
        Win().StartSpin();  // as the rewarded ad's success does
        int drawn = DrawnIndex(log);
        ASSERT_GT(drawn, 0);
        const SpinInfo& prize = *SpinMgr::Instance().GetSpinInfo(drawn);
        // Value and balance are taken before the turn, as the balance must stay untouched until
        // the wheel stops.
        double prizeValue = prize.GetRewardValue();
        bool diamonds = prize.refSpin->RewardType == RewardType::Diamond;
        double before = diamonds ? CurrencyMgr::Instance().Diamond() : CurrencyMgr::Instance().Gold();

        Run(1.5);
        ASSERT_TRUE(Win().IsTurning());
        Win().StartSpin();  // a second spin while it turns is ignored
        Tap("Win_SpinWindow/Root/BG/btnHire");
        EXPECT_EQ(DrawnIndex(log), drawn);
        EXPECT_EQ(diamonds ? CurrencyMgr::Instance().Diamond() : CurrencyMgr::Instance().Gold(), before);

        // Together with the 1.5 seconds above this makes 3.1, just past the three-second turn.
        Run(1.6);
        EXPECT_FALSE(Win().IsTurning());
        EXPECT_EQ(Win().SlotUnderPointer(), drawn);
        for (auto& slot : Win().viewList)
            if (slot->spinInfo == &prize) {
                // Wheel and slot angles must cancel out. A sum just short of a full turn, such as
                // 359.995, is only 0.005 off, hence the smaller of the two distances.
                float off = std::fmod(Win().WheelAngle() + slot->angle + 720.f, 360.f);
                EXPECT_NEAR(std::min(off, 360.f - off), 0.f, 0.01f);
            }
        double after = diamonds ? CurrencyMgr::Instance().Diamond() : CurrencyMgr::Instance().Gold();
        EXPECT_NEAR(after - before, prizeValue, 1.0);
        // The counter outlives the loop, so each spin adds exactly one flight, whichever currency
        // it pays.
        EXPECT_EQ(flies.count, spin + 1);
    }
}

}  // namespace
