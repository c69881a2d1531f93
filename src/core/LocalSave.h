#pragma once
// The game's access to the persistent preference store: typed reads with defaults and
// writes that go straight to the store. A key holds one kind of value; reading it as
// another kind yields the default. Bools are the integers 1 and 0; 64-bit integers,
// money and counts are stored as text (see the encodings below).
#include <cstdint>
#include <string>
#include <type_traits>

#include "core/EnumNames.h"

class LocalSave {
public:
    static void DeleteAll();
    static float GetFloat(const std::string& key, float defaultValue);
    static int GetInt(const std::string& key, int defaultValue);
    static std::string GetString(const std::string& key, const std::string& defaultValue);
    static bool GetBool(const std::string& key, bool defaultValue);
    static bool HasKey(const std::string& key);
    // GetInt held to what its owner can use: a stored value outside [min, max] (an edited
    // or foreign save) is logged and taken as the nearest bound.
    static int GetIntIn(const std::string& key, int defaultValue, int min, int max);
    // GetIntIn with the default and the usable range the save schema gives the key.
    static int GetSchemaInt(const std::string& key);
    // Money read back for a balance or a pile: unreadable, negative or beyond
    // MAX_MONEY reads as the nearest usable value (0 for unreadable), with a log line.
    // A number too large for a double ("1e400") is taken as MAX_MONEY, not as unreadable.
    static double GetMoney(const std::string& key);
    static constexpr double MAX_MONEY = 1e300;
    // A Unix time stamp in seconds (decimal text, 0 = none) held to [0, latest]: every stamp
    // is taken from the clock, so one after `latest` (the present, or the furthest the game
    // could have set) is an edit, and so is a negative one. Held values are logged; text
    // that is no integer reads as 0, and an integer beyond 64 bits as the nearest bound.
    static std::int64_t GetStamp(const std::string& key, std::int64_t latest);
    static void SetFloat(const std::string& key, float value);
    static void SetInt(const std::string& key, int value);
    static void SetString(const std::string& key, const std::string& value);
    static void SetBool(const std::string& key, bool value);
    // A stamp that only says the game was still running then: it goes to disk with the
    // next write of anything else, so that a second passing costs no write of its own
    // (a killed game may leave the one before). A later SetString of the key writes it.
    static void SetStringWithWrites(const std::string& key, const std::string& value);
    // Whether such a stamp is still waiting for a write.
    static bool IsRiding(const std::string& key);

    // Keys given as an enumeration value use its member name (TaskType::BestScore reads
    // the key "BestScore").
    template <class E, class = std::enable_if_t<std::is_enum_v<E>>>
    static int GetInt(E key, int defaultValue) {
        return GetInt(EnumName(key), defaultValue);
    }
    template <class E, class = std::enable_if_t<std::is_enum_v<E>>>
    static void SetInt(E key, int value) {
        SetInt(EnumName(key), value);
    }

    // An enumeration stored as its integer value: a number that is no member (an edited
    // save) is logged and read as the default.
    template <class E, class = std::enable_if_t<std::is_enum_v<E>>>
    static E GetEnum(const std::string& key, E defaultValue) {
        int v = GetInt(key, static_cast<int>(defaultValue));
        if (IsEnumMember<E>(v)) return static_cast<E>(v);
        WarnNotAMember(key, v, EnumTypeName<E>(), static_cast<int>(defaultValue));
        return defaultValue;
    }

private:
    static void WarnNotAMember(const std::string& key, int value, const char* typeName, int held);
};

// Value encodings shared by the owners of stored values.
namespace SaveCodec {
// Money: whole-number text, the value taken to 15 significant digits and rounded half
// away from zero (12.5 -> "13"); no group separators, no exponent.
std::string MoneyText(double value);
// Count: the general format with up to 15 significant digits ("1.5E+20" when large).
std::string CountText(double value);
// Reads money or count text; unreadable text yields 0 and a log line.
double ParseNumber(const std::string& text);
// 64-bit integers as decimal text.
std::string LongText(std::int64_t value);
// The whole text (surrounding white space aside) must be an integer; anything else,
// including a value out of range, reads as 0.
std::int64_t ParseLong(const std::string& text);
// The same parse, but an integer beyond 64 bits is taken as the nearest 64-bit value.
// False (out untouched) when the text is no integer.
bool ParseLongSaturating(const std::string& text, std::int64_t& out);
}  // namespace SaveCodec
