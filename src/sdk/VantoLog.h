#pragma once
// The bundle's levelled log. Lines read " SDKBundle/<tag>: <message>" and go to the
// engine log as ordinary lines, warnings or errors. Until the bundle starts only errors
// are written; then the bundle component's level applies.
#include <string>
#include <string_view>

namespace VantoGames {

enum class VantoLogLevel { ERROR = 0, WARNING = 1, DEBUG = 2 };

class VantoLog {
public:
    inline static const std::string TAG = "SDKBundle";

    static void Initialize(VantoLogLevel level);
    static VantoLogLevel Level() { return level_; }

    static void Log(std::string_view tag, std::string_view message);
    static void LogW(std::string_view tag, std::string_view message);
    static void LogE(std::string_view tag, std::string_view message);
    static std::string Format(std::string_view tag, std::string_view message);

    // Switch the bundle's log output on or off (the rest of the game keeps logging).
    static void EnableLogs() { enabled_ = true; }
    static void DisableLogs() { enabled_ = false; }
    static bool IsLogsEnabled() { return enabled_; }

    static void ResetForTests();

private:
    static bool At(VantoLogLevel least) { return enabled_ && static_cast<int>(level_) >= static_cast<int>(least); }
    static inline VantoLogLevel level_ = VantoLogLevel::ERROR;
    static inline bool enabled_ = true;
};

}  // namespace VantoGames
