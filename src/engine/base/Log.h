#pragma once
// The engine's log: three levels, written to stderr (in a browser, to the page's console at
// the line's own level) and (once opened) to a log file.
// Extra sinks can be attached, which is how tests observe what the game reports.
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Error = 0, Warning = 1, Info = 2 };

const char* LogLevelName(LogLevel level);
// Parses "error", "warning" or "info"; false for anything else.
bool ParseLogLevel(std::string_view text, LogLevel& out);

class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void Info(std::string_view message) { Write(LogLevel::Info, message); }
    static void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
    static void Error(std::string_view message) { Write(LogLevel::Error, message); }
    static void Write(LogLevel level, std::string_view message);

    // Messages above this level are dropped everywhere (stderr, file, sinks).
    static void SetLevel(LogLevel level);
    static LogLevel Level();
    static void SetStderrEnabled(bool enabled);

    // Opens (truncating) the log file; the previous run's file is kept as "<name>.1".
    static bool OpenFile(const std::filesystem::path& path);
    static void CloseFile();

    static int AddSink(Sink sink);
    static void RemoveSink(int id);
};

// Collects log lines for as long as it lives (used by tests and the data check).
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    struct Line {
        LogLevel level;
        std::string text;
    };
    const std::vector<Line>& Lines() const { return lines_; }
    bool Contains(std::string_view fragment) const;
    int Count(LogLevel level) const;
    void Clear() { lines_.clear(); }

private:
    int id_;
    std::vector<Line> lines_;
};

}  // namespace engine
