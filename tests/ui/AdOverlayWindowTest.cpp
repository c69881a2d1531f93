// The test-ad overlay the local network shows when there is a window.
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/SceneRenderer.h"
#include "ui/AdOverlayWindow.h"

namespace {

// Presents test ads through a WindowAdPresenter and checks which of its three callbacks arrive,
// and in what order. The callbacks append a word to log, so comparing one vector covers both
// questions, and log keeps growing when a test presents a second ad. Time moves on only through
// simulated frames, and an ad ends when its close button is tapped.
class AdOverlayTest : public UiTest {
protected:
    services::AdPresentationEvents Events() {
        return {[this] { log.push_back("opened"); }, [this] { log.push_back("reward"); },
                [this] { log.push_back("closed"); }};
    }
    void Run(double seconds) {
        // The 1e-9 absorbs the rounding of the summed 0.1 steps, so Run(3) makes 30 frames and not
        // a 31st when the sum lands just under 3.
        for (double t = 0; t < seconds - 1e-9; t += 0.1) Frame(0.1);
    }
    std::string Countdown() { return Win("AdOverlayWindow")->Find("Root/txtCountdown")->GetComponent<engine::Text>()->text; }
    WindowAdPresenter presenter;
    std::vector<std::string> log;
};

TEST_F(AdOverlayTest, ARewardedAdCountsDownRewardsAndClosesOnTheButton) {
    presenter.Present({services::AdFormat::Rewarded, "unit", 3}, Events());
    ASSERT_NE(Win("AdOverlayWindow"), nullptr);
    EXPECT_TRUE(WindowMgr::Instance().IsOpen("AdOverlayWindow"));
    EXPECT_TRUE(log.empty());  // the opening is reported in a later frame
    Frame(0.1);
    EXPECT_EQ(log, std::vector<std::string>{"opened"});
    EXPECT_EQ(Countdown(), "3");
    EXPECT_EQ(Win("AdOverlayWindow")->Find("Root/txtTestAd")->GetComponent<engine::Text>()->text, "TEST AD");
    // With the frame above, 3.1 s have now passed, just beyond the 3 s countdown.
    Run(3);
    EXPECT_EQ(log, (std::vector<std::string>{"opened", "reward"}));
    EXPECT_EQ(Countdown(), "Reward earned! Close the ad to go on.");
    Tap("Win_AdOverlayWindow/Root/btnClose");
    EXPECT_EQ(log, (std::vector<std::string>{"opened", "reward", "closed"}));
    EXPECT_FALSE(WindowMgr::Instance().IsOpen("AdOverlayWindow"));
}

TEST_F(AdOverlayTest, TheRewardMessageFitsItsBoxAndLeavesTheNoteAboveItClear) {
    presenter.Present({services::AdFormat::Rewarded, "unit", 1}, Events());
    Run(1.5);
    ASSERT_EQ(Countdown(), "Reward earned! Close the ad to go on.");
    for (int width : {540, 1080}) {
        std::string error;
        auto device = engine::MakeOffscreenDevice(width, width * 16 / 9, error);
        ASSERT_TRUE(device) << error;
        engine::SceneRenderer renderer(*device);
        renderer.Render(engine::Scene::Current());
        // The rows between the note (down to 40 units below the centre) and the message's box
        // (from 90 below): the message's letters must not climb into them.
        const float k = static_cast<float>(width) / 1080;
        int lit = 0;
        // Offsets are in units of a 1080 by 1920 screen, measured from its centre. At width 540, k
        // is 0.5, so x -390 and y 50 read pixel (75, 505).
        for (int y = 50; y <= 82; y += 4)
            for (int x = -390; x <= 390; x += 3) {
                engine::Color c = device->PixelAt(static_cast<int>((540 + x) * k), static_cast<int>((960 + y) * k));
                lit += c.r > 0.8f && c.g > 0.8f && c.b > 0.8f ? 1 : 0;
            }
        EXPECT_EQ(lit, 0) << "at " << width;
    }
}

TEST_F(AdOverlayTest, ClosingEarlySkipsTheReward) {
    presenter.Present({services::AdFormat::Rewarded, "unit", 15}, Events());
    Run(1);
    Tap("Win_AdOverlayWindow/Root/btnClose");
    // The run goes past the 15 s countdown, so a reward still pending after the close would appear
    // in log.
    Run(20);
    EXPECT_EQ(log, (std::vector<std::string>{"opened", "closed"}));
    presenter.Present({services::AdFormat::Interstitial, "unit", 1}, Events());
    Run(2);
    Tap("Win_AdOverlayWindow/Root/btnClose");
    EXPECT_EQ(log, (std::vector<std::string>{"opened", "closed", "opened", "closed"}));
}

}  // namespace
