#pragma once
// The tips that pop up in the main screen's tip column: cash gifts and treasure chests,
// guides to a feature the player can use now, and news. A tip is offered by its group
// (ShowTip), shown until its window closes, then recycled so the group may offer again.
#include <string>

#include "core/EnumNames.h"
#include "core/GameEnums.h"

class RefTipGift;
class RefTipGuide;
class RefTipNews;
class TipGift;
class TipGuide;
class TipNews;

enum class TipType { Guide = 0, News = 1, Gift = 2 };

template <>
struct EnumTraits<TipType> {
    static constexpr const char* typeName = "TipType";
    static constexpr std::pair<TipType, const char*> members[] = {
        {TipType::Guide, "Guide"}, {TipType::News, "News"}, {TipType::Gift, "Gift"}};
};

class TipInfo {
public:
    explicit TipInfo(TipType type) : tipType(type) {}
    virtual ~TipInfo() = default;
    TipInfo(const TipInfo&) = delete;
    TipInfo& operator=(const TipInfo&) = delete;

    const TipType tipType;
    bool canUse = true;

    virtual void Use() { canUse = false; }
    // The tip's window has closed.
    virtual void Recycle() { canUse = true; }
    virtual void m_Update(float) {}
    virtual std::string GetIconStr(bool /*isBtnIcon*/, int /*factoryID*/) const { return "tip!03"; }
};

// A cash gift or, for GoldProduct, a treasure chest. It stays offerable while shown.
class TipGiftInfo : public TipInfo {
public:
    TipGiftInfo(TipGift* group, const RefTipGift* record) : TipInfo(TipType::Gift), tipGift(group), refTipGift(record) {}

    TipGift* tipGift;
    const RefTipGift* refTipGift;

    void Use() override {}
    void Recycle() override;
    std::string GetIconStr(bool isBtnIcon, int factoryID) const override;
    // 10 to 29 times the income per second, times 3 for a chest and 0.3 for a gift.
    double GetRewardCount() const;
};

// A hint that waits Time seconds before it may be offered, and again after each showing.
class TipGuideInfo : public TipInfo {
public:
    TipGuideInfo(TipGuide* group, const RefTipGuide* record);

    TipGuide* tipGuide;
    const RefTipGuide* refTipGuide;
    float curTime = 0;

    void Use() override;
    void Recycle() override;
    void m_Update(float dt) override;
    std::string GetIconStr(bool isBtnIcon, int factoryID) const override;
    // Whether the feature it points at has something to do now.
    bool CheckCanUse() const;
};

// A headline, offered at most once per launch.
class TipNewsInfo : public TipInfo {
public:
    TipNewsInfo(TipNews* group, const RefTipNews* record) : TipInfo(TipType::News), tipNews(group), refTipNews(record) {}

    TipNews* tipNews;
    const RefTipNews* refTipNews;

    void Use() override { canUse = false; }
    void Recycle() override;
    std::string GetIconStr(bool, int) const override { return "iconNews"; }
};
