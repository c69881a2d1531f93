/*
 * Keeps a single replaceable rating object, with a desktop fallback that only logs the request.
 */
#include "features/NativeRating.h"

#include "engine/base/Log.h"

namespace {

class DesktopRating : public NativeRating {
public:
    void ShowRate() override { engine::Log::Info("Rating request: no store on this platform"); }
};

std::unique_ptr<NativeRating>& Slot() {
    static std::unique_ptr<NativeRating> slot;
    return slot;
}

}  // namespace

NativeRating& NativeRating::Get() {
    if (!Slot()) Slot() = std::make_unique<DesktopRating>();
    return *Slot();
}

// The previous object is destroyed here, so no reference from Get may be kept.
void NativeRating::Install(std::unique_ptr<NativeRating> rating) { Slot() = std::move(rating); }
