#pragma once
// Values carried by analytics and social events. Services receive them as they are;
// the named-event channels write them as text (3 -> "3", 1.5 -> "1.5", true -> "True").
#include <cstdint>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

namespace services {

class EventValue {
public:
    EventValue(const char* text) : value_(std::string(text ? text : "")) {}
    EventValue(std::string text) : value_(std::move(text)) {}
    EventValue(bool flag) : value_(flag) {}
    template <class T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>, int> = 0>
    EventValue(T number) : value_(static_cast<std::int64_t>(number)) {}
    EventValue(double number) : value_(number) {}
    // A float keeps the digits it was written with (1.1f reads "1.1", not 1.10000002).
    EventValue(float number);

    std::string Text() const;
    nlohmann::json ToJson() const;
    friend bool operator==(const EventValue& a, const EventValue& b) { return a.value_ == b.value_; }

private:
    std::variant<std::string, std::int64_t, double, bool> value_;
};

// A parameter dictionary, in the order its entries were given.
using EventProperties = std::vector<std::pair<std::string, EventValue>>;
// The values of a colon-joined event name ("minutes" with {7} is "minutes:7").
using EventValues = std::vector<EventValue>;

nlohmann::json ToJson(const EventProperties& properties);

}  // namespace services
