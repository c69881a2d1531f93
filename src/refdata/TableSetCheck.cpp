#include "refdata/TableSetCheck.h"

#include "core/LocalAssetMgr.h"
#include "refdata/D2TableMgr.h"
#include "refdata/RefFloor.h"
#include "refdata/RefMap.h"
#include "refdata/RefWorld.h"

namespace {

// Records of one table, converted as start-up converts them (a row without its key
// column, for one, does not count).
template <class T>
std::size_t RecordCount() {
    const std::string name = T::TableName();
    RefCache<T> records;
    LocalAssetMgr::Instance().Load_RefData(name, [&records, &name](const std::optional<std::string>& text) {
        D2TableMgr::LoadByTable(records, D2TableMgr::LoadTable(name, text));
    });
    return records.size();
}

}  // namespace

std::optional<std::string> WhyTableSetUnusable() {
    const std::string& dir = LocalAssetMgr::basic_refdata;
    if (RecordCount<RefFloor>() == 0) return dir + RefFloor::TableName() + " holds no floors";
    if (RecordCount<RefWorld>() == 0) return dir + RefWorld::TableName() + " holds no worlds";
    if (RecordCount<RefMap>() == 0) return dir + RefMap::TableName() + " holds no factories";
    return std::nullopt;
}
