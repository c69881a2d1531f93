#pragma once
// Loads every design table at start-up, one after another, each as a task of its own.
#include "refdata/BaseRefDataMgr.h"

class RefDataMgr : public BaseRefDataMgr<RefDataMgr> {
public:
    void InitBasic() {}
    // The loading task: "RefDataMgr Init Start!!!", the sixteen tables in order (see
    // RefTables.h), "RefDataMgr Init End!!!". Once the units table is in, the number
    // text uses its suffixes.
    engine::TaskStep Init();

private:
    friend class Singleton<RefDataMgr>;
    RefDataMgr() = default;
};
