// Templates of any bytes: parsed into an object tree with its components' settings read.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Log.h"
#include "engine/templates/Template.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static bool quiet = [] {
        engine::Log::SetStderrEnabled(false);
        return true;
    }();
    (void)quiet;
    std::vector<std::string> problems;
    auto t = engine::Template::Parse(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz", problems);
    if (t) (void)t->Instantiate();
    return 0;
}
