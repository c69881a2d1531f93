/*
 * Gives progression tests empty tables, a fixed random seed and short helpers for the usual steps.
 * The tables are static and shared by all tests in the process, so they are emptied both before
 * and after each one. A test adds its rows first, then calls StartGame to initialise the managers,
 * and after that uses Build and Play to change floors and let simulated time pass.
 */
#pragma once
// The features fixture plus small hand-made tables for missions, achievements, the shop,
// the wheel and the tips (each test adds the rows it needs), and start-up in the game's
// order.
#include "FeaturesFixture.h"
#include "core/Random.h"
#include "features/AchievementMgr.h"
#include "features/MissionMgr.h"
#include "features/ShopMgr.h"
#include "features/SpinMgr.h"
#include "features/TipMgr.h"
#include "refdata/RefAchievement.h"
#include "refdata/RefMap.h"
#include "refdata/RefMission.h"
#include "refdata/RefShop.h"
#include "refdata/RefSpin.h"
#include "refdata/RefTipGift.h"
#include "refdata/RefTipGuide.h"
#include "refdata/RefTipNews.h"

class ProgressionTest : public FeaturesTest {
public:
    ProgressionTest() {
        ClearProgressionTables();
        // A fixed seed repeats the same draws in every run, for instance when missions are
        // generated.
        Random::Seed(7);
    }
    ~ProgressionTest() override { ClearProgressionTables(); }
    // Static and separate from the constructor so that a test can also empty the tables between
    // cases. Tables not listed here, such as RefTask and RefSign, must be cleared by the test that
    // fills them.
    static void ClearProgressionTables() {
        RefMission::cacheMap.Clear();
        RefAchievement::cacheMap.Clear();
        RefShop::cacheMap.Clear();
        RefSpin::cacheMap.Clear();
        RefTipGift::cacheMap.Clear();
        RefTipGuide::cacheMap.Clear();
        RefTipNews::cacheMap.Clear();
        RefMap::cacheMap.Clear();
    }
    static void AddMission(int id, MissionType type, int factory, int condition, int reward) {
        RefMission m;
        m.MissionId = id;
        m.MissionType = type;
        m.FactorId = factory;
        m.Condition = condition;
        // {0} is the factory in the first text but the condition in the second: factory 1 with
        // condition 4 reads "Build floor 4 in factory 1", while factory 0 with condition 3 reads
        // "Reach 3".
        m.Desc = factory != 0 ? "Build floor {1} in factory {0}" : "Reach {0}";
        m.RewardValue = reward;
        RefMission::cacheMap.Set(id, m);
    }
    static void AddAchievement(int index, int world, int product, int condition, float difficulty, float profit) {
        RefAchievement a;
        a.Index = index;
        a.WorldID = world;
        a.ProductID = product;
        a.Condition = condition;
        a.Difficulty = difficulty;
        a.Profit = profit;
        a.Desc = "Serve {0}";
        RefAchievement::cacheMap.Set(index, a);
    }
    // What `param` refers to depends on `unlock`; for UnLockType::Task it is the task's id.
    static void AddShop(int id, UnLockType unlock, ItemType type, int param, int value, const char* desc) {
        RefShop s;
        s.ItemId = id;
        s.UnLockType = unlock;
        s.ItemType = type;
        s.Param = param;
        s.Value = value;
        s.Desc = desc;
        RefShop::cacheMap.Set(id, s);
    }
    static void AddSpin(int index, RewardType type, int value, int weight) {
        RefSpin s;
        s.Index = index;
        s.RewardType = type;
        s.Value = value;
        s.Probability = weight;
        RefSpin::cacheMap.Set(index, s);
    }
    static void AddGift(int index, TipGiftType type) {
        RefTipGift g;
        g.Index = index;
        g.TipGiftType = type;
        g.Desc = "gift";
        RefTipGift::cacheMap.Set(index, g);
    }
    static void AddGuide(int index, TipGuideType type, float seconds) {
        RefTipGuide g;
        g.Index = index;
        g.TipGuideType = type;
        g.IconStr = "guide";
        g.Desc = "guide";
        g.Time = seconds;
        RefTipGuide::cacheMap.Set(index, g);
    }
    static void AddNews(int index) {
        RefTipNews n;
        n.Index = index;
        n.Title = "news " + std::to_string(index);
        RefTipNews::cacheMap.Set(index, n);
    }

    // InitLogic's order, for the managers these tests use.
    void StartGame() {
        cash().Init();
        MissionMgr::Instance().InitList();
        MissionMgr::Instance().InitMsg();
        CEOMgr::Instance().Init();
        UpgradeMgr::Instance().Init();
        AchievementMgr::Instance().Init();
        BoostMgr::Instance().Init();
        ShopMgr::Instance().Init();
        SpinMgr::Instance().Init();
        OfflineMgr::Instance().Init(FeatureBonuses::Game());
        fm().Init(FeatureBonuses::Game());
        TimeMgr::Instance().Init();
        // A callback rather than a number, so the income is read when asked for and floors built
        // after StartGame count.
        TimeMgr::Instance().totalIncomePerSecond = [] { return FactoryMgr::Instance().FactorysPerSecondIncome; };
        TipMgr::Instance().Init();
    }
    // The main loop's simulation steps.
    static void Play(float seconds, float dt = 0.25f) {
        // Runs whole frames only: Play(120) makes 480 steps of 0.25 s, while Play(1, 0.3f) makes 4
        // steps and so covers 1.2 s. `dt` must be positive or the loop never ends.
        for (float t = 0; t < seconds; t += dt) {
            // Has to come first, as the updates below read their delta from this frame.
            engine::Time::BeginFrame(dt);
            TimeMgr::Instance().Update(engine::Time::DeltaTime());
            FactoryMgr::Instance().Update(engine::Time::DeltaTime());
            BoostMgr::Instance().Update(engine::Time::DeltaTime());
            TipMgr::Instance().Update(engine::Time::DeltaTime());
        }
    }
    // Builds floor `id` (its level 0 → 1) the way the player does, with the cash for it.
    void Build(int id) {
        // Adds the price to the gold already held, unlike setting it outright, so the unlock can
        // be paid without using up the test's own cash.
        cash().SetGold(cash().Gold() + Floor(id).GetUnlockCost());
        // A failed assertion leaves only this helper; the calling test carries on, and the printed
        // id tells which floor was refused.
        ASSERT_TRUE(Floor(id).TryUnlock(true, false)) << id;
    }
    MissionMgr& missions() { return MissionMgr::Instance(); }
    // The result is dereferenced directly, so the index must name an existing slot; call it after
    // StartGame.
    MissionInfo& Slot(int i) { return *MissionMgr::Instance().GetMissionInfo(i); }
};
