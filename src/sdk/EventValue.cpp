/*
 * Holds one event value as text, integer, double or flag and visits the variant to write it as
 * plain text or JSON.
 */
#include "sdk/EventValue.h"

#include <cstdlib>

#include <fmt/format.h>

#include "core/DecimalText.h"

namespace services {

// fmt prints the shortest text that reads back as the same float; parsing that as a double avoids
// the stray digits of a direct widening.
EventValue::EventValue(float number) : value_(std::strtod(fmt::format("{}", number).c_str(), nullptr)) {}

std::string EventValue::Text() const {
    struct {
        std::string operator()(const std::string& s) const { return s; }
        std::string operator()(std::int64_t n) const { return std::to_string(n); }
        std::string operator()(double d) const { return GeneralText(d); }
        std::string operator()(bool b) const { return b ? "True" : "False"; }
    } text;
    return std::visit(text, value_);
}

nlohmann::json EventValue::ToJson() const {
    return std::visit([](const auto& v) { return nlohmann::json(v); }, value_);
}

nlohmann::json ToJson(const EventProperties& properties) {
    // Starting from an object makes an empty list give {} rather than null; a repeated key keeps
    // its last value.
    nlohmann::json j = nlohmann::json::object();
    for (const auto& [key, value] : properties) j[key] = value.ToJson();
    return j;
}

}  // namespace services
