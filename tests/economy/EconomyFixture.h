#pragma once
// A small hand-made design: world 100 with factories 1 and 2, world 101 with factory 3,
// ten floors each (GrindRate 1, except where a test sets it), speeds by level and no
// countdowns unless a test sets one.
#include "Fixtures.h"
#include "economy/CurrencyMgr.h"
#include "economy/FactoryMgr.h"
#include "refdata/RefFloor.h"
#include "refdata/RefProduct.h"
#include "refdata/RefWorld.h"

class EconomyTest : public GameTest {
public:
    EconomyTest() {
        RefFloor::cacheMap.Clear();
        RefProduct::cacheMap.Clear();
        RefWorld::cacheMap.Clear();
        for (int id = 1; id <= 30; ++id) {
            RefFloor f;
            f.FloorID = id;
            f.Factory = (id - 1) / 10 + 1;
            f.GrindRate = 1;
            f.UnlockTime = 0;
            f.FactoryType = FactoryType::Toilet;
            f.ProductID = 1000 + f.Factory;
            f.ProductType = ProductType::Egg;
            RefFloor::cacheMap.Set(id, f);
        }
        for (int lv = 1; lv <= 25; ++lv) {
            RefProduct p;
            p.Lv = lv;
            p.Speed = lv < 10 ? 0.5f : 1.0f;
            RefProduct::cacheMap.Set(lv, p);
        }
        AddWorld(100, 1, 1, 2);
        AddWorld(101, 2, 3, 3);
    }
    ~EconomyTest() override {
        RefFloor::cacheMap.Clear();
        RefProduct::cacheMap.Clear();
        RefWorld::cacheMap.Clear();
    }
    static void AddWorld(int index, int worldId, int start, int end) {
        RefWorld w;
        w.Index = index;
        w.WorldID = worldId;
        w.StartFactory = start;
        w.EndFactory = end;
        RefWorld::cacheMap.Set(index, w);
    }
    static void SetFloor(int id, int grindRate, float unlockMinutes) {
        RefFloor f = *RefFloor::cacheMap.Find(id);
        f.GrindRate = grindRate;
        f.UnlockTime = unlockMinutes;
        RefFloor::cacheMap.Set(id, f);
    }
    FactoryMgr& fm() { return FactoryMgr::Instance(); }
    CurrencyMgr& cash() { return CurrencyMgr::Instance(); }
    FloorInfo& Floor(int id) { return *fm().GetFacotryInfoFromID((id - 1) / 10 + 1)->GetFloorInfoFromID(id); }
    // The economy alone, without progression; fixtures that play with the progression
    // managers hand in theirs.
    void Start(const Bonuses& bonuses = Bonuses::None()) {
        cash().Init();
        fm().Init(bonuses);
    }
    void Frames(int n, float dt = 1.f / 60) {
        for (int i = 0; i < n; ++i) {
            engine::Time::BeginFrame(dt);
            fm().Update(engine::Time::DeltaTime());
        }
    }
};
