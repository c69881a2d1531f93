/*
 * Builds the start-up task that loads the design tables in sequence. Init first lists a name and a
 * start function per table, then returns a step that launches one load per call and waits on it
 * until the list is used up.
 */
#include "refdata/RefDataMgr.h"

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/CoDelegator.h"
#include "core/ToolMgr.h"
#include "engine/base/Log.h"
#include "refdata/RefTables.h"

namespace {

struct TableTask {
    std::string name;
    std::function<engine::TaskStep()> start;
};

// Runs `step` and, when it has ended, `then`.
engine::TaskStep Then(engine::TaskStep step, std::function<void()> then) {
    return [step = std::move(step), then = std::move(then)]() -> engine::Wait {
        engine::Wait w = step();
        if (w.kind == engine::Wait::Kind::Done) then();
        return w;
    };
}

}  // namespace

engine::TaskStep RefDataMgr::Init() {
    auto tables = std::make_shared<std::vector<TableTask>>();
    ForEachLoadedRefTable([this, &tables](auto tag) {
        using T = typename decltype(tag)::type;
        tables->push_back({T::TableName(), [this]() {
                               engine::TaskStep load = Co_LoadGeneric(T::cacheMap);
                               // The suffixes come from the filled units table, so they are handed
                               // over only after its load reports Done.
                               if constexpr (std::is_same_v<T, RefUnits>)
                                   return Then(std::move(load),
                                               [] { ToolMgr::Instance().SetUnits(RefUnits::Suffixes()); });
                               else
                                   return load;
                           }});
    });

    // Held by shared pointer so copies of the returned step advance one position.
    auto next = std::make_shared<std::size_t>(0);
    return [tables, next]() -> engine::Wait {
        if (*next == 0) engine::Log::Info("RefDataMgr Init Start!!!");
        if (*next < tables->size()) {
            // The position moves on before the wait, so the next call takes the following table;
            // with sixteen tables, the seventeenth call finishes.
            const TableTask& table = (*tables)[(*next)++];
            return engine::Wait::For(CoDelegator::Coroutine(table.start(), "LoadTable:" + table.name));
        }
        engine::Log::Info("RefDataMgr Init End!!!");
        return engine::Wait::Finished();
    };
}
