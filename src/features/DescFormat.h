#pragma once
// Fills the numbered placeholders ("{0}", "{1}") of a design or message text. The texts
// come from the design tables, so a text whose braces do not match its values is logged
// and shown as it stands rather than stopping the game.
#include <string>

#include <fmt/format.h>

#include "engine/base/Log.h"

template <class... Args>
std::string FormatDesc(const std::string& pattern, const Args&... args) {
    try {
        return fmt::vformat(pattern, fmt::make_format_args(args...));
    } catch (const fmt::format_error& e) {
        engine::Log::Error(fmt::format("{} Error:{}", pattern, e.what()));
        return pattern;
    }
}
