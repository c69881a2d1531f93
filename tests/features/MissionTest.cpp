#include <gtest/gtest.h>

#include "ProgressionFixture.h"
#include "core/LocalSave.h"
#include "core/SaveKeys.h"

namespace {

class MissionTest : public ProgressionTest {
public:
    void OnTip(const NoArgs&) { ++tips; }
    void OnComplete(const MissionCompleteArgs& a) { completed.push_back(a.missionIndex); }
    int tips = 0;
    std::vector<int> completed;
    engine::Subscriptions listening_;  // the test's own listeners, removed with it
};

// Each counted kind, driven by the code that reports it, until the slot can be collected;
// collecting pays the reward and refills the slot.
TEST_F(MissionTest, EveryCountedKindProgressesFromItsSenderAndTheSlotRefills) {
    struct Case {
        const char* name;
        MissionType type;
        int factory;    // data missions: the factory the mission is about
        double target;  // generated missions set their target directly
        std::function<void(MissionTest&)> act;
        double progressAfter;
    };
    const Case cases[] = {
        {"earn", MissionType::Earn, 0, 300, [](MissionTest& t) { t.cash().AddCoin(120); t.cash().AddCoin(200); }, 320},
        {"spend", MissionType::Spend, 0, 300,
         [](MissionTest& t) {
             t.cash().SetGold(1000);
             t.cash().MinusCoin(250);
             t.cash().MinusCoin(60);
         },
         310},
        {"play time", MissionType::PlayTime, 0, 2,
         [](MissionTest& t) {
             t.Build(1);  // time counts only while there is income
             Play(120);
         },
         2},
        {"unlock factory", MissionType::UnlockFactory, 0, 2,
         [](MissionTest& t) {
             t.Build(1);
             t.Build(11);
         },
         2},
        {"reach floor", MissionType::ReachFloor, 2, 3,
         [](MissionTest& t) {
             t.Build(1);  // another factory's floors do not count
             t.Build(11);
             t.Build(12);
             t.Build(13);
         },
         3},
        {"reach floor any", MissionType::ReachFloorAny, 0, 12,
         [](MissionTest& t) {
             t.Build(1);
             t.Build(11);
             t.Build(12);
         },
         12},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ResetWorld();
        ClearProgressionTables();
        bool data = c.type < MissionType::PlayTime;
        if (data) AddMission(1, c.type, c.factory, static_cast<int>(c.target), 9);
        StartGame();
        MissionInfo& slot = Slot(0);
        if (!data) slot.SetData(c.type, c.target, 4);
        ASSERT_EQ(slot.MissionType(), c.type);
        EXPECT_FALSE(slot.CanComplete());
        c.act(*this);
        EXPECT_EQ(slot.CurValue(), c.progressAfter);
        ASSERT_TRUE(slot.CanComplete());
        EXPECT_EQ(missions().CompleteCount(), 1);
        double diamonds = cash().Diamond();
        slot.CompleteMission();
        EXPECT_EQ(cash().Diamond(), diamonds + (data ? 9 : 4));
        // Refilled at once: the design mission is done, so a generated one of a type not on offer.
        EXPECT_NE(slot.MissionType(), MissionType::Null);
        EXPECT_GE(slot.MissionType(), MissionType::PlayTime);
        EXPECT_FALSE(slot.CanComplete());
        if (data) {
            EXPECT_EQ(LocalSave::GetInt(SaveKeys::MissionState(1), 0), static_cast<int>(MissionState::Complete));
        }
    }
}

TEST_F(MissionTest, WithoutIncomeOnlyOnePlayTimeMissionIsOfferedAndEmptySlotsWaitForACollection) {
    StartGame();
    EXPECT_EQ(Slot(0).MissionType(), MissionType::PlayTime);
    EXPECT_EQ(Slot(1).MissionType(), MissionType::Null);
    EXPECT_EQ(Slot(2).MissionType(), MissionType::Null);
    double minutes = Slot(0).TargetValue();
    EXPECT_GE(minutes, 5);
    EXPECT_LE(minutes, 8);
    EXPECT_EQ(Slot(0).Reward(), minutes - 2);  // 5..8 minutes pay 3..6 diamonds

    // Income alone does not fill the empty slots ...
    Build(1);
    Play(60 * static_cast<float>(minutes));
    EXPECT_EQ(Slot(1).MissionType(), MissionType::Null);
    // ... a collection does, now with cash missions worth 20 to 50 minutes of income.
    ASSERT_TRUE(Slot(0).CanComplete());
    Slot(0).CompleteMission();
    double income = fm().FactorysPerSecondIncome;
    ASSERT_GT(income, 0);
    std::vector<MissionType> types;
    for (int i = 0; i < 3; ++i) {
        MissionInfo& s = Slot(i);
        types.push_back(s.MissionType());
        if (s.MissionType() == MissionType::Earn || s.MissionType() == MissionType::Spend) {
            double n = s.TargetValue() / (income * 600) - 1;  // the draw 1..4
            EXPECT_GE(n, 1);
            EXPECT_LE(n, 4);
            EXPECT_EQ(s.Reward(), n + 2);
        }
    }
    std::sort(types.begin(), types.end());
    EXPECT_EQ(types, (std::vector<MissionType>{MissionType::PlayTime, MissionType::Earn, MissionType::Spend}));
}

TEST_F(MissionTest, DesignMissionsComeInTableOrderOneOfAKindAndShareTheirCounters) {
    AddMission(1, MissionType::ReachFloor, 1, 2, 5);
    AddMission(2, MissionType::ReachFloor, 1, 4, 6);  // waits: a ReachFloor is on offer
    AddMission(3, MissionType::ReachFloorAny, 0, 3, 7);
    StartGame();
    EXPECT_EQ(Slot(0).DataID(), 1);
    // Only the first idle mission is looked at: mission 3 is not offered past mission 2.
    EXPECT_EQ(Slot(1).missionData, nullptr);
    EXPECT_EQ(Slot(1).MissionType(), MissionType::PlayTime);
    EXPECT_EQ(Slot(2).MissionType(), MissionType::Null);

    // Progress before a mission is offered counts for it: floor 4 reached before mission 2.
    for (int id : {1, 2, 3, 4}) Build(id);
    Slot(0).CompleteMission();
    EXPECT_EQ(Slot(0).DataID(), 2);
    EXPECT_TRUE(Slot(0).CanComplete());
    // Every empty slot was refilled too, with the next design mission.
    EXPECT_EQ(Slot(2).DataID(), 3);
    EXPECT_TRUE(Slot(2).CanComplete());
    EXPECT_EQ(Slot(2).GetDescText(), "Reach 3");
    EXPECT_EQ(Slot(0).GetDescText(), "Build floor 4 in factory 1");

    // The floor counter keeps the highest floor reached.
    Send::Instance().SendMsg<SendType::MissionValueAdd>({MissionType::ReachFloor, 7, 2});
    Send::Instance().SendMsg<SendType::MissionValueAdd>({MissionType::ReachFloor, 5, 2});
    EXPECT_EQ(MissionMgr::GetCounter(MissionType::ReachFloor, 2), 7);
    EXPECT_EQ(MissionMgr::GetCounter(MissionType::ReachFloorAny, 0), 4);
    EXPECT_EQ(LocalSave::GetString("ReachFloor_1", ""), "4");
}

TEST_F(MissionTest, CashProgressIsRoundedHalfToEvenOnEveryAddition) {
    StartGame();
    MissionInfo& slot = Slot(0);
    slot.SetData(MissionType::Earn, 100, 3);
    slot.SetCurValue(2);
    cash().AddCoin(0.5);
    EXPECT_EQ(slot.CurValue(), 2);
    slot.SetCurValue(3);
    cash().AddCoin(0.5);
    EXPECT_EQ(slot.CurValue(), 4);
    cash().AddCoin(0.4);
    EXPECT_EQ(slot.CurValue(), 4);
    EXPECT_EQ(LocalSave::GetString(SaveKeys::MissionCur(0), ""), "4");
}

// Research paid in cash, a negative addition and a stored negative progress (written
// by older versions) never lower an "Earn cash" mission below what was earned.
TEST_F(MissionTest, SpendingCountsForSpendMissionsAndNeverTakesEarningsBack) {
    StartGame();
    MissionInfo& earn = Slot(0);
    MissionInfo& spend = Slot(1);
    earn.SetData(MissionType::Earn, 100000, 3);
    spend.SetData(MissionType::Spend, 100000, 3);
    cash().AddCoin(300);
    cash().SetGold(1e6);
    Research(1).Upgrade(false);  // 186 in cash
    EXPECT_EQ(cash().Gold(), 1e6 - 186);
    EXPECT_EQ(earn.CurValue(), 300);
    EXPECT_EQ(spend.CurValue(), 186);
    cash().AddCoin(-40);  // paying by a negative addition is a spend
    EXPECT_EQ(earn.CurValue(), 300);
    EXPECT_EQ(spend.CurValue(), 226);
    Send::Instance().SendMsg<SendType::MissionValueAdd>({MissionType::Earn, -1000, 0});
    EXPECT_EQ(earn.CurValue(), 0);
    EXPECT_EQ(LocalSave::GetString(SaveKeys::MissionCur(0), ""), "0");
    LocalSave::SetString(SaveKeys::MissionCur(0), "-5000");
    ResetWorldKeepingStore();
    StartGame();
    EXPECT_EQ(Slot(0).MissionType(), MissionType::Earn);
    EXPECT_EQ(Slot(0).CurValue(), 0);
}

TEST_F(MissionTest, CollectingTwicePaysOnceAndTheTipFollowsTheCount) {
    StartGame();
    listening_ += Send::Instance().Subscribe<SendType::MissionTip>(this, &MissionTest::OnTip);
    listening_ += Send::Instance().Subscribe<SendType::MissionComplete>(this, &MissionTest::OnComplete);
    MissionInfo& slot = Slot(0);
    slot.SetData(MissionType::Earn, 10, 5);
    cash().AddCoin(4);
    EXPECT_EQ(tips, 0);
    cash().AddCoin(6);
    EXPECT_EQ(tips, 1);
    cash().AddCoin(6);  // still one collectable
    EXPECT_EQ(tips, 1);
    slot.CompleteMission();
    slot.CompleteMission();
    EXPECT_EQ(cash().Diamond(), 5);
    EXPECT_EQ(tips, 2);
    EXPECT_EQ(completed, std::vector<int>{0});
}

TEST_F(MissionTest, SlotsSurviveARestart) {
    AddMission(1, MissionType::ReachFloorAny, 0, 5, 8);
    StartGame();
    Slot(1).SetData(MissionType::Earn, 1000, 6);
    cash().AddCoin(300);
    Build(1);

    ResetWorldKeepingStore();
    StartGame();
    EXPECT_EQ(Slot(0).DataID(), 1);
    EXPECT_EQ(Slot(0).CurValue(), 1);  // the shared counter
    EXPECT_EQ(Slot(0).Reward(), 8);
    EXPECT_EQ(Slot(1).MissionType(), MissionType::Earn);
    EXPECT_EQ(Slot(1).TargetValue(), 1000);
    EXPECT_EQ(Slot(1).Reward(), 6);
    EXPECT_EQ(Slot(1).CurValue(), 300);
    // A stored design mission that no longer exists reloads from the slot's own keys.
    LocalSave::SetInt(SaveKeys::MissionDataID(2), 99);
    LocalSave::SetInt(SaveKeys::MissionTypeKey(2), static_cast<int>(MissionType::PlayTime));
    LocalSave::SetString(SaveKeys::MissionTarget(2), "6");
    ResetWorldKeepingStore();
    StartGame();
    EXPECT_EQ(Slot(2).missionData, nullptr);
    EXPECT_EQ(Slot(2).MissionType(), MissionType::PlayTime);
    EXPECT_EQ(Slot(2).TargetValue(), 6);
}

// A slot edited into nonsense: a reward that would take diamonds, a target beyond a double,
// a type no mission has. The slot keeps what can be used and an unknown type is refilled.
TEST_F(MissionTest, EditedSlotValuesAreHeldAndAnUnknownTypeIsRefilled) {
    LocalSave::SetInt(SaveKeys::MissionTypeKey(1), static_cast<int>(MissionType::Earn));
    LocalSave::SetInt(SaveKeys::MissionReward(1), -50);
    LocalSave::SetString(SaveKeys::MissionTarget(1), "1e400");
    LocalSave::SetString(SaveKeys::MissionCur(1), "-7");
    LocalSave::SetInt(SaveKeys::MissionTypeKey(2), 7);
    LocalSave::SetString(SaveKeys::MissionTarget(2), "10");
    engine::LogCapture log;
    StartGame();
    EXPECT_EQ(Slot(1).MissionType(), MissionType::Earn);
    EXPECT_EQ(Slot(1).Reward(), 0);
    EXPECT_EQ(Slot(1).TargetValue(), LocalSave::MAX_MONEY);
    EXPECT_EQ(Slot(1).CurValue(), 0);
    EXPECT_TRUE(log.Contains("Stored MissionReward_1 = -50"));
    EXPECT_TRUE(log.Contains("Stored MissionType_2 = 7"));
    EXPECT_TRUE(IsEnumMember<MissionType>(static_cast<int>(Slot(2).MissionType())));
    EXPECT_NE(static_cast<int>(Slot(2).MissionType()), 7);
}

}  // namespace
