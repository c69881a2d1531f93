#pragma once
// Number and time text for labels, random draws and small interpolation helpers.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/Random.h"
#include "core/Singleton.h"
#include "engine/base/Log.h"
#include "engine/base/Math.h"

class ToolMgr : public Singleton<ToolMgr> {
public:
    // Short number text for money labels: 1500 -> "1.5K" with the units table's suffixes.
    std::string ACNum(double num, bool getFloat = false, int unitCount = 3) const;
    // As ACNum, but the shortened number never has decimals.
    std::string ACNumToRound(double num, int unitCount = 3) const;
    // Suffix for a number divided `units` times by 1000 ("" beyond the table).
    std::string GetUnit(int units) const;
    // Only the suffix a number would get.
    std::string GetNumToUnit(double num) const;
    // Countdown text "mm:ss"; 0 without containZero gives "--:--".
    std::string GetTimeDesc(float second, bool containZero) const;
    // A length of time in words, its two largest units: "2 h", "1 h 30 min", "5 min 20 s",
    // "3 d 4 h"; "0 s" for nothing or less.
    static std::string GetDurationDesc(std::int64_t seconds);

    // The suffixes, indexed by the units table's key (key 0: thousands).
    void SetUnits(std::vector<std::string> suffixes) { units_ = std::move(suffixes); }
    std::size_t UnitCount() const { return units_.size(); }

    int RangeWithMax(int min, int max) const;  // min..max, both included
    int Range(int min, int max) const;         // min included, max excluded
    bool RangeTrueOrFalse() const;
    int RandomRange(const std::vector<int>& list) const;
    template <class T>
    T RandomAndRemove(std::vector<T>& list) const {
        if (list.empty()) {
            engine::Log::Error("getrandom list is null");
            return T{};
        }
        std::size_t i = Random::Below(static_cast<std::uint32_t>(list.size()));
        T out = list[i];
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
        return out;
    }
    template <class T>
    T RandomWithWeight(const std::vector<T>& list, const std::vector<int>& weights) const {
        if (list.empty()) {
            engine::Log::Error("getrandom list is null");
            return T{};
        }
        if (list.size() == 1) return list[0];
        if (list.size() != weights.size()) {
            engine::Log::Error("list and weight count is unique");
            return list[0];
        }
        std::int64_t sum = 0;
        for (int w : weights) sum += w;
        if (sum <= 0) return list[0];
        std::int64_t r = static_cast<std::int64_t>(Random::Unit() * static_cast<double>(sum));
        std::int64_t acc = 0;
        for (std::size_t i = 0; i < list.size(); ++i) {
            acc += weights[i];
            if (acc > r) return list[i];
        }
        return list.back();
    }

    // Calls back after delayTime seconds of game time.
    void DelayCallBack(std::function<void()> callBack, float delayTime) const;

    static int Lerp(int a, int b, float t);
    static std::int64_t Lerp(std::int64_t a, std::int64_t b, float t);
    static engine::Vec3 GetRotPos(engine::Vec3 pos, engine::Vec3 center, float angle, bool yAxis);
    // "#RRGGBB" or "#RRGGBBAA"; unreadable text logs and gives white.
    static engine::Color HexToColor(const std::string& hex);
    static std::string ColorToHex(engine::Color color);

private:
    friend class Singleton<ToolMgr>;
    ToolMgr() = default;
    std::string Shorten(double num, bool getFloat, int unitCount, bool round) const;
    std::vector<std::string> units_;
};
