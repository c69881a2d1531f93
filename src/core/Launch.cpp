/*
 * Prepares the process on awake, then starts a two-step task: the first step loads the tables, the
 * second initialises the managers once that load has ended. Each frame advances the clock, and the
 * factories and boosts too while the battle state is Game. Losing focus and quitting both tell
 * OfflineMgr of a pause and then send the save message.
 */
#include "core/Launch.h"

#include <clocale>
#include <locale>
#include <memory>

#include "core/CoDelegator.h"
#include "core/GameStateMgr.h"
#include "core/ObjectPool.h"
#include "core/Send.h"
#include "core/SoundMgr.h"
#include "core/TimeMgr.h"
#include "economy/CurrencyMgr.h"
#include "economy/FactoryMgr.h"
#include "economy/OfflineMgr.h"
#include "features/AchievementMgr.h"
#include "features/BoostMgr.h"
#include "features/CEOMgr.h"
#include "features/UpgradeMgr.h"
#include "engine/Log.h"
#include "engine/Platform.h"
#include "refdata/RefDataMgr.h"

void Launch::OnAwake() {
    engine::Log::Info(" Launch Awake Begin......");
    engine::Log::Info(" VantoFrameWork Version:0.1.5");
    engine::Log::Info(" Factory Version:1.1.0");
    // Numbers are read and written with a point and no locale-specific grouping.
    std::setlocale(LC_ALL, "C");
    std::locale::global(std::locale::classic());
    // Added only when the object lacks them, so components already placed there are kept and not
    // doubled.
    if (!gameObject()->GetComponent<CoDelegator>()) gameObject()->AddComponent<CoDelegator>();
    if (!gameObject()->GetComponent<SoundMgr>()) gameObject()->AddComponent<SoundMgr>();
    engine::Platform::SetScreenNeverSleep();
}

void Launch::Start() {
    // The start-up task: load the tables (a task of its own), then initialise.
    auto tables = std::make_shared<engine::TaskHandle>();
    CoDelegator::Coroutine(engine::Sequence({
                               [tables]() {
                                   RefDataMgr::Instance().InitBasic();
                                   GameStateMgr::Instance().SwitchState(GameState::Loading);
                                   *tables = CoDelegator::Coroutine(RefDataMgr::Instance().Init(), "RefDataMgr.Init");
                                   // Holds the sequence until the nested load task is over, so
                                   // InitLogic does not run while the tables are still loading.
                                   return engine::Wait::For(*tables);
                               },
                               [this]() {
                                   InitLogic();
                                   return engine::Wait::Finished();
                               },
                           }),
                           "InitClient");
}

void Launch::InitLogic() {
    // The order is a contract: currencies, progression and the offline clock are ready
    // before the factories are built, and the views come after the factories.
    ObjectPool::Instance().Init();
    BattleMgr::Instance().Init();
    CurrencyMgr::Instance().Init();
    CEOMgr::Instance().Init();
    UpgradeMgr::Instance().Init();
    AchievementMgr::Instance().Init();
    BoostMgr::Instance().Init();
    OfflineMgr::Instance().Init();
    FactoryMgr::Instance().Init();
    TimeMgr::Instance().Init();
    // Reads the factories' field at every call, so the clock gets the current income and not the
    // one at start-up.
    TimeMgr::Instance().totalIncomePerSecond = [] { return FactoryMgr::Instance().FactorysPerSecondIncome; };
    // Set before the switch to Main, so code run by that switch already finds LogicReady true.
    logicReady_ = true;
    InitView();
    GameStateMgr::Instance().SwitchState(GameState::Main);
}

void Launch::InitView() {}

void Launch::UpdateView() {}

void Launch::Update() {
    // Runs ahead of the state test, so it is still called in states where factories and boosts
    // stand still.
    TimeMgr::Instance().Update();
    if (BattleMgr::Instance().state != BattleState::Game) return;
    FactoryMgr::Instance().Update();
    BoostMgr::Instance().Update();
    UpdateView();
}

void Launch::OnApplicationFocus(bool focus) {
    // The flag is inverted: gaining focus passes false, and no save is sent then.
    OfflineMgr::Instance().OnPause(!focus);
    if (!focus) SaveData();
}

void Launch::OnApplicationQuit() {
    OfflineMgr::Instance().OnPause(true);
    SaveData();
}

void Launch::SaveData() { Send::Instance().SendMsg<SendType::SaveGame>(); }
