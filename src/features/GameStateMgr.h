#pragma once
// The coarse game state and the windows that belong to each state, the simulation flag,
// and the scene-switching utility.
#include <string>

#include "core/EnumNames.h"
#include "core/GameEnums.h"
#include "core/Singleton.h"

enum class GameState : int { None = 0, Loading = 1, Main = 2, Battle = 3, GameOver = 4 };
enum class BattleState : int { Wait = 0, Game = 1, Pause = 2, WaitRevive = 3, GameOver = 4 };

GAME_ENUM_TRAITS(GameState, std::pair{GameState::None, "None"}, std::pair{GameState::Loading, "Loading"},
                 std::pair{GameState::Main, "Main"}, std::pair{GameState::Battle, "Battle"},
                 std::pair{GameState::GameOver, "GameOver"})
GAME_ENUM_TRAITS(BattleState, std::pair{BattleState::Wait, "Wait"}, std::pair{BattleState::Game, "Game"},
                 std::pair{BattleState::Pause, "Pause"}, std::pair{BattleState::WaitRevive, "WaitRevive"},
                 std::pair{BattleState::GameOver, "GameOver"})

class GameStateMgr : public Singleton<GameStateMgr> {
public:
    GameState curState = GameState::None;

    void Init() {}
    void Clear() {}
    // Posts StateSwitched, on which the windows of every group close and those of the new
    // state open. Switching to the current state is reported as a mistake but still
    // performed.
    void SwitchState(GameState state);
    GameState PreState() const { return preState; }

private:
    friend class Singleton<GameStateMgr>;
    GameStateMgr() = default;
    GameState preState = GameState::None;
};

class BattleMgr : public Singleton<BattleMgr> {
public:
    BattleState state = BattleState::Wait;

    void Init() {}
    void Clear() {}
    void InitMsg() {}
    void ClearMsg() {}
    // Resumes the offline clock (which credits the time away) and starts the simulation.
    void StartBattle();

private:
    friend class Singleton<BattleMgr>;
    BattleMgr() = default;
};

// Switches scenes through the loading state. The game has a single scene and never
// calls it; it is kept for tools and future scenes.
class LoadSceneMgr : public Singleton<LoadSceneMgr> {
public:
    void Init() {}
    void Clear() {}
    void LoadScene(const std::string& sceneName, GameState nextState, bool syn);

private:
    friend class Singleton<LoadSceneMgr>;
    LoadSceneMgr() = default;
};
