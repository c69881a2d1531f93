#pragma once
// The three tip families and their timers. Each family keeps count of its tips on
// screen and offers no more than its maximum; timers run on frame time only while the
// game runs, and nothing is stored, so every launch starts them afresh.
//
// Gifts: the first, always a cash gift, 130 s after start, then an attempt every 120 s
// that offers a cash gift half of the time; a treasure chest every 180 s, 50 s sooner per
// unit of GoldProduct research. Both timers restart when two gifts are on screen.
// Guides: every 120 s one guide whose own countdown has run out and whose feature has
// something to do. News: a headline every 180 s while no gift or guide is on screen.
#include <memory>
#include <vector>

#include "features/TipInfo.h"

class TipGroup {
public:
    TipGroup() = default;
    virtual ~TipGroup() = default;
    TipGroup(const TipGroup&) = delete;
    TipGroup& operator=(const TipGroup&) = delete;

    std::vector<std::unique_ptr<TipInfo>> infoList;
    int curShowCount = 0;
    int maxShowCount = 2;

    virtual void Init() {
        InitDic();
        InitMsg();
    }
    virtual void InitMsg() {}
    virtual void ClearMsg() {}
    virtual void InitDic() {}
    virtual void m_Update(float) {}
    // Offers one of the usable tips, chosen uniformly.
    virtual void RandomTip();
    virtual void ChangeShowCount(int count);
    void Clear() { ClearMsg(); }

protected:
    void Offer(TipInfo* tip);
};

class TipGift : public TipGroup {
public:
    static constexpr float baseGiftTime = 120;
    static constexpr float baseGoldTime = 180;

    float curTime = 0;
    float giftTime = 0;
    float curGoldTime = 0;
    float goldTime = 0;
    bool firstGift = true;

    void InitDic() override;
    void m_Update(float dt) override;
    void RandomTip() override;
    void RandomGold();
    void ChangeShowCount(int count) override;

private:
    TipGiftInfo* FirstOfType(TipGiftType type) const;
};

class TipGuide : public TipGroup {
public:
    float curRandomTime = 0;
    float randomTime = 120;

    void InitDic() override;
    void m_Update(float dt) override;
};

class TipNews : public TipGroup {
public:
    float curTime = 0;
    float spawnTime = 180;

    void Init() override;
    void InitDic() override;
    void m_Update(float dt) override;
};
