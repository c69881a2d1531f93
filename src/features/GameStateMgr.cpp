#include "features/GameStateMgr.h"

#include "core/CoDelegator.h"
#include "core/GameSounds.h"
#include "core/Send.h"
#include "economy/OfflineMgr.h"
#include "engine/base/Log.h"

void GameStateMgr::SwitchState(GameState state) {
    if (state == curState) engine::Log::Error("The Same State, Please Check Code");
    preState = curState;
    curState = state;
    // The presentation puts up the state's windows in place of every group's.
    Send::Instance().SendMsg<SendType::StateSwitched>({state});
    switch (state) {
        case GameState::None:
        case GameState::Loading: break;
        case GameState::Main:
            if (SoundMgr::Exists()) SoundMgr::Instance().PlayMusic(GameSounds::MUSIC_MAIN);
            BattleMgr::Instance().StartBattle();
            break;
        // The game has no battle and no game over: these states show no window of their own.
        case GameState::Battle:
        case GameState::GameOver: break;
        default: engine::Log::Error("Undefined:" + EnumName(state)); break;
    }
}

void BattleMgr::StartBattle() {
    OfflineMgr::Instance().OnPause(false);
    state = BattleState::Game;
}

void LoadSceneMgr::LoadScene(const std::string& sceneName, GameState nextState, bool syn) {
    GameStateMgr::Instance().SwitchState(GameState::Loading);
    engine::Log::Warning("Load_Scene : " + sceneName);
    // There is only one scene, so loading completes at once; the asynchronous path still
    // takes its frame so callers see the same order of events.
    if (syn) {
        GameStateMgr::Instance().SwitchState(nextState);
        return;
    }
    CoDelegator::Coroutine([nextState]() -> engine::Wait {
        GameStateMgr::Instance().SwitchState(nextState);
        return engine::Wait::Finished();
    });
}
