// Pasted progress codes of any bytes: read and checked as an import reads them, and the
// packer's input unpacked as if its checksum had matched.
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/SaveSchema.h"
#include "engine/base/Log.h"
#include "features/SaveCode.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static bool quiet = [] {
        engine::Log::SetStderrEnabled(false);
        return true;
    }();
    (void)quiet;
    std::string text(reinterpret_cast<const char*>(data), size);
    std::string error;
    if (auto contents = SaveCode::Decode(text, error)) {
        for (const auto& [key, value] : contents->values)
            if (const SaveSchema::Entry* entry = SaveSchema::Find(key))
                (void)SaveSchema::Fits(*entry, value, contents->clockMicros / 1'000'000, error);
    }
    (void)SaveCode::Unpack(text, 1 << 20);
    return 0;
}
