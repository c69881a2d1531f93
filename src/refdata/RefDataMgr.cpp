#include "refdata/RefDataMgr.h"

#include "engine/Log.h"

engine::TaskStep RefDataMgr::Init() {
    return []() -> engine::Wait {
        engine::Log::Info("RefDataMgr Init Start!!!");
        engine::Log::Info("RefDataMgr Init End!!!");
        return engine::Wait::Finished();
    };
}
