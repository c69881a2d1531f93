/*
 * Answers what animation and sounds a window has by using its enum value as an index into a
 * constant table. The rows must therefore stay in the order of the enum values.
 */
#include "ui/WindowAnims.h"

#include <array>
#include <cstddef>

#include "core/GameSounds.h"

namespace {

// Indexed by OpenAnimType.
constexpr std::array<WindowAnim, 6> kAnims = {{
    /* None          */ {},
    /* Position      */ {.move = true},
    /* Scale         */ {.scale = true},
    /* Alpha         */ {.fade = true},
    /* ScaleAndAlpha */ {.scale = true, .fade = true},
    /* Custom        */ {.missing = true},
}};

// Indexed by WindowType.
const std::array<WindowSounds, 4> kSounds = {{
    /* Normal */ {},
    /* Modal  */ {GameSounds::WINDOW_OPEN, GameSounds::WINDOW_CLOSE},
    /* Tips   */ {},
    /* System */ {},
}};

// A value past the table, such as 9 among six animations, yields a default row. A negative one
// turns huge when cast to size_t and ends the same way.
template <class Table, class Enum>
const typename Table::value_type& Row(const Table& table, Enum value) {
    static const typename Table::value_type none{};
    auto i = static_cast<std::size_t>(value);
    return i < table.size() ? table[i] : none;
}

}  // namespace

const WindowAnim& AnimOf(OpenAnimType type) { return Row(kAnims, type); }

const WindowSounds& SoundsOf(WindowType type) { return Row(kSounds, type); }
