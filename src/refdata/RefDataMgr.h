#pragma once
// Loads every design table at start-up, one after another, each as a task of its own.
#include "core/Singleton.h"
#include "engine/Tasks.h"

class RefDataMgr : public Singleton<RefDataMgr> {
public:
    void InitBasic() {}
    // The loading task: "RefDataMgr Init Start!!!", each table in order, "RefDataMgr Init End!!!".
    engine::TaskStep Init();

private:
    friend class Singleton<RefDataMgr>;
    RefDataMgr() = default;
};
