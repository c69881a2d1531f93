#pragma once
// Loads design tables into record dictionaries. A table's text is requested by name
// ("refdata/" + table name); the reply is parsed and converted, and the loading task
// ends once every requested table has been converted.
#include <memory>
#include <optional>
#include <string>

#include <fmt/format.h>

#include "core/LocalAssetMgr.h"
#include "core/Singleton.h"
#include "engine/base/Log.h"
#include "engine/time/Tasks.h"
#include "refdata/D2TableMgr.h"
#include "refdata/RefCache.h"

template <class T>
class BaseRefDataMgr : public Singleton<T> {
public:
    // Tables requested and not yet converted, over all tables of this manager.
    static inline int pendings = 0;

    // The task of loading one table into `_table`; it ends when no table is pending.
    // A missing table is logged by the asset loader and leaves the dictionary as it was
    // ("cnt:0" on a first load); the loading goes on.
    template <class TValue>
    engine::TaskStep Co_LoadGeneric(RefCache<TValue>& _table) {
        auto requested = std::make_shared<bool>(false);
        RefCache<TValue>* table = &_table;
        return [requested, table]() -> engine::Wait {
            if (!*requested) {
                *requested = true;
                Request(*table);
            }
            return pendings > 0 ? engine::Wait::NextFrame() : engine::Wait::Finished();
        };
    }

    // The same without a task (the game itself always loads through tasks).
    template <class TValue>
    void LoadGeneric(RefCache<TValue>& _table) {
        engine::Log::Info(fmt::format("LoadTable:<{0}> start ...", TValue::TableName()));
        Request(_table);
    }

private:
    template <class TValue>
    static void Request(RefCache<TValue>& table) {
        ++pendings;
        const std::string name = TValue::TableName();
        LocalAssetMgr::Instance().Load_RefData(name, [&table, name](const std::optional<std::string>& text) {
            D2Table parsed = D2TableMgr::LoadTable(name, text, D2TableMgr::FIELD_LINE, D2TableMgr::CONTENT_LINE);
            if (D2TableMgr::LoadByTable(table, parsed)) --pendings;
        });
    }
};
