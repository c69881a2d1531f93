#pragma once
// The game's eighteen record tables. Start-up loads sixteen of them in the order below;
// the sign-in and task tables are never loaded and stay empty.
#include <type_traits>

#include "refdata/RefAchievement.h"
#include "refdata/RefBoost.h"
#include "refdata/RefCEO.h"
#include "refdata/RefCEOSkill.h"
#include "refdata/RefFloor.h"
#include "refdata/RefMap.h"
#include "refdata/RefMission.h"
#include "refdata/RefProduct.h"
#include "refdata/RefShop.h"
#include "refdata/RefSign.h"
#include "refdata/RefSpin.h"
#include "refdata/RefTask.h"
#include "refdata/RefTipGift.h"
#include "refdata/RefTipGuide.h"
#include "refdata/RefTipNews.h"
#include "refdata/RefUnits.h"
#include "refdata/RefUpgrade.h"
#include "refdata/RefWorld.h"

// Names a record class for the visitors below: f(RefTable<RefFloor>{}), then
// `typename decltype(tag)::type` is the class.
template <class T>
struct RefTable {
    using type = T;
};

// The sixteen loaded tables, in load order.
template <class F>
void ForEachLoadedRefTable(F&& f) {
    f(RefTable<RefFloor>{});
    f(RefTable<RefProduct>{});
    f(RefTable<RefUnits>{});
    f(RefTable<RefWorld>{});
    f(RefTable<RefMap>{});
    f(RefTable<RefCEO>{});
    f(RefTable<RefCEOSkill>{});
    f(RefTable<RefBoost>{});
    f(RefTable<RefShop>{});
    f(RefTable<RefMission>{});
    f(RefTable<RefSpin>{});
    f(RefTable<RefUpgrade>{});
    f(RefTable<RefAchievement>{});
    f(RefTable<RefTipGift>{});
    f(RefTable<RefTipGuide>{});
    f(RefTable<RefTipNews>{});
}

template <class F>
void ForEachRefTable(F&& f) {
    ForEachLoadedRefTable(f);
    f(RefTable<RefSign>{});
    f(RefTable<RefTask>{});
}

// Empties every record table (tests and the data check start from nothing).
inline void ClearAllRefTables() {
    ForEachRefTable([](auto tag) { decltype(tag)::type::cacheMap.Clear(); });
}
