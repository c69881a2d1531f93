// Scripts of any bytes: read as the scripted player reads its file.
#include <cstddef>
#include <cstdint>
#include <string>

#include "app/ScriptPlayer.h"
#include "engine/base/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static bool quiet = [] {
        engine::Log::SetStderrEnabled(false);
        return true;
    }();
    (void)quiet;
    std::string error;
    (void)ScriptPlayer::Parse(std::string(reinterpret_cast<const char*>(data), size), error);
    return 0;
}
