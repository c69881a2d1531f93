/*
 * Exercises the message bus and the two singleton bases. Handlers append to a shared log, so
 * comparing that log with an expected list checks who was called, in what order and with which
 * value. Posting is synchronous and works on a snapshot of the subscribers, which decides what
 * happens when handlers subscribe, unsubscribe, post again or throw in the middle of a post. The
 * singleton tests compare addresses to show that one instance is kept.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "Fixtures.h"
#include "core/Send.h"

namespace {

// Holds a pointer to the log, so the log must outlive the recorder. Several recorders share one
// log, and the name prefix tells their entries apart.
struct Recorder {
    std::vector<std::string>* log;
    std::string name;
    void OnGold(const GoldChangeArgs& a) { log->push_back(name + ":" + std::to_string(static_cast<int>(a.gold))); }
    void OnSave(const NoArgs&) { log->push_back(name + ":save"); }
};

class SendTest : public GameTest {
protected:
    Send& bus = Send::Instance();
    std::vector<std::string> log;
};

// A subscription is identified by kind, object and handler together. Adding the same one again has
// no effect, so A appears once and keeps its first place.
TEST_F(SendTest, DeliversInSubscriptionOrderAndOncePerHandler) {
    Recorder a{&log, "A"}, b{&log, "B"};
    bus.AddListener<SendType::GoldChange>(&a, &Recorder::OnGold);
    bus.AddListener<SendType::GoldChange>(&b, &Recorder::OnGold);
    bus.AddListener<SendType::GoldChange>(&a, &Recorder::OnGold);  // duplicate refused
    bus.SendMsg<SendType::GoldChange>({1, 7});
    EXPECT_EQ(log, (std::vector<std::string>{"A:7", "B:7"}));

    bus.RemoveListener<SendType::GoldChange>(&a, &Recorder::OnGold);
    log.clear();
    bus.SendMsg<SendType::GoldChange>({1, 8});
    EXPECT_EQ(log, (std::vector<std::string>{"B:8"}));
    // Same object, other handler, other kind: distinct subscriptions.
    bus.AddListener<SendType::SaveGame>(&b, &Recorder::OnSave);
    // The second add of A was refused, so a single removal is enough to leave only B here.
    EXPECT_EQ(bus.ListenerCount(SendType::GoldChange), 1u);
    EXPECT_EQ(bus.ListenerCount(SendType::SaveGame), 1u);
}

// The first post runs on the list as it stood when it began: "after" is still reached although the
// remover has just left, and "late" is not called yet. By the second post the remover is gone and
// "late" sits at the end.
TEST_F(SendTest, ChangesDuringAPostApplyFromTheNextPost) {
    struct SelfRemover {
        std::vector<std::string>* log;
        Recorder* late;
        void OnGold(const GoldChangeArgs&) {
            log->push_back("remover");
            Send::Instance().RemoveListener<SendType::GoldChange>(this, &SelfRemover::OnGold);
            Send::Instance().AddListener<SendType::GoldChange>(late, &Recorder::OnGold);
        }
    };
    Recorder late{&log, "late"}, after{&log, "after"};
    SelfRemover remover{&log, &late};
    bus.AddListener<SendType::GoldChange>(&remover, &SelfRemover::OnGold);
    bus.AddListener<SendType::GoldChange>(&after, &Recorder::OnGold);

    bus.SendMsg<SendType::GoldChange>({0, 1});
    EXPECT_EQ(log, (std::vector<std::string>{"remover", "after:1"}));
    log.clear();
    bus.SendMsg<SendType::GoldChange>({0, 2});
    EXPECT_EQ(log, (std::vector<std::string>{"after:2", "late:2"}));
}

// Removal does not reach into a post already under way, so the victim gets 3 but not 4. An object
// that unsubscribes during a post must therefore stay alive until that post has finished.
TEST_F(SendTest, UnsubscribedLaterInTheSnapshotIsStillCalled) {
    struct Killer {
        Recorder* victim;
        void OnGold(const GoldChangeArgs&) {
            Send::Instance().RemoveListener<SendType::GoldChange>(victim, &Recorder::OnGold);
        }
    };
    Recorder victim{&log, "victim"};
    Killer killer{&victim};
    bus.AddListener<SendType::GoldChange>(&killer, &Killer::OnGold);
    bus.AddListener<SendType::GoldChange>(&victim, &Recorder::OnGold);
    bus.SendMsg<SendType::GoldChange>({0, 3});
    EXPECT_EQ(log, (std::vector<std::string>{"victim:3"}));
    log.clear();
    bus.SendMsg<SendType::GoldChange>({0, 4});
    EXPECT_TRUE(log.empty());
}

// A handler's own post runs to its end before the handler continues. That is why "inner:save" lies
// between the two outer entries, and the second gold subscriber comes after all of them.
TEST_F(SendTest, NestedPostsCompleteBeforeTheOuterContinues) {
    struct Nester {
        std::vector<std::string>* log;
        void OnGold(const GoldChangeArgs&) {
            log->push_back("outer-begin");
            Send::Instance().SendMsg<SendType::SaveGame>();
            log->push_back("outer-end");
        }
    };
    Nester nester{&log};
    Recorder saver{&log, "inner"}, second{&log, "second"};
    bus.AddListener<SendType::GoldChange>(&nester, &Nester::OnGold);
    bus.AddListener<SendType::GoldChange>(&second, &Recorder::OnGold);
    bus.AddListener<SendType::SaveGame>(&saver, &Recorder::OnSave);
    bus.SendMsg<SendType::GoldChange>({0, 5});
    EXPECT_EQ(log, (std::vector<std::string>{"outer-begin", "inner:save", "outer-end", "second:5"}));
}

// The exception is not caught by the bus: it leaves SendMsg, and subscribers further down the list
// are skipped for that post.
TEST_F(SendTest, AFailingHandlerStopsThePostAndReachesTheSender) {
    struct Thrower {
        void OnGold(const GoldChangeArgs&) { throw std::runtime_error("boom"); }
    };
    Thrower thrower;
    Recorder after{&log, "after"};
    bus.AddListener<SendType::GoldChange>(&thrower, &Thrower::OnGold);
    bus.AddListener<SendType::GoldChange>(&after, &Recorder::OnGold);
    EXPECT_THROW(bus.SendMsg<SendType::GoldChange>({0, 6}), std::runtime_error);
    EXPECT_TRUE(log.empty());
}

TEST_F(SendTest, PostWithoutSubscribersIsDroppedAndUnknownRemovalIgnored) {
    Recorder a{&log, "A"};
    // Removing a handler that was not subscribed does nothing and does not throw.
    bus.RemoveListener<SendType::GoldChange>(&a, &Recorder::OnGold);
    bus.SendMsg<SendType::FactoryCoinChange>({3});
    EXPECT_TRUE(log.empty());
}

TEST_F(SendTest, KindsCoverOneToSixtySevenWithTheirNames) {
    EXPECT_STREQ(SendTypeName(SendType::TimeUpdate), "TimeUpdate");
    EXPECT_STREQ(SendTypeName(SendType::SaveGame), "SaveGame");
    EXPECT_EQ(static_cast<int>(SendType::SaveGame), 44);
    EXPECT_STREQ(SendTypeName(SendType::ShowFlyMoney), "ShowFlyMoney");
    EXPECT_EQ(static_cast<int>(SendType::ShowFlyMoney), kSendTypeLast);
    // Walks the whole numeric range, so a gap in the numbering or a kind without a name fails here
    // and prints its value.
    for (int v = kSendTypeFirst; v <= kSendTypeLast; ++v)
        EXPECT_STRNE(SendTypeName(static_cast<SendType>(v)), "Unknown") << v;
}

struct Plain : Singleton<Plain> {
    int value = 0;
};

TEST_F(SendTest, PlainSingletonIsCreatedOnceOnFirstUse) {
    Plain& a = Plain::Instance();
    a.value = 42;
    // Comparing addresses, and not just values, shows that the second call returns the same
    // object.
    EXPECT_EQ(&Plain::Instance(), &a);
    EXPECT_EQ(Plain::Instance().value, 42);
}

struct SceneSingleton : SingletonMonoBehavior<SceneSingleton> {};

// Instance() creates a root object named after the type. A second component added by hand logs a
// message and removes itself together with its object, while the first stays the instance.
TEST_F(SendTest, SecondSceneComponentSingletonDestroysItself) {
    engine::LogCapture capture;
    SceneSingleton& first = SceneSingleton::Instance();
    ASSERT_NE(engine::Scene::Current().FindRoot("SceneSingleton"), nullptr);
    engine::Scene::Current().CreateRoot("Other")->AddComponent<SceneSingleton>();
    // The text is matched literally, including its spelling.
    EXPECT_TRUE(capture.Contains("has instance destory SceneSingleton"));
    engine::Scene::Current().Tick();  // destruction happens at the end of the pass
    EXPECT_EQ(engine::Scene::Current().FindRoot("Other"), nullptr);
    EXPECT_EQ(&SceneSingleton::Instance(), &first);
}

}  // namespace
