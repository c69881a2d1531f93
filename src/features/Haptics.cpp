/*
 * Keeps a single replaceable haptics object, with a desktop fallback that only writes to the log.
 */
#include "features/Haptics.h"

#include <fmt/format.h>

#include "engine/base/Log.h"

namespace {

class DesktopHaptics : public Haptics {
public:
    void Play(HapticTypes kind) override { engine::Log::Info(fmt::format("Haptic: {}", EnumName(kind))); }
};

std::unique_ptr<Haptics>& Slot() {
    static std::unique_ptr<Haptics> slot;
    return slot;
}

}  // namespace

Haptics& Haptics::Get() {
    if (!Slot()) Slot() = std::make_unique<DesktopHaptics>();
    return *Slot();
}

// The previous object is destroyed here, so no reference from Get may be kept.
void Haptics::Install(std::unique_ptr<Haptics> haptics) { Slot() = std::move(haptics); }
