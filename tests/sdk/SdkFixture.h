/*
 * Gives each test a newly reset bundle whose outside services are fakes. The SdkTest constructor
 * installs them, handing over ownership and keeping plain pointers through which tests inspect and
 * drive them. The fakes record calls but answer nothing by themselves: a test must run
 * network->onInit, FakeAd::FinishLoad, an ad's events or FakeSocial::Complete to move the flow on.
 * Time passes only through Frames and Seconds, which step the fixture's host. On teardown the
 * scene is cleared before the services are reset.
 */
#pragma once
// A clean world for the ads and analytics bundle, with fakes in place of the outside
// services: a recording analytics service, a social SDK whose start the test completes,
// and an ad network whose loads, shows and events the test drives by hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Fixtures.h"
#include "sdk/AdManager.h"
#include "sdk/AdsHandler.h"
#include "sdk/PlatformServices.h"
#include "sdk/SDKBundle.h"
#include "sdk/SdkReset.h"
#include "ui/SafeAdapt.h"

namespace sdktest {

// Design, progression and ad events share one list, so a test can check their order across kinds;
// the prefixes keep them apart.
struct RecordingAnalytics : services::AnalyticsService {
    std::vector<std::string> events;  // design events; ad events as "ad-event:<placement>:<network>"
    int initCalls = 0;
    std::string Name() const override { return "FakeAnalytics"; }
    void Initialize() override { ++initCalls; }
    bool IsInitialized() const override { return initCalls > 0; }
    void NewDesignEvent(const std::string& id) override { events.push_back(id); }
    // Only the level is recorded; status and score are dropped, so they cannot be checked through
    // this fake.
    void NewProgressionEvent(services::ProgressionStatus, const std::string& level, std::optional<int>) override {
        events.push_back("progression:" + level);
    }
    void NewAdEvent(services::AdAction, services::AdType type, const std::string& network,
                    const std::string& placement) override {
        // The ad type stands before the placement: an interstitial with placement P on network Net
        // becomes ad-event:inter:P:Net, and any other type uses rv. The action is not recorded.
        events.push_back(std::string("ad-event:") + (type == services::AdType::Interstitial ? "inter:" : "rv:") +
                         placement + ":" + network);
    }
    // Only counts the registrations; the fake never reports revenue.
    void ListenForImpressionRevenue(services::AdObject&) override { ++revenueListeners; }
    int revenueListeners = 0;

    // Matches the whole name, so counting minutes:1 does not include minutes:10.
    int Count(const std::string& name) const { return static_cast<int>(std::count(events.begin(), events.end(), name)); }
    bool Has(const std::string& name) const { return Count(name) > 0; }
};

struct FakeSocial : services::SocialSdk {
    bool initialized = false;
    bool willSucceed = true;
    int initCalls = 0, activations = 0;
    std::function<void(bool)> onHide;
    std::function<void()> onComplete;
    std::vector<std::string> sent;  // "name" or "name{k=v,...}"

    bool IsInitialized() const override { return initialized; }
    // The callbacks are kept and not called. A second Init replaces them, so Complete() answers
    // the latest start.
    void Init(const std::string&, std::function<void(bool)> hide, std::function<void()> complete) override {
        ++initCalls;
        onHide = std::move(hide);
        onComplete = std::move(complete);
    }
    void ActivateApp() override { ++activations; }
    void LogAppEvent(const std::string& name, std::optional<float>,
                     const std::optional<services::EventProperties>& p) override {
        // A property k with value 1 on event c1 is recorded as c1{k=1,} with the comma kept. An
        // empty dictionary gives c1{} while an absent one gives plain c1, so the two can be told
        // apart.
        std::string s = name;
        if (p) {
            s += "{";
            for (auto& [k, v] : *p) s += k + "=" + v.Text() + ",";
            s += "}";
        }
        sent.push_back(s);
    }
    // The SDK answers its start.
    void Complete() {
        // The callback carries no result, so its receiver can learn the outcome only from
        // IsInitialized; the flag therefore has to be set first. Before any Init there is no
        // callback and only the flag changes.
        initialized = willSucceed;
        if (onComplete) onComplete();
    }
};

// An ad object the test drives: loads are recorded, events are fired by the test.
struct FakeAd : services::FullScreenAd {
    services::AdFormat format;
    std::string unit;
    bool loaded = false;
    int loads = 0, shows = 0;
    FakeAd(services::AdFormat f, std::string u) : format(f), unit(std::move(u)) {}
    services::AdFormat Format() const override { return format; }
    const std::string& UnitId() const override { return unit; }
    // Counts the request and leaves loaded alone; the test decides the outcome later with
    // FinishLoad or by setting loaded itself.
    void Load(const services::AdRequest&) override { ++loads; }
    bool IsLoaded() const override { return loaded; }
    void Show() override {
        ++shows;
        // One load is good for one show. No event is fired here, so the ad counts as open until
        // the test fires closed.
        loaded = false;
    }
    void FinishLoad(bool ok, const std::string& message = "no fill") {
        // Set before the event, so that a handler asking IsLoaded already gets the new answer. The
        // ad's owner must have attached its handlers by now.
        loaded = ok;
        if (ok) events.loaded();
        else events.failedToLoad(message);
    }
};

struct FakeBanner : services::BannerView {
    std::string unit;
    int loads = 0, shows = 0, hides = 0;
    explicit FakeBanner(std::string u) : unit(std::move(u)) {}
    services::AdFormat Format() const override { return services::AdFormat::Banner; }
    const std::string& UnitId() const override { return unit; }
    void Load(const services::AdRequest&) override { ++loads; }
    void Show() override { ++shows; }
    void Hide() override { ++hides; }
};

struct FakeNetwork : services::AdNetwork {
    // These point to the latest ad of each kind without owning it. They are null until one is
    // created, are replaced by the next creation, and are valid only while the receiver keeps the
    // ad alive.
    FakeAd* rewarded = nullptr;
    FakeAd* inter = nullptr;
    FakeBanner* banner = nullptr;
    std::function<void()> onInit;
    std::string Name() const override { return "FakeNet"; }
    // The start stays open until the test calls onInit.
    void Initialize(std::function<void()> done) override { onInit = std::move(done); }
    std::unique_ptr<services::FullScreenAd> CreateRewardedAd(const std::string& id) override {
        auto ad = std::make_unique<FakeAd>(services::AdFormat::Rewarded, id);
        // Taken before the return moves the ownership to the caller.
        rewarded = ad.get();
        return ad;
    }
    std::unique_ptr<services::FullScreenAd> CreateInterstitialAd(const std::string& id) override {
        auto ad = std::make_unique<FakeAd>(services::AdFormat::Interstitial, id);
        inter = ad.get();
        return ad;
    }
    std::unique_ptr<services::BannerView> CreateBannerView(const std::string& id, services::AdSize,
                                                           services::AdPosition) override {
        auto b = std::make_unique<FakeBanner>(id);
        banner = b.get();
        return b;
    }
};

class SdkTest : public GameTest {
protected:
    SdkTest() {
        // Static state outlives a single test, so it is cleared here before the fakes go in, and
        // again in the destructor.
        VantoGames::ResetSdkForTests();
        SafeAdapt::ResetPlatformForTests();
        auto a = std::make_unique<RecordingAnalytics>();
        // Install takes the unique_ptr, so this pointer does not own the fake and is of use only
        // as long as the fake stays installed.
        analytics = a.get();
        services::Install(std::move(a));
        auto s = std::make_unique<FakeSocial>();
        social = s.get();
        services::Install(std::move(s));
        auto n = std::make_unique<FakeNetwork>();
        network = n.get();
        services::Install(std::move(n));
    }
    ~SdkTest() override {
        // The scene goes first: its components still point at the services.
        ResetWorld();
        VantoGames::ResetSdkForTests();
        SafeAdapt::ResetPlatformForTests();
    }

    // The shipped settings with a few changes.
    static VantoGames::SDKBundleSettings ShippedSettings() {
        auto s = VantoGames::SDKBundleSettings::Load();
        // gtest allows ASSERT only in functions returning void. A failed load is therefore
        // recorded here and the test goes on with default settings.
        EXPECT_TRUE(s.has_value());
        return s ? *s : VantoGames::SDKBundleSettings{};
    }

    // The ad manager started as the bundle starts it, with the SDK reporting ready.
    void StartAds(float interval = 60) {
        auto s = ShippedSettings();
        s.interstitialIntervalTime = interval;
        // The settings go in before Init, so that the manager starts with the requested interval.
        SDKBundle::SetSettingsForTests(s);
        VantoGames::AdManager::Instance().Init();
        // Calling an empty std::function would throw, so a manager that never reached the network
        // is reported here. ASSERT leaves only this helper; the calling test carries on.
        ASSERT_TRUE(network->onInit);
        network->onInit();
    }
    VantoGames::AdManager& Ads() { return VantoGames::AdManager::Instance(); }
    VantoGames::AdsHandler& Handler() { return VantoGames::AdsHandler::Instance(); }

    void Frames(int n, double step = 1.0 / 60) {
        for (int i = 0; i < n; ++i) host.StepFrame(step);
    }
    // Adding one half rounds to the nearest frame, so 0.1 s is 6 frames and 2.5 s is 150 even if
    // the division falls just short of the whole number.
    void Seconds(double s, double step = 1.0 / 60) { Frames(static_cast<int>(s / step + 0.5), step); }

    std::vector<std::string> EventsFrom(std::size_t first) const {
        // Meant for a size noted before an action, giving only what was recorded since; first must
        // not exceed the present size.
        return {analytics->events.begin() + static_cast<std::ptrdiff_t>(first), analytics->events.end()};
    }

    // Member initializers run before the constructor body and members are destroyed after the
    // destructor body, so the host exists during both resets.
    engine::Host host{engine::HostConfig{}};
    RecordingAnalytics* analytics = nullptr;
    FakeSocial* social = nullptr;
    FakeNetwork* network = nullptr;
};

}  // namespace sdktest
