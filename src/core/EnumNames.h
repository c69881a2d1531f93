#pragma once
// Member names of the game's enumerations. Stored keys and design tables use the names
// ("BoostTotalTime_Boost_x2", "ReachFloor_3"), so every enumeration that appears in a
// key or a table lists its members here.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

template <class E>
struct EnumTraits;  // specialised with: static constexpr std::array members{pair<E, const char*>...}

template <class E>
std::string EnumName(E value) {
    for (auto& [v, name] : EnumTraits<E>::members)
        if (v == value) return name;
    return std::to_string(static_cast<long long>(value));
}

template <class E>
std::optional<E> EnumFromName(std::string_view text, bool ignoreCase = true) {
    auto eq = [ignoreCase](std::string_view a, std::string_view b) {
        if (a.size() != b.size()) return false;
        for (std::size_t i = 0; i < a.size(); ++i) {
            char x = a[i], y = b[i];
            if (ignoreCase) {
                if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
                if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
            }
            if (x != y) return false;
        }
        return true;
    };
    for (auto& [v, name] : EnumTraits<E>::members)
        if (eq(text, name)) return v;
    return std::nullopt;
}

// Whether an integer (a stored one, say) is the value of a member.
template <class E>
bool IsEnumMember(long long value) {
    for (auto& [v, name] : EnumTraits<E>::members)
        if (static_cast<long long>(v) == value) return true;
    return false;
}

template <class E>
constexpr const char* EnumTypeName() {
    return EnumTraits<E>::typeName;
}
