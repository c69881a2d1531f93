/*
 * Helpers that turn numbers, durations and colours into text, draw random integers, interpolate,
 * rotate points and delay a callback. The number texts share one path: ACNum and ACNumToRound both
 * go through Shorten, which divides by 1000 and asks GetUnit for the suffix of that many steps.
 * The random helpers rest on Random, and RandomRange adds only the handling of its list.
 */
#include "core/ToolMgr.h"

#include <cmath>

#include <fmt/format.h>

#include "core/CoDelegator.h"
#include "core/DecimalText.h"
#include "core/Power.h"

namespace {

// Turns "1.50" into "1.5" and "2.00" into "2". Pass only text with a decimal point: "100" would
// shrink to "1".
std::string TrimZeros(std::string s) {
    // From the end back to the second character: drop zeros; a reached point goes too.
    while (s.size() > 1) {
        char c = s.back();
        if (c == '0') {
            s.pop_back();
            continue;
        }
        if (c == '.') s.pop_back();
        break;
    }
    return s;
}

}  // namespace

std::string ToolMgr::Shorten(double num, bool getFloat, int unitCount, bool round) const {
    // Infinite or undefined values would divide forever; they get a fixed text.
    if (std::isnan(num)) return "NaN";
    if (std::isinf(num)) return num > 0 ? "∞" : "-∞";
    double limit = IntPower(10.0, unitCount);
    // Negative numbers are always below the limit, so they are never given a unit.
    if (num < limit) return FixedText(num, getFloat ? 1 : 0);
    int count = 0;
    // With unitCount 3 the limit is 1000: 1500000 becomes 1500, then 1.5, with count 2.
    while (num >= limit) {
        num /= 1000.0;
        ++count;
    }
    if (round) return FixedText(num, 0) + GetUnit(count);
    int decimals;
    if (num < 100) {
        decimals = 2;
    } else {
        // The first decimal digit decides: 150.25 gives 2 and keeps one decimal, 150.04 gives 0
        // and keeps none.
        int d = static_cast<int>((num - std::trunc(num)) * 10);
        decimals = d > 0 ? 1 : 0;
    }
    std::string text = FixedText(num, decimals);
    if (decimals > 0) text = TrimZeros(text);
    return text + GetUnit(count);
}

std::string ToolMgr::ACNum(double num, bool getFloat, int unitCount) const {
    return Shorten(num, getFloat, unitCount, false);
}

std::string ToolMgr::ACNumToRound(double num, int unitCount) const { return Shorten(num, false, unitCount, true); }

std::string ToolMgr::GetUnit(int units) const {
    // Units count from 1, so 1 picks the first entry.
    if (units >= 1 && static_cast<std::size_t>(units) < units_.size()) return units_[static_cast<std::size_t>(units) - 1];
    return "";
}

std::string ToolMgr::GetNumToUnit(double num) const {
    // The negated test also turns NaN away; infinity would never leave the loop below.
    if (!(num > 1000) || std::isinf(num)) return "";
    int c = 0;
    while (num > 1000) {
        num /= 1000;
        ++c;
    }
    return GetUnit(c);
}

std::string ToolMgr::GetTimeDesc(float second, bool containZero) const {
    if (second == 0 && !containZero) return "--:--";
    // The fraction is cut and minutes are not folded into hours: 3725.9 gives "62:05".
    long long s = static_cast<long long>(second);
    long long m = s / 60;
    long long r = s - 60 * m;
    std::string minutes = fmt::format("{}{}", s < 600 ? "0" : "", m);
    std::string seconds = fmt::format("{}{}", r < 10 ? "0" : "", r);
    return fmt::format("{0}:{1}", minutes, seconds);
}

// Shows at most two neighbouring units and drops the rest: 5400 gives "1 h 30 min", 3605 gives
// just "1 h".
std::string ToolMgr::GetDurationDesc(std::int64_t seconds) {
    struct Unit {
        std::int64_t size;
        const char* name;
    };
    static constexpr Unit units[] = {{86400, "d"}, {3600, "h"}, {60, "min"}, {1, "s"}};
    if (seconds <= 0) return "0 s";
    std::string out;
    int shown = 0;
    for (const Unit& u : units) {
        std::int64_t n = seconds / u.size;
        // The second unit is only ever the one right below the first.
        if (shown == 1 && n == 0) break;
        if (n == 0) continue;
        out += fmt::format("{}{} {}", out.empty() ? "" : " ", n, u.name);
        seconds -= n * u.size;
        if (++shown == 2) break;
    }
    return out;
}

int ToolMgr::RangeWithMax(int min, int max) const {
    if (max < min) return min;
    // Both ends count, so 1 to 3 asks for one of 3 values. The 64-bit step keeps 0 to 2147483647
    // from overflowing int.
    return min + static_cast<int>(Random::Below(static_cast<std::uint32_t>(static_cast<std::int64_t>(max) - min + 1)));
}

int ToolMgr::Range(int min, int max) const {
    // Here max is excluded; returning early on equal bounds keeps Below from getting 0.
    if (max <= min) return min;
    return min + static_cast<int>(Random::Below(static_cast<std::uint32_t>(static_cast<std::int64_t>(max) - min)));
}

bool ToolMgr::RangeTrueOrFalse() const { return Random::Value() >= 0.5f; }

int ToolMgr::RandomRange(const std::vector<int>& list) const {
    if (list.empty()) {
        engine::Log::Error("getrandom list is null");
        return 0;
    }
    if (list.size() == 1) return list[0];
    // Only the first two entries matter, as inclusive bounds; if the second is smaller, the first
    // is returned.
    return RangeWithMax(list[0], list[1]);
}

void ToolMgr::DelayCallBack(std::function<void()> callBack, float delayTime) const {
    bool waited = false;
    // The lambda keeps its own copy of waited between steps: the first step asks for the delay,
    // the next runs the callback and finishes.
    CoDelegator::Coroutine([callBack = std::move(callBack), delayTime, waited]() mutable -> engine::Wait {
        if (!waited) {
            waited = true;
            return engine::Wait::Seconds(delayTime);
        }
        if (callBack) callBack();
        return engine::Wait::Finished();
    });
}

int ToolMgr::Lerp(int a, int b, float t) {
    if (t <= 0) return a;
    // The cast cuts toward zero, so 0 to 10 at 0.39 gives 3. The ends are returned directly,
    // untouched by float rounding.
    if (t < 1) return static_cast<int>(static_cast<float>(a) + static_cast<float>(b - a) * t);
    return b;
}

std::int64_t ToolMgr::Lerp(std::int64_t a, std::int64_t b, float t) {
    if (t <= 0) return a;
    if (t < 1) return static_cast<std::int64_t>(static_cast<float>(a) + static_cast<float>(b - a) * t);
    return b;
}

// Rotates pos around c by angle in degrees, in the XZ plane when yAxis is set, otherwise in XY.
// Around the origin, 90 degrees takes (1,0,0) to about (0,0,1) or (0,1,0).
engine::Vec3 ToolMgr::GetRotPos(engine::Vec3 pos, engine::Vec3 c, float angle, bool yAxis) {
    float rad = angle * 0.017453292f;
    float cs = std::cos(rad), sn = std::sin(rad);
    float dx = pos.x - c.x, dy = pos.y - c.y, dz = pos.z - c.z;
    if (yAxis) return {dx * cs - dz * sn + c.x, pos.y, dx * sn + dz * cs + c.z};
    return {dx * cs - dy * sn + c.x, dx * sn + dy * cs + c.y, pos.z};
}

engine::Color ToolMgr::HexToColor(const std::string& hex) {
    std::string h = !hex.empty() && hex[0] == '#' ? hex.substr(1) : hex;
    auto byte = [&](std::size_t i, unsigned& out) {
        char* end = nullptr;
        std::string part = h.substr(i, 2);
        out = static_cast<unsigned>(std::strtoul(part.c_str(), &end, 16));
        // Parsing must consume both characters, so a pair like "1G" fails.
        return end == part.c_str() + 2;
    };
    unsigned r = 0, g = 0, b = 0, a = 255;
    // The length test comes first, so substr stays inside the text; six digits leave alpha at 255.
    bool ok = (h.size() == 6 || h.size() == 8) && byte(0, r) && byte(2, g) && byte(4, b) && (h.size() == 6 || byte(6, a));
    if (!ok) {
        engine::Log::Error("Hex " + hex + " To Color Failed!");
        return {};
    }
    return {static_cast<float>(r) / 255.f, static_cast<float>(g) / 255.f, static_cast<float>(b) / 255.f,
            static_cast<float>(a) / 255.f};
}

std::string ToolMgr::ColorToHex(engine::Color c) {
    // Clamping first keeps each channel to two digits: 1.7 gives FF, and 0.5 rounds from 127.5 to
    // 128, or 80. Alpha is left out.
    auto to = [](float v) { return static_cast<int>(std::lround(std::fmin(std::fmax(v, 0.f), 1.f) * 255.f)); };
    return fmt::format("{:02X}{:02X}{:02X}", to(c.r), to(c.g), to(c.b));
}
