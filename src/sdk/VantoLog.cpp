/*
 * Writes tagged lines to the engine log, each only when At finds output enabled and the level high
 * enough. At WARNING, for instance, LogW and LogE write while Log stays silent.
 */
#include "sdk/VantoLog.h"

#include "engine/base/Log.h"

namespace VantoGames {

// Also switches output back on, which undoes an earlier DisableLogs.
void VantoLog::Initialize(VantoLogLevel level) {
    level_ = level;
    EnableLogs();
}

std::string VantoLog::Format(std::string_view tag, std::string_view message) {
    std::string line = " " + TAG + "/";
    line += tag;
    line += ": ";
    line += message;
    return line;
}

void VantoLog::Log(std::string_view tag, std::string_view message) {
    if (At(VantoLogLevel::DEBUG)) engine::Log::Info(Format(tag, message));
}

void VantoLog::LogW(std::string_view tag, std::string_view message) {
    if (At(VantoLogLevel::WARNING)) engine::Log::Warning(Format(tag, message));
}

void VantoLog::LogE(std::string_view tag, std::string_view message) {
    if (At(VantoLogLevel::ERROR)) engine::Log::Error(Format(tag, message));
}

void VantoLog::ResetForTests() {
    level_ = VantoLogLevel::ERROR;
    enabled_ = true;
}

}  // namespace VantoGames
