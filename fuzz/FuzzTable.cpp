// Design tables of any bytes: parsed, then read as shop records (numbers, enumerations,
// text), the way start-up reads every table.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/base/Log.h"
#include "refdata/D2TableMgr.h"
#include "refdata/RefShop.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static bool quiet = [] {
        engine::Log::SetStderrEnabled(false);
        return true;
    }();
    (void)quiet;
    std::string_view text(reinterpret_cast<const char*>(data), size);
    D2Table table = D2TableMgr::LoadTableByText("shop", text);
    RefShop::cacheMap.Clear();
    D2TableMgr::LoadByTable(RefShop::cacheMap, table);
    RefBase::ClearUnreadCells();
    return 0;
}
