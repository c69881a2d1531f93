#pragma once
// The offline clock: pausing (focus loss, quit) and resuming (start of play, focus
// regained) mark the time the game was away.
#include "core/Singleton.h"

class OfflineMgr : public Singleton<OfflineMgr> {
public:
    void Init() {}
    void OnPause(bool pause) { paused_ = pause; }
    bool IsPaused() const { return paused_; }

private:
    friend class Singleton<OfflineMgr>;
    OfflineMgr() = default;
    bool paused_ = false;
};
