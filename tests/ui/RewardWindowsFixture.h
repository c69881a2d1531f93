#pragma once
// The game started in-process with an ad network the test drives by hand: a rewarded ad
// is ready when the test says so and pays when the test finishes it.
#include <memory>

#include "MainScreenFixture.h"
#include "sdk/SdkFixture.h"

class RewardWindowsTest : public MainScreenTest {
protected:
    RewardWindowsTest() {
        VantoGames::ResetSdkForTests();
        auto n = std::make_unique<sdktest::FakeNetwork>();
        network = n.get();
        services::Install(std::move(n));
    }
    ~RewardWindowsTest() override {
        // The scene goes first: its components still point at the services.
        ResetWorld();
        VantoGames::ResetSdkForTests();
    }

    // The ad manager started as the bundle starts it, with a rewarded ad loaded.
    void AdsReady() {
        auto settings = VantoGames::SDKBundleSettings::Load();
        ASSERT_TRUE(settings.has_value());
        SDKBundle::SetSettingsForTests(*settings);
        VantoGames::AdManager::Instance().Init();
        ASSERT_TRUE(network->onInit);
        network->onInit();
        ASSERT_TRUE(network->rewarded);
        network->rewarded->loaded = true;
    }
    // The player watches the ad to its end; the reward follows a tenth of a second later.
    void WatchAd() {
        ASSERT_EQ(network->rewarded->shows, ++watched);
        network->rewarded->events.opening();
        network->rewarded->events.userEarnedReward();
        network->rewarded->events.closed();
        network->rewarded->loaded = true;
        Run(0.2);
    }
    // The player closes the ad before its end: no reward.
    void SkipAd() {
        ASSERT_EQ(network->rewarded->shows, ++watched);
        network->rewarded->events.opening();
        network->rewarded->events.closed();
        network->rewarded->loaded = true;
        Run(0.2);
    }

    bool Open(const std::string& window) const { return WindowMgr::Instance().IsOpen(window); }
    std::string SpriteAt(const std::string& path) {
        engine::SceneObject* o = At(path);
        auto* image = o ? o->GetComponent<engine::Image>() : nullptr;
        return image ? image->SpriteName() : "<no image at " + path + ">";
    }
    static double Cash() { return CurrencyMgr::Instance().Gold(); }

    sdktest::FakeNetwork* network = nullptr;
    int watched = 0;
};
