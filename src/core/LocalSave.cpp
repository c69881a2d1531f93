/*
 * Reads and writes stored preferences through engine::Prefs() and converts numbers to and from the
 * text they are stored as. The class keeps no state of its own: plain getters fall back to the
 * caller's default, and the bounded getters build on them, pull a stray value to a usable one, log
 * it and return it without writing it back. SaveSchema supplies the default and range for
 * GetSchemaInt, and in turn uses the SaveCodec functions here to check integer text.
 */
#include "core/LocalSave.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>

#include "core/DecimalText.h"
#include "core/NumberText.h"
#include "core/SaveSchema.h"
#include "core/Util.h"
#include "engine/base/Log.h"
#include "engine/store/PrefStore.h"

#include <fmt/format.h>

using engine::Prefs;

void LocalSave::DeleteAll() { Prefs().DeleteAll(); }

float LocalSave::GetFloat(const std::string& key, float defaultValue) {
    return Prefs().GetFloat(key).value_or(defaultValue);
}

int LocalSave::GetInt(const std::string& key, int defaultValue) { return Prefs().GetInt(key).value_or(defaultValue); }

std::string LocalSave::GetString(const std::string& key, const std::string& defaultValue) {
    return Prefs().GetString(key).value_or(defaultValue);
}

// Exactly 1 is true; a stored 2 or -1 reads as false even when the default is true.
bool LocalSave::GetBool(const std::string& key, bool defaultValue) { return GetInt(key, defaultValue ? 1 : 0) == 1; }

bool LocalSave::HasKey(const std::string& key) { return Prefs().HasKey(key); }

// A missing key takes the same path, so a default outside the range is held and logged as well.
// With a range of 1..3, a stored 7 gives 3 and a stored 0 gives 1.
int LocalSave::GetIntIn(const std::string& key, int defaultValue, int min, int max) {
    int v = GetInt(key, defaultValue);
    if (v >= min && v <= max) return v;
    int held = v < min ? min : max;
    engine::Log::Warning(fmt::format("Stored {} = {} is outside {}..{}; using {}", key, v, min, max, held));
    return held;
}

int LocalSave::GetSchemaInt(const std::string& key) {
    const SaveSchema::Entry* entry = SaveSchema::Find(key);
    // A key with no schema entry, or with a text one, has no integer range to apply, so it is read
    // plainly with 0 as the default.
    if (!entry || entry->IsText()) return GetInt(key, 0);
    int def = static_cast<int>(SaveCodec::ParseLong(entry->defaultValue));
    return GetIntIn(key, def, static_cast<int>(entry->min), static_cast<int>(entry->max));
}

double LocalSave::GetMoney(const std::string& key) {
    double v = 0;
    std::string text = GetString(key, "0");
    if (!ParseEnUsNumberOrInfinity(text, v)) Util::TryDoubleParse(text, v);
    if (std::isfinite(v) && v >= 0 && v <= MAX_MONEY) return v;
    // NaN needs its own test, since it fails every comparison and would otherwise end as
    // MAX_MONEY. "-5" gives 0, while "1e400" arrives as infinity and gives MAX_MONEY.
    double held = std::isnan(v) || v < 0 ? 0 : MAX_MONEY;
    engine::Log::Warning(fmt::format("Stored {} = {} is not an amount the game can hold; using {}", key, v, held));
    return held;
}

void LocalSave::WarnNotAMember(const std::string& key, int value, const char* typeName, int held) {
    engine::Log::Warning(fmt::format("Stored {} = {} is not a {}; using {}", key, value, typeName, held));
}

std::int64_t LocalSave::GetStamp(const std::string& key, std::int64_t latest) {
    std::string text = GetString(key, "0");
    std::int64_t v = 0;
    if (!SaveCodec::ParseLongSaturating(text, v)) return 0;
    if (v >= 0 && v <= latest) return v;
    std::int64_t held = v < 0 ? 0 : latest;
    // The log shows the stored text, because v may already have been cut to a 64-bit bound.
    engine::Log::Warning(fmt::format("Stored {} = {} is outside 0..{}; using {}", key, text, latest, held));
    return held;
}

void LocalSave::SetFloat(const std::string& key, float value) { Prefs().SetFloat(key, value); }
void LocalSave::SetInt(const std::string& key, int value) { Prefs().SetInt(key, value); }
void LocalSave::SetString(const std::string& key, const std::string& value) { Prefs().SetString(key, value); }
void LocalSave::SetBool(const std::string& key, bool value) { Prefs().SetInt(key, value ? 1 : 0); }
void LocalSave::SetStringWithWrites(const std::string& key, const std::string& value) {
    Prefs().SetStringWithWrites(key, value);
}
bool LocalSave::IsRiding(const std::string& key) { return Prefs().Riding(key); }

namespace SaveCodec {

std::string MoneyText(double value) {
    // Nothing unreadable is ever written: a value that is not a number is stored as 0.
    if (!std::isfinite(value)) return "0";
    // Piles are whole numbers, and below 10^15 one has no digit beyond the fifteenth to
    // round: its decimal digits are the text, without the general formatting.
    if (value >= 0 && value < 1e15 && value == std::floor(value))
        return std::to_string(static_cast<long long>(value));
    // Fractions, negative values and values from 10^15 up get here.
    return FixedText(value, 0);
}

std::string CountText(double value) { return GeneralText(value); }

double ParseNumber(const std::string& text) {
    double v = 0;
    Util::TryDoubleParse(text, v);
    return v;
}

std::string LongText(std::int64_t value) { return std::to_string(value); }

namespace {
// The whole text (white space aside) as an integer; beyond 64 bits it is the nearest bound.
bool ParseWholeLong(const std::string& text, std::int64_t& out, bool& outOfRange) {
    std::size_t b = text.find_first_not_of(" \t\r\n");
    std::size_t e = text.find_last_not_of(" \t\r\n");
    if (b == std::string::npos) return false;
    std::string t = text.substr(b, e - b + 1);
    // strtoll sets errno on overflow but does not clear it on success, so an old ERANGE would make
    // a good number look out of range.
    errno = 0;
    char* end = nullptr;
    long long v = std::strtoll(t.c_str(), &end, 10);
    // Anything left after the digits refuses the whole text, so "12 3" and "12.5" fail, with out
    // still unwritten.
    if (end == t.c_str() || *end != '\0' || (errno != 0 && errno != ERANGE)) return false;
    outOfRange = errno == ERANGE;
    out = v;
    return true;
}
}  // namespace

std::int64_t ParseLong(const std::string& text) {
    std::int64_t v = 0;
    bool outOfRange = false;
    // Twenty nines give 0 here, but 9223372036854775807 from ParseLongSaturating.
    return ParseWholeLong(text, v, outOfRange) && !outOfRange ? v : 0;
}

bool ParseLongSaturating(const std::string& text, std::int64_t& out) {
    bool outOfRange = false;
    return ParseWholeLong(text, out, outOfRange);
}

}  // namespace SaveCodec
