#pragma once
// The pop-up tips of the main screen: one group each for gifts, guides and news, run
// every frame by the main loop. Each offer posts ShowTip with the tip; the tip's window
// recycles it when it closes. See TipGroup.h for the timers.
#include "core/Singleton.h"
#include "features/TipGroup.h"

class TipMgr : public Singleton<TipMgr> {
public:
    TipGift tipGift;
    TipGuide tipGuide;
    TipNews tipNews;

    void Init() {
        tipGift.Init();
        tipGuide.Init();
        tipNews.Init();
    }
    // Advances the gift, guide and news countdowns by a frame of `dt` seconds.
    void Update(float dt) {
        tipGift.m_Update(dt);
        tipGuide.m_Update(dt);
        tipNews.m_Update(dt);
    }
    void Clear() {
        tipGift.ClearMsg();
        tipGuide.ClearMsg();
        tipNews.ClearMsg();
    }
    // News waits until no gift and no guide is on screen.
    bool CanShowNews() const { return tipGift.curShowCount == 0 && tipGuide.curShowCount == 0; }

private:
    friend class Singleton<TipMgr>;
    TipMgr() = default;
};
