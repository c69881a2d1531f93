#include "refdata/TableSetCheck.h"

#include <fmt/format.h>

#include "core/LocalAssetMgr.h"
#include "refdata/D2TableMgr.h"
#include "refdata/RefFloor.h"
#include "refdata/RefMap.h"
#include "refdata/RefWorld.h"

namespace {

// The records of one table, converted as start-up converts them (a row without its key
// column, for one, does not count).
template <class T>
RefCache<T> Records() {
    const std::string name = T::TableName();
    RefCache<T> records;
    LocalAssetMgr::Instance().Load_RefData(name, [&records, &name](const std::optional<std::string>& text) {
        D2TableMgr::LoadByTable(records, D2TableMgr::LoadTable(name, text));
    });
    return records;
}

}  // namespace

std::optional<std::string> WhyTableSetUnusable() {
    const std::string& dir = LocalAssetMgr::basic_refdata;
    RefCache<RefFloor> floors = Records<RefFloor>();
    if (floors.empty()) return dir + RefFloor::TableName() + " holds no floors";
    RefCache<RefWorld> worlds = Records<RefWorld>();
    if (worlds.empty()) return dir + RefWorld::TableName() + " holds no worlds";
    if (Records<RefMap>().empty()) return dir + RefMap::TableName() + " holds no factories";
    // A new game opens the first world at its first factory.
    const RefWorld& first = worlds.begin()->second;
    bool built = false;
    for (const auto& [key, floor] : floors) built = built || floor.Factory == first.StartFactory;
    if (!built)
        return fmt::format("{0}{1} starts world {2} at factory {3}, which has no floors in {0}{4}", dir,
                           RefWorld::TableName(), first.Index, first.StartFactory, RefFloor::TableName());
    return std::nullopt;
}
