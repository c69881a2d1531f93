// The custom-event channels: named events from dictionaries and value lists, the spare
// channel, and social app events kept until the social SDK is up.
#include <gtest/gtest.h>

#include "SdkFixture.h"
#include "engine/time/Time.h"
#include "sdk/AnalyticsManager.h"
#include "sdk/SocialMgr.h"
#include "sdk/VantoLog.h"

namespace {

using namespace sdktest;
using services::EventProperties;
using services::EventValues;
using VantoGames::SocialMgr;

// Drives the event-tracking calls of SDKBundle and SocialMgr against the fixture's fake analytics
// and social services, then compares what the fakes recorded as exact, ordered lists. Log output
// is read through a LogCapture made inside the test body. The social cases depend on a sequence:
// Init asks the SDK to start, events queue up, and social->Complete() delivers the answer, a
// success or a failure according to willSucceed.
class CustomEventTest : public SdkTest {
protected:
    CustomEventTest() { VantoGames::VantoLog::Initialize(VantoGames::VantoLogLevel::DEBUG); }
    std::vector<std::string> SendingLines(const engine::LogCapture& log) const {
        std::vector<std::string> out;
        for (auto& l : log.Lines())
            if (l.text.find("Sending event ") != std::string::npos) out.push_back(l.text);
        return out;
    }
};

TEST_F(CustomEventTest, DictionaryEventsSendOneNamedEventPerEntryAndLogTheLast) {
    struct Case {
        const char* what;
        std::optional<EventProperties> properties;
        std::vector<std::string> sent;
        std::string logged;
    };
    // An absent dictionary sends the bare name, while an empty one sends nothing and still logs
    // "e". With two entries both events go out, but only "e:b:2" is logged.
    std::vector<Case> cases = {
        {"absent", std::nullopt, {"e"}, "e"},
        {"two entries", EventProperties{{"a", 1}, {"b", 2}}, {"e:a:1", "e:b:2"}, "e:b:2"},
        {"empty", EventProperties{}, {}, "e"},
    };
    for (auto& c : cases) {
        analytics->events.clear();
        engine::LogCapture log;
        SDKBundle::TrackCustomEvent("e", c.properties);
        EXPECT_EQ(analytics->events, c.sent) << c.what;
        // Comparing the whole list also proves that each call writes one line, even when it sends
        // two events.
        EXPECT_EQ(SendingLines(log),
                  std::vector<std::string>{" SDKBundle/VantoGamesAnalytics: Sending event " + c.logged +
                                           " to FakeAnalytics"})
            << c.what;
    }
}

TEST_F(CustomEventTest, ListEventsJoinTheirValuesAndWarnAboveFourButStillSend) {
    engine::LogCapture log;
    // Five values are one over the limit of four: the error is logged, yet all five are joined
    // into the event.
    SDKBundle::TrackCustomEvent("e", EventValues{"a", "b", "c", "d", "f"});
    EXPECT_EQ(analytics->events, std::vector<std::string>{"e:a:b:c:d:f"});
    EXPECT_TRUE(log.Contains(" SDKBundle/Event Error: More than  4 events count, please use other methods!"));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);

    log.Clear();
    analytics->events.clear();
    // Four values sit exactly at the limit, so no error is logged. The float must print as 1.1,
    // without the extra digits it would show if widened to double.
    SDKBundle::TrackCustomEvent("v", EventValues{7, 1.5, true, 1.1f});
    SDKBundle::TrackCustomEvent("n", EventValues{});
    EXPECT_EQ(analytics->events, (std::vector<std::string>{"v:7:1.5:True:1.1", "n"}));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

TEST_F(CustomEventTest, TheSpareChannelDiscardsAndTheLevelEventsAreNamedEvents) {
    SDKBundle::TrackSpareCustomEvent("minutes_3");
    EXPECT_TRUE(analytics->events.empty());
    EXPECT_TRUE(social->sent.empty());
    SDKBundle::GameLevelEvent(100, 3);
    SDKBundle::GameProductionEvent(101, 2);
    SDKBundle::OnGameStarted("L1");
    EXPECT_EQ(analytics->events, (std::vector<std::string>{"level_100_3", "production_101_2", "progression:L1"}));
}

TEST_F(CustomEventTest, SocialEventsWaitForTheSdkThenPlainOnesGoFirst) {
    SocialMgr& sm = SocialMgr::Instance();
    sm.Init();
    EXPECT_EQ(social->initCalls, 1);
    // Plain and valued events are interleaved on purpose, so the order after Complete shows two
    // queues being emptied: p1, p2, c2, and only then c1.
    SDKBundle::TrackSocialCustomEvent("p1");
    sm.LogSocialEvent("c1", std::string("k"), services::EventValue(1));
    SDKBundle::TrackSocialCustomEvent("p2");
    sm.LogSocialEvent("c2", std::string("k"), std::nullopt);  // no value: a plain event
    EXPECT_TRUE(social->sent.empty());
    social->Complete();
    EXPECT_TRUE(sm.isInit);
    EXPECT_EQ(social->activations, 1);
    EXPECT_EQ(social->sent, (std::vector<std::string>{"p1", "p2", "c2", "c1{k=1,}"}));
    SDKBundle::TrackSocialCustomEvent("now");
    EXPECT_EQ(social->sent.back(), "now");
    EXPECT_TRUE(sm.storedEvent.empty());
    EXPECT_TRUE(sm.storedComplexEvent.empty());
}

TEST_F(CustomEventTest, AFailedSocialStartKeepsTheEventsAndIsRetriedOnResume) {
    SocialMgr& sm = SocialMgr::Instance();
    social->willSucceed = false;
    sm.Init();
    SDKBundle::TrackSocialCustomEvent("kept");
    engine::LogCapture log;
    social->Complete();
    // isInit is also true after a failed start, so it does not mean the SDK is up; the event is
    // still in storedEvent.
    EXPECT_TRUE(sm.isInit);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
    EXPECT_TRUE(social->sent.empty());
    EXPECT_EQ(sm.storedEvent, std::vector<std::string>{"kept"});

    social->willSucceed = true;
    // The resume only asks for a second start. The kept event goes out once Complete answers it.
    VantoGames::AnalyticsManager::OnApplicationResume();
    EXPECT_EQ(social->initCalls, 2);
    social->Complete();
    EXPECT_EQ(social->sent, std::vector<std::string>{"kept"});
    // Once up, a resume only tells the SDK the app is active again.
    VantoGames::AnalyticsManager::OnApplicationResume();
    EXPECT_EQ(social->initCalls, 2);
    EXPECT_EQ(social->activations, 2);
}

TEST_F(CustomEventTest, TheSocialScreenStopsGameTimeWhileItHidesTheGame) {
    SocialMgr::Instance().Init();
    // Calling an empty std::function throws, so the test stops here if Init set no handler.
    ASSERT_TRUE(social->onHide);
    social->onHide(false);
    EXPECT_EQ(engine::Time::TimeScale(), 0.f);
    social->onHide(true);
    EXPECT_EQ(engine::Time::TimeScale(), 1.f);
}

}  // namespace
