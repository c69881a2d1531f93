#include "features/Launch.h"

#include <clocale>
#include <locale>
#include <memory>

#include "core/CoDelegator.h"
#include "core/GameVersion.h"
#include "core/ObjectPool.h"
#include "core/Send.h"
#include "core/SoundMgr.h"
#include "core/TimeMgr.h"
#include "economy/CurrencyMgr.h"
#include "economy/FactoryMgr.h"
#include "economy/OfflineMgr.h"
#include "engine/base/Log.h"
#include "engine/platform/Platform.h"
#include "engine/store/PrefStore.h"
#include "engine/time/Time.h"
#include "features/AchievementMgr.h"
#include "features/BoostMgr.h"
#include "features/CEOMgr.h"
#include "features/FeatureBonuses.h"
#include "features/GameStateMgr.h"
#include "features/GradeMgr.h"
#include "features/MissionMgr.h"
#include "features/RateMgr.h"
#include "features/SaveBackups.h"
#include "features/SettingsMgr.h"
#include "features/ShopMgr.h"
#include "features/SpinMgr.h"
#include "features/TipMgr.h"
#include "features/UpgradeMgr.h"
#include "refdata/RefDataMgr.h"

void Launch::OnAwake() {
    engine::Log::Info(" Launch Awake Begin......");
    engine::Log::Info(" VantoFrameWork Version:0.1.5");
    engine::Log::Info(std::string(" Factory Version:") + GAME_VERSION);
    // Numbers are read and written with a point and no locale-specific grouping.
    std::setlocale(LC_ALL, "C");
    std::locale::global(std::locale::classic());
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
                                   return engine::Wait::For(*tables);
                               },
                               [this]() {
                                   InitLogic();
                                   return engine::Wait::Finished();
                               },
                           }),
                           "InitClient");
}

void Launch::InitManagers() {
    // The order is a contract: currencies, progression and the offline clock are ready
    // before the factories are built, and the views come after the factories.
    SettingsMgr::Instance().Init();
    BattleMgr::Instance().Init();
    GradeMgr::Instance().Init();
    CurrencyMgr::Instance().Init();
    MissionMgr::Instance().InitList();
    MissionMgr::Instance().InitMsg();
    CEOMgr::Instance().Init();
    UpgradeMgr::Instance().Init();
    AchievementMgr::Instance().Init();
    BoostMgr::Instance().Init();
    ShopMgr::Instance().Init();
    SpinMgr::Instance().Init();
    OfflineMgr::Instance().Init(FeatureBonuses::Game());
    FactoryMgr::Instance().Init(FeatureBonuses::Game());
    RateMgr::Instance().Init();
    TimeMgr::Instance().Init();
    TimeMgr::Instance().totalIncomePerSecond = [] { return FactoryMgr::Instance().FactorysPerSecondIncome; };
    TipMgr::Instance().Init();
}

void Launch::InitLogic() {
    ObjectPool::Instance().Init();
    InitManagers();
    logicReady_ = true;
    engine::Prefs().SetBeforeCommit(&Launch::PersistProgress);
    // Told at the end of a frame; the tip opens in the next frame's tick.
    engine::Prefs().SetCommitListener([](const std::string& error) {
        saveProblem_ = error;
        saveProblemPending_ = !error.empty();
    });
    InitView();
    GameStateMgr::Instance().SwitchState(GameState::Main);
    // A store restored from a backup at start is told once the main screen is up.
    if (auto notice = SaveBackups::TakeNotice()) Send::Instance().SendMsg<SendType::SaveNotice>({*notice});
}

// The views are the presentation's: it builds them once the model is ready and moves
// them after each of the model's frames.
void Launch::InitView() { Send::Instance().SendMsg<SendType::ModelReady>(); }

void Launch::UpdateView(float dt) { Send::Instance().SendMsg<SendType::ModelTicked>({dt}); }

void Launch::PersistProgress() {
    if (BattleMgr::Instance().state != BattleState::Game) return;
    FactoryMgr::Instance().OnSaveGame({});
    AchievementMgr::Instance().OnSaveGame({});
    // While paused, the boosts' stamps and the offline date stay at the moment of leaving:
    // coming back counts the time away, and what the boosts had left, from there.
    if (OfflineMgr::Instance().IsPaused()) return;
    BoostMgr::Instance().OnSaveGame({});
    OfflineMgr::Instance().KeepAlive();
}

void Launch::ShowSaveProblem() {
    saveProblemPending_ = false;
    // The store keeps the unsaved values and tries again every frame; the presentation
    // tells the player.
    Send::Instance().SendMsg<SendType::SaveProblem>({saveProblem_});
}

void Launch::Update() {
    if (saveProblemPending_) ShowSaveProblem();
    // The model runs on the frame's scaled seconds, read here once for all of it.
    const float dt = engine::Time::DeltaTime();
    TimeMgr::Instance().Update(dt);
    if (BattleMgr::Instance().state != BattleState::Game) return;
    FactoryMgr::Instance().Update(dt);
    BoostMgr::Instance().Update(dt);
    TipMgr::Instance().Update(dt);
    UpdateView(dt);
}

void Launch::OnApplicationFocus(bool focus) {
    OfflineMgr::Instance().OnPause(!focus);
    if (!focus) SaveData();
}

void Launch::OnApplicationQuit() {
    OfflineMgr::Instance().OnPause(true);
    SaveData();
}

void Launch::SaveData() { Send::Instance().SendMsg<SendType::SaveGame>(); }
