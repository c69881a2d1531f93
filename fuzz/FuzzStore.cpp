// Save files of any bytes: opened as the game opens its store (kept, moved aside or
// refused), written to and closed.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/Log.h"
#include "engine/PrefStore.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The process id in the name keeps fuzzers running side by side out of each other's files.
    static const std::filesystem::path dir = [] {
        engine::Log::SetStderrEnabled(false);
        auto d = std::filesystem::temp_directory_path() / ("idlefactory-fuzz-store-" + std::to_string(::getpid()));
        std::filesystem::create_directories(d);
        return d;
    }();
    std::error_code ec;
    // Opening a damaged store can leave files beside it, and those must not carry over to the next
    // input.
    for (const auto& e : std::filesystem::directory_iterator(dir, ec)) std::filesystem::remove(e.path(), ec);
    auto file = dir / "progress.db";
    // The stream is a temporary that closes at the end of this statement, so the bytes are written
    // out before Open reads them.
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    engine::PrefStore store;
    engine::PrefStore::OpenOptions options;
    options.busyTimeoutMs = 0;
    if (store.Open(file, options)) {
        for (const auto& [key, value] : store.All()) (void)key;
        store.SetString("Gold", "1");
        store.Commit();
    }
    // Runs after a refused open as well.
    store.Close();
    return 0;
}
