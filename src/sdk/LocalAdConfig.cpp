/*
 * Parses the text that overrides the local ad settings: a bare on or off, or a comma-separated
 * list of items. Numeric values go through ReadNumber, and results gather in a copy that replaces
 * the caller's settings only after the whole list has been accepted.
 */
#include "sdk/LocalAdConfig.h"

#include <cmath>
#include <cstdlib>
#include <string_view>

namespace services {
namespace {

bool ReadNumber(std::string_view key, const std::string& text, double max, double& out, std::string& error) {
    char* end = nullptr;
    double v = std::strtod(text.c_str(), &end);
    // strtod stops at the first character it cannot use, so "2s" fails the end check; isfinite
    // turns away "inf" and "nan", which strtod accepts.
    if (text.empty() || end != text.c_str() + text.size() || !std::isfinite(v) || v < 0 || v > max) {
        // The limit also picks the wording: a max of 1 means a chance, anything else means
        // seconds.
        error = std::string(key) + (max == 1 ? " must be a number from 0 to 1" : " must be a number of seconds, 0 or more") +
                ", not '" + text + "'";
        return false;
    }
    out = v;
    return true;
}

}  // namespace

bool ApplyLocalAdOverrides(const std::string& text, LocalAdConfig& config, std::string& error) {
    if (text == "off" || text == "on") {
        config.enabled = text == "on";
        return true;
    }
    LocalAdConfig next = config;
    // Giving a list of settings switches the network on, even if config had it off.
    next.enabled = true;
    std::size_t pos = 0;
    // The <= lets empty text or a trailing comma yield an empty item, which is refused for lacking
    // '='. After the last item pos becomes size + 1 and ends the loop.
    while (pos <= text.size()) {
        std::size_t comma = text.find(',', pos);
        std::string item = text.substr(pos, comma == std::string::npos ? std::string::npos : comma - pos);
        pos = comma == std::string::npos ? text.size() + 1 : comma + 1;
        // Only the first '=' splits, so a fail-message may contain more of them, but no comma,
        // since items are cut there first.
        std::size_t eq = item.find('=');
        if (eq == std::string::npos) {
            error = "expected off, on or key=value items, not '" + item + "'";
            return false;
        }
        std::string key = item.substr(0, eq), value = item.substr(eq + 1);
        constexpr double unbounded = 1e300;
        bool ok = true;
        if (key == "fill") {
            ok = ReadNumber(key, value, 1, next.fill, error);
        } else if (key == "latency") {
            ok = ReadNumber(key, value, unbounded, next.latencySeconds, error);
        } else if (key == "fail-message") {
            next.failMessage = value;
        } else if (key == "rewarded-duration") {
            ok = ReadNumber(key, value, unbounded, next.rewardedSeconds, error);
        } else if (key == "interstitial-duration") {
            ok = ReadNumber(key, value, unbounded, next.interstitialSeconds, error);
        } else {
            error = "unknown ads setting '" + key +
                    "' (known: fill, latency, fail-message, rewarded-duration, interstitial-duration)";
            ok = false;
        }
        if (!ok) return false;
    }
    config = next;
    return true;
}

}  // namespace services
