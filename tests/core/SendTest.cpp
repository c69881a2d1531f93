/*
 * Pins the delivery rules of the Send message bus and the ownership rules of its subscription
 * tokens. A post runs its handlers inside the SendMsg call, in subscription order, over a snapshot
 * of the list, so changes made by a handler count from the next post. A subscription lasts as long
 * as its token, and resetting, overwriting or destroying the token removes that one entry. Most
 * tests let small recorder objects write to a shared log and compare its exact order. The last
 * tests cover the message names and the two singleton bases.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "Fixtures.h"
#include "core/Send.h"

namespace {

// Recorders in a test share one log, so the order of entries shows the order of calls. The cast
// drops any fraction, which is why the tests post whole amounts.
struct Recorder {
    std::vector<std::string>* log;
    std::string name;
    void OnGold(const GoldChangeArgs& a) { log->push_back(name + ":" + std::to_string(static_cast<int>(a.gold))); }
    void OnSave(const NoArgs&) { log->push_back(name + ":save"); }
};

class SendTest : public GameTest {
protected:
    // Taken once, when the fixture is built. The test that calls ResetForTests goes through
    // Send::Instance() again instead of using this reference.
    Send& bus = Send::Instance();
    std::vector<std::string> log;
};

TEST_F(SendTest, DeliversInSubscriptionOrderAndOncePerHandler) {
    Recorder a{&log, "A"}, b{&log, "B"};
    Send::Subscription first = bus.Subscribe<SendType::GoldChange>(&a, &Recorder::OnGold);
    Send::Subscription second = bus.Subscribe<SendType::GoldChange>(&b, &Recorder::OnGold);
    Send::Subscription duplicate = bus.Subscribe<SendType::GoldChange>(&a, &Recorder::OnGold);
    EXPECT_FALSE(duplicate.Active());  // refused: the first token owns the entry
    bus.SendMsg<SendType::GoldChange>({1, 7});
    EXPECT_EQ(log, (std::vector<std::string>{"A:7", "B:7"}));

    // This removes A's entry although the refused duplicate token is still in scope, which shows
    // that the duplicate has no share in it.
    first.Reset();
    log.clear();
    bus.SendMsg<SendType::GoldChange>({1, 8});
    EXPECT_EQ(log, (std::vector<std::string>{"B:8"}));
    // Same object, other handler, other kind: distinct subscriptions.
    Send::Subscription save = bus.Subscribe<SendType::SaveGame>(&b, &Recorder::OnSave);
    EXPECT_EQ(bus.ListenerCount(SendType::GoldChange), 1u);
    EXPECT_EQ(bus.ListenerCount(SendType::SaveGame), 1u);
}

TEST_F(SendTest, ChangesDuringAPostApplyFromTheNextPost) {
    // Removes itself and adds a new subscriber while the bus is calling it. Both tokens live
    // outside the handler, so the new subscription does not end when OnGold returns.
    struct SelfRemover {
        std::vector<std::string>* log;
        Recorder* late;
        Send::Subscription* own;
        Send::Subscription* lateToken;
        void OnGold(const GoldChangeArgs&) {
            log->push_back("remover");
            own->Reset();
            *lateToken = Send::Instance().Subscribe<SendType::GoldChange>(late, &Recorder::OnGold);
        }
    };
    // The recorders are declared before the tokens. Locals are destroyed in reverse order, so the
    // subscriptions end while the recorders still exist.
    Recorder late{&log, "late"}, after{&log, "after"};
    Send::Subscription removerToken, lateToken;
    SelfRemover remover{&log, &late, &removerToken, &lateToken};
    removerToken = bus.Subscribe<SendType::GoldChange>(&remover, &SelfRemover::OnGold);
    Send::Subscription afterToken = bus.Subscribe<SendType::GoldChange>(&after, &Recorder::OnGold);

    // The snapshot for this post holds remover and after, so late is not called yet. In the second
    // post remover is gone and late comes last, because new entries join at the end.
    bus.SendMsg<SendType::GoldChange>({0, 1});
    EXPECT_EQ(log, (std::vector<std::string>{"remover", "after:1"}));
    log.clear();
    bus.SendMsg<SendType::GoldChange>({0, 2});
    EXPECT_EQ(log, (std::vector<std::string>{"after:2", "late:2"}));
}

// Resetting a token does not stop a call that the running post has already planned. An object that
// unsubscribes another one during a post must therefore keep it alive until that post is over.
TEST_F(SendTest, UnsubscribedLaterInTheSnapshotIsStillCalled) {
    struct Killer {
        Send::Subscription* victim;
        void OnGold(const GoldChangeArgs&) { victim->Reset(); }
    };
    Recorder victim{&log, "victim"};
    // Declared empty first because Killer needs its address. Killer is then subscribed before the
    // victim, so it runs first and the victim's call is still ahead when the token is reset.
    Send::Subscription victimToken;
    Killer killer{&victimToken};
    Send::Subscription killerToken = bus.Subscribe<SendType::GoldChange>(&killer, &Killer::OnGold);
    victimToken = bus.Subscribe<SendType::GoldChange>(&victim, &Recorder::OnGold);
    bus.SendMsg<SendType::GoldChange>({0, 3});
    EXPECT_EQ(log, (std::vector<std::string>{"victim:3"}));
    log.clear();
    bus.SendMsg<SendType::GoldChange>({0, 4});
    EXPECT_TRUE(log.empty());
}

TEST_F(SendTest, NestedPostsCompleteBeforeTheOuterContinues) {
    struct Nester {
        std::vector<std::string>* log;
        void OnGold(const GoldChangeArgs&) {
            log->push_back("outer-begin");
            // The inner post runs to its end before this call returns, so "inner:save" lands
            // between the two outer entries and ahead of the second gold subscriber.
            Send::Instance().SendMsg<SendType::SaveGame>();
            log->push_back("outer-end");
        }
    };
    Nester nester{&log};
    Recorder saver{&log, "inner"}, second{&log, "second"};
    engine::Subscriptions tokens;
    tokens += bus.Subscribe<SendType::GoldChange>(&nester, &Nester::OnGold);
    tokens += bus.Subscribe<SendType::GoldChange>(&second, &Recorder::OnGold);
    tokens += bus.Subscribe<SendType::SaveGame>(&saver, &Recorder::OnSave);
    bus.SendMsg<SendType::GoldChange>({0, 5});
    EXPECT_EQ(log, (std::vector<std::string>{"outer-begin", "inner:save", "outer-end", "second:5"}));
}

// The bus does not catch what a handler throws. The exception leaves SendMsg, and subscribers
// later in the order miss that message, as the empty log shows. The thrower has to be subscribed
// first for this to be visible.
TEST_F(SendTest, AFailingHandlerStopsThePostAndReachesTheSender) {
    struct Thrower {
        void OnGold(const GoldChangeArgs&) { throw std::runtime_error("boom"); }
    };
    Thrower thrower;
    Recorder after{&log, "after"};
    engine::Subscriptions tokens;
    tokens += bus.Subscribe<SendType::GoldChange>(&thrower, &Thrower::OnGold);
    tokens += bus.Subscribe<SendType::GoldChange>(&after, &Recorder::OnGold);
    EXPECT_THROW(bus.SendMsg<SendType::GoldChange>({0, 6}), std::runtime_error);
    EXPECT_TRUE(log.empty());
}

TEST_F(SendTest, PostWithoutSubscribersIsDroppedAndAnEmptyTokenUndoesNothing) {
    Send::Subscription none;
    none.Reset();
    bus.SendMsg<SendType::FactoryCoinChange>({3});
    EXPECT_TRUE(log.empty());
}

TEST_F(SendTest, ATokenRemovesExactlyItsOwnSubscriptionWhenItGoes) {
    Recorder a{&log, "A"}, b{&log, "B"};
    // Clears the log, posts, and returns a copy of what was logged, so each check sees one post
    // alone.
    auto post = [&](double gold) {
        log.clear();
        bus.SendMsg<SendType::GoldChange>({0, gold});
        return log;
    };
    {
        Send::Subscription tokenA = bus.Subscribe<SendType::GoldChange>(&a, &Recorder::OnGold);
        Send::Subscription tokenB = bus.Subscribe<SendType::GoldChange>(&b, &Recorder::OnGold);
        // A second subscription of the same handler keeps one entry, owned by the first token.
        Send::Subscription again = bus.Subscribe<SendType::GoldChange>(&a, &Recorder::OnGold);
        EXPECT_FALSE(again.Active());
        // Resetting the refused token must leave A's entry in place, since the first token owns
        // it.
        again.Reset();
        EXPECT_EQ(post(1), (std::vector<std::string>{"A:1", "B:1"}));

        Send::Subscription moved = std::move(tokenA);
        EXPECT_FALSE(tokenA.Active());
        tokenA.Reset();  // a moved-from token owns nothing
        EXPECT_EQ(post(2), (std::vector<std::string>{"A:2", "B:2"}));

        moved.Reset();
        EXPECT_EQ(post(3), (std::vector<std::string>{"B:3"}));
        // The handler subscribed anew is not the entry the spent token named.
        Send::Subscription fresh = bus.Subscribe<SendType::GoldChange>(&a, &Recorder::OnGold);
        // moved was already spent, so a second Reset does nothing, even though the same object and
        // handler are subscribed again. A now follows B because its new entry was added at the
        // end.
        moved.Reset();
        EXPECT_EQ(post(4), (std::vector<std::string>{"B:4", "A:4"}));
        // Assigning over a token gives up what it held.
        tokenB = std::move(fresh);
        EXPECT_EQ(post(5), (std::vector<std::string>{"A:5"}));
    }
    EXPECT_EQ(bus.ListenerCount(SendType::GoldChange), 0u);
    EXPECT_TRUE(post(6).empty());
}

TEST_F(SendTest, TokensHeldTogetherAllGoOnResetAndFreeFunctionsHaveTokensToo) {
    // Static because a lambda that becomes a plain function pointer cannot capture. It is set to 0
    // again on the next line, as a static keeps its value if the test is repeated in one process.
    static int calls = 0;
    calls = 0;
    Recorder a{&log, "A"};
    engine::Subscriptions subs;
    subs += bus.Subscribe<SendType::GoldChange>(&a, &Recorder::OnGold);
    subs += bus.Subscribe<SendType::SaveGame>(&a, &Recorder::OnSave);
    // The unary plus turns the lambda into a function pointer, the form a free function is
    // subscribed in.
    subs += bus.Subscribe<SendType::SaveGame>(+[](const NoArgs&) { ++calls; });
    subs += bus.Subscribe<SendType::GoldChange>(&a, &Recorder::OnGold);  // a duplicate adds nothing
    bus.SendMsg<SendType::SaveGame>();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(log, (std::vector<std::string>{"A:save"}));
    subs.Reset();
    EXPECT_TRUE(subs.Empty());
    bus.SendMsg<SendType::SaveGame>();
    bus.SendMsg<SendType::GoldChange>({0, 1});
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(log.size(), 1u);
}

TEST_F(SendTest, ATokenDroppedDuringAPostActsFromTheNextPostLikeARemoval) {
    struct Dropper {
        std::vector<std::string>* log;
        std::vector<Send::Subscription*> drop;
        void OnGold(const GoldChangeArgs&) {
            log->push_back("dropper");
            for (auto* t : drop) t->Reset();
        }
    };
    Recorder victim{&log, "victim"};
    // The list starts empty because the tokens to drop do not exist until both subscriptions are
    // made.
    Dropper dropper{&log, {}};
    Send::Subscription own = bus.Subscribe<SendType::GoldChange>(&dropper, &Dropper::OnGold);
    Send::Subscription later = bus.Subscribe<SendType::GoldChange>(&victim, &Recorder::OnGold);
    dropper.drop = {&own, &later};  // itself and one still ahead in this post
    // The snapshot still holds both entries, so the victim is called once more after its token is
    // reset. The second post finds neither.
    bus.SendMsg<SendType::GoldChange>({0, 1});
    EXPECT_EQ(log, (std::vector<std::string>{"dropper", "victim:1"}));
    log.clear();
    bus.SendMsg<SendType::GoldChange>({0, 2});
    EXPECT_TRUE(log.empty());
}

// The same object and handler are subscribed on both buses. A token that looked up its entry by
// handler alone would remove the new bus's entry here, so the final "A:9" proves that it does not.
TEST_F(SendTest, ATokenOutlivingItsBusDoesNothingToTheNextOne) {
    Recorder a{&log, "A"};
    Send::Subscription old = Send::Instance().Subscribe<SendType::GoldChange>(&a, &Recorder::OnGold);
    Send::ResetForTests();
    Send& next = Send::Instance();
    Send::Subscription current = next.Subscribe<SendType::GoldChange>(&a, &Recorder::OnGold);
    old.Reset();
    next.SendMsg<SendType::GoldChange>({0, 9});
    EXPECT_EQ(log, (std::vector<std::string>{"A:9"}));
    Send::ResetForTests();
    // Destroyed with no bus behind it at all: nothing to remove, nothing to crash on.
}

TEST_F(SendTest, KindsCoverOneToTheLastWithTheirNames) {
    EXPECT_STREQ(SendTypeName(SendType::TimeUpdate), "TimeUpdate");
    EXPECT_STREQ(SendTypeName(SendType::SaveGame), "SaveGame");
    // The numbers are pinned along with the names, so inserting a kind in the middle fails here.
    EXPECT_EQ(static_cast<int>(SendType::SaveGame), 44);
    EXPECT_STREQ(SendTypeName(SendType::ShowFlyMoney), "ShowFlyMoney");
    EXPECT_EQ(static_cast<int>(SendType::ShowFlyMoney), 67);
    // What the model asks of the presentation comes after the design's kinds.
    EXPECT_STREQ(SendTypeName(SendType::HeldWindowsChange), "HeldWindowsChange");
    EXPECT_EQ(static_cast<int>(SendType::SaveReplaced), kSendTypeLast);
    // Walks each value from first to last, so a gap in the numbering or a kind without a name
    // shows up with its number.
    for (int v = kSendTypeFirst; v <= kSendTypeLast; ++v)
        EXPECT_STRNE(SendTypeName(static_cast<SendType>(v)), "Unknown") << v;
}

struct Plain : Singleton<Plain> {
    int value = 0;
};

TEST_F(SendTest, PlainSingletonIsCreatedOnceOnFirstUse) {
    Plain& a = Plain::Instance();
    a.value = 42;
    EXPECT_EQ(&Plain::Instance(), &a);
    EXPECT_EQ(Plain::Instance().value, 42);
}

struct SceneSingleton : SingletonMonoBehavior<SceneSingleton> {};

// Instance() creates a root object named after the class. A second component made by hand logs the
// message and removes its whole root object, while Instance() keeps returning the first.
TEST_F(SendTest, SecondSceneComponentSingletonDestroysItself) {
    engine::LogCapture capture;
    SceneSingleton& first = SceneSingleton::Instance();
    ASSERT_NE(engine::Scene::Current().FindRoot("SceneSingleton"), nullptr);
    engine::Scene::Current().CreateRoot("Other")->AddComponent<SceneSingleton>();
    EXPECT_TRUE(capture.Contains("has instance destory SceneSingleton"));
    engine::Scene::Current().Tick();  // destruction happens at the end of the pass
    EXPECT_EQ(engine::Scene::Current().FindRoot("Other"), nullptr);
    EXPECT_EQ(&SceneSingleton::Instance(), &first);
}

}  // namespace
