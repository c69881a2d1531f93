#pragma once
// The start-up component: prepares the process, runs the start-up task (design tables,
// then every manager in a fixed order, then ModelReady for the presentation to build its
// views, then the main state), drives the simulation every frame (ModelTicked after it,
// for the views), tells the presentation of a failed save (SaveProblem), and turns focus
// and quit into pause, resume and save.
#include <string>

#include "core/Singleton.h"

class Launch : public SingletonMonoBehavior<Launch> {
public:
    void Start() override;
    void Update() override;
    void OnApplicationFocus(bool focus) override;
    void OnApplicationQuit() override;

    // Whether the start-up task has initialised the managers.
    bool LogicReady() const { return logicReady_; }

    // Writes the values their owners keep in memory (coin piles, achievement progress,
    // boost stamps) into the store, so that the frame's commit holds them together with
    // everything else the frame changed. Runs before every commit once play has started.
    static void PersistProgress();
    // The managers of the model, in start-up order; each reads its stored values here.
    static void InitManagers();

protected:
    void OnAwake() override;

private:
    void InitLogic();
    void InitView();
    void UpdateView(float dt);
    void SaveData();
    void ShowSaveProblem();

    bool logicReady_ = false;
    // A failed save to tell the player about, noticed at the end of a frame.
    static inline std::string saveProblem_;
    static inline bool saveProblemPending_ = false;
};
