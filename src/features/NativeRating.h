#pragma once
// The phone store's rating dialog. The game only asks for it; whether the player rates
// is never reported back. On the desktop there is no store: the request is logged.
#include <memory>

class NativeRating {
public:
    virtual ~NativeRating() = default;
    virtual void ShowRate() = 0;

    // The installed implementation (the desktop one until another is installed).
    static NativeRating& Get();
    // An empty pointer puts the desktop one back.
    static void Install(std::unique_ptr<NativeRating> rating);
};
