#pragma once
// The start-up component: prepares the process, runs the start-up task (design tables,
// then every manager in a fixed order, then the views and the main state), drives the
// simulation every frame, and turns focus and quit into pause, resume and save.
#include "core/Singleton.h"

class Launch : public SingletonMonoBehavior<Launch> {
public:
    void Start() override;
    void Update() override;
    void OnApplicationFocus(bool focus) override;
    void OnApplicationQuit() override;

    // Whether the start-up task has initialised the managers.
    bool LogicReady() const { return logicReady_; }

protected:
    void OnAwake() override;

private:
    void InitLogic();
    void InitView();
    void UpdateView();
    void SaveData();

    bool logicReady_ = false;
};
