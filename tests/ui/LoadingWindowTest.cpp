// The loading screen, from its shipped template.
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "core/Send.h"
#include "ui/LoadingWindow.h"

namespace {

// Switches the game state to Loading and then to Main, and watches the loading window between the
// two. The bar creeps without any report, catches up with progress sent by message, and reaches
// 100% while the window fades out.
class LoadingWindowTest : public UiTest {
protected:
    void Run(double seconds) {
        for (double t = 0; t < seconds - 1e-9; t += 0.05) Frame(0.05);
    }
    std::string Percent() { return Win("LoadingWindow")->Find("Root/Bar/txtPercent")->GetComponent<engine::Text>()->text; }
};

TEST_F(LoadingWindowTest, TheBarMovesOnItsOwnFollowsReportedProgressAndFillsAsTheScreenGoes) {
    GameStateMgr::Instance().SwitchState(GameState::Loading);
    LoadingWindow* w = LoadingWindow::Instance();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->hasOpen);
    EXPECT_EQ(Percent(), "0%");
    // Only the prefix is compared, because rfind from position 0 matches at the very start or not
    // at all; the tip itself may be any text.
    EXPECT_EQ(Win("LoadingWindow")->Find("Root/Tip/txtTip")->GetComponent<engine::Text>()->text.rfind("Tip: ", 0), 0u);
    EXPECT_EQ(Win("LoadingWindow")->Parent(), UIRootTwoD::Instance->systemCanvas);  // above every other window

    Run(1);
    float crept = w->ShownProgress();
    EXPECT_GT(crept, 0.2f);
    EXPECT_LT(crept, 0.9f);
    Send::Instance().SendMsg<SendType::LoadingProgress>({0.95f});
    Run(1);
    EXPECT_GT(w->ShownProgress(), 0.9f);

    GameStateMgr::Instance().SwitchState(GameState::Main);
    EXPECT_TRUE(Win("LoadingWindow")->ActiveSelf());  // fading out
    Run(1);
    EXPECT_EQ(Percent(), "100%");
    EXPECT_FALSE(Win("LoadingWindow")->ActiveSelf());
    EXPECT_EQ(WindowMgr::Instance().OpenList(), (std::vector<std::string>{"MainWindow", "TopDataWindow"}));
    // A listener left behind would still be called for a window that has closed.
    EXPECT_EQ(Send::Instance().ListenerCount(SendType::LoadingProgress), 0u);  // only while open
}

}  // namespace
