#pragma once
// The save format in one table: every key the game stores (as the store writes it, with
// the per-floor, per-factory and per-item keys as patterns), what kind of value it holds,
// the range of values the game can use and the default an owner reads when it is missing.
// Readers hold what they read to these ranges, the state dump lists the stored values by
// it, and a progress code carries exactly the keys it names and is refused when a value
// falls outside them. It sits in core, below every owner that reads through it (the
// economy and the ads layer as well as the features); the store itself, in the engine,
// knows no game key.
//
// Patterns: "{id}" stands for a decimal number (a floor, factory, item or slot), and
// "{BoostType}", "{TaskType}" and "{MissionCounter}" for a member name of that
// enumeration (MissionCounter: the mission types whose progress is counted per factory).
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace SaveSchema {

enum class Type {
    Int,    // a 32-bit integer
    Bool,   // the integer 1 or 0
    Enum,   // an integer that must be a member of its enumeration
    Money,  // whole-number text
    Count,  // number text, exponent form allowed
    Long,   // 64-bit integer text
    Stamp,  // 64-bit integer text: a Unix time in seconds taken from the clock (never later than it)
    Date,   // date-time text
};

struct Entry {
    std::string pattern;
    Type type = Type::Int;
    double min = 0, max = 0;  // the usable range (of the number the text stands for)
    std::string defaultValue;  // as the owner reads a missing key
    std::string owner;
    bool (*isMember)(long long) = nullptr;  // Enum only
    // Whether the store holds it as text (every type but Int, Bool and Enum).
    bool IsText() const { return type != Type::Int && type != Type::Bool && type != Type::Enum; }
};

// The whole table, in the order of the save format's description.
const std::vector<Entry>& Table();
// The entry whose pattern the key matches, or null for a key the game never writes.
const Entry* Find(const std::string& key);

// A stored value: the store's own three kinds.
using Value = std::variant<int, float, std::string>;

// Whether a value is one the game can use under its key: of the kind the store holds it
// in, readable, and inside the entry's range; stamps no later than `latestSeconds`.
// On a refusal, why names the problem (without the key).
bool Fits(const Entry& entry, const Value& value, std::int64_t latestSeconds, std::string& why);

// The range of an integer key, for its reader: nothing for a key outside the table or not
// an integer.
std::optional<std::pair<int, int>> IntRange(const std::string& key);

}  // namespace SaveSchema
