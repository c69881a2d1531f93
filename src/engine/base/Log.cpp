/*
 * Drops messages above the current level, then passes the rest to stderr or the browser console,
 * to the log file if one is open, and to the attached sinks. All of this shares one state object,
 * built on first use. LogCapture is a sink bound to an object's lifetime: it registers on
 * construction and is removed on destruction.
 */
#include "engine/base/Log.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <map>
#include <vector>

#include <fmt/format.h>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

// A page's console shows each line at its own level; through stderr every line, the
// everyday information too, would be an error.
EM_JS(void, log_to_console, (int level, const char* line), {
    var text = UTF8ToString(line);
    if (level === 0) console.error(text);
    else if (level === 1) console.warn(text);
    else console.info(text);
});
#endif

namespace engine {
namespace {

struct LogState {
    LogLevel level = LogLevel::Info;
    bool toStderr = true;
    std::ofstream file;
    std::map<int, Log::Sink> sinks;
    int nextSink = 1;
};

LogState& State() {
    static LogState state;
    return state;
}

std::string ClockText() {
    using namespace std::chrono;
    auto now = system_clock::now();
    std::time_t t = system_clock::to_time_t(now);
    // The remainder is the part within the current second: 5123 ms since the epoch gives 123.
    auto ms = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm tm{};
    localtime_r(&t, &tm);
    // tm_year counts from 1900 and tm_mon from 0, hence the two corrections.
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}.{:03}", tm.tm_year + 1900, tm.tm_mon + 1,
                       tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec, static_cast<int>(ms));
}

}  // namespace

const char* LogLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Error: return "error";
        case LogLevel::Warning: return "warning";
        case LogLevel::Info: return "info";
    }
    return "info";
}

// The match is exact and case-sensitive; on failure out keeps its old value.
bool ParseLogLevel(std::string_view text, LogLevel& out) {
    for (LogLevel l : {LogLevel::Error, LogLevel::Warning, LogLevel::Info}) {
        if (text == LogLevelName(l)) {
            out = l;
            return true;
        }
    }
    return false;
}

void Log::Write(LogLevel level, std::string_view message) {
    LogState& s = State();
    // A higher number is less severe: at Warning (1), Info (2) is dropped while Error (0) and
    // Warning pass.
    if (static_cast<int>(level) > static_cast<int>(s.level)) return;
    if (s.toStderr) {
#ifdef __EMSCRIPTEN__
        log_to_console(static_cast<int>(level), fmt::format("[{}] {}", LogLevelName(level), message).c_str());
#else
        std::string line = fmt::format("[{}] {}\n", LogLevelName(level), message);
        std::fwrite(line.data(), 1, line.size(), stderr);
#endif
    }
    if (s.file.is_open()) {
        s.file << ClockText() << " [" << LogLevelName(level) << "] " << message << '\n';
        // Errors leave the stream's buffer at once, so they are not lost with it if the program
        // dies next.
        if (level == LogLevel::Error) s.file.flush();
    }
    // Copy so that a sink may remove itself while being called.
    auto sinks = s.sinks;
    // Sinks run in the order they were added. One removed by an earlier sink still gets this
    // message, and a sink that logs enters Write again.
    for (auto& [id, sink] : sinks) sink(level, message);
}

void Log::SetLevel(LogLevel level) { State().level = level; }
LogLevel Log::Level() { return State().level; }
void Log::SetStderrEnabled(bool enabled) { State().toStderr = enabled; }

bool Log::OpenFile(const std::filesystem::path& path) {
    LogState& s = State();
    // A stream that is already open refuses a second open, so the old file is closed first.
    if (s.file.is_open()) s.file.close();
    std::error_code ec;
    // The old log moves aside, a link in its place too (rename never follows one), so the
    // new log is always a fresh file of our own.
    if (std::filesystem::exists(std::filesystem::symlink_status(path, ec))) {
        std::filesystem::path old = path;
        // Appends to the whole name: "game.log" becomes "game.log.1".
        old += ".1";
        std::filesystem::rename(path, old, ec);
    }
    s.file.open(path, std::ios::out | std::ios::trunc);
    return s.file.is_open();
}

void Log::CloseFile() {
    LogState& s = State();
    if (s.file.is_open()) {
        s.file.flush();
        s.file.close();
    }
}

int Log::AddSink(Sink sink) {
    LogState& s = State();
    // Ids count up and are not reused, so removing a stale id erases nothing.
    int id = s.nextSink++;
    s.sinks.emplace(id, std::move(sink));
    return id;
}

void Log::RemoveSink(int id) { State().sinks.erase(id); }

LogCapture::LogCapture()
    : id_(Log::AddSink([this](LogLevel level, std::string_view text) {
          // The text is copied because the view need not outlive the call.
          lines_.push_back({level, std::string(text)});
      })) {}

LogCapture::~LogCapture() { Log::RemoveSink(id_); }

bool LogCapture::Contains(std::string_view fragment) const {
    for (const auto& l : lines_)
        if (l.text.find(fragment) != std::string::npos) return true;
    return false;
}

int LogCapture::Count(LogLevel level) const {
    int n = 0;
    for (const auto& l : lines_) n += l.level == level ? 1 : 0;
    return n;
}

}  // namespace engine
