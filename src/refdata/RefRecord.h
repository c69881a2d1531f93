#pragma once
// What every record class shares: its table (`cacheMap`), the lookup by key and the name
// of its table file. A record class T derives from RefRecord<T> and names itself with
//     static constexpr const char* kClassName = "RefFloor";
// which also gives its table: the name without "Ref", in lower case ("floor").
#include <string>
#include <string_view>

#include "engine/base/Log.h"
#include "refdata/RefBase.h"
#include "refdata/RefCache.h"

// "RefCEOSkill" -> "ceoskill".
std::string RefTableName(std::string_view className);

template <class T>
class RefRecord : public RefBase {
public:
    // Every record of the table by key, in table order; filled at start-up, read-only after.
    static inline RefCache<T> cacheMap;

    // The record of a key, or nothing (reported as "error RefFloor key:42").
    static const T* GetRef(int key) {
        if (const T* record = cacheMap.Find(key)) return record;
        engine::Log::Error("error " + std::string(T::kClassName) + " key:" + std::to_string(key));
        return nullptr;
    }
    static std::string TableName() { return RefTableName(T::kClassName); }

protected:
    const char* RefName() const override { return T::kClassName; }
};
