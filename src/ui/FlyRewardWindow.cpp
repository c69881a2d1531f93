/*
 * Shows one of three bonuses and pays it after a rewarded ad. OpenWindow stores the type and
 * amount, passes the same pair to the reward commands and fills the labels before the window
 * manager opens the panel. OnPreOpen then shrinks the panel to nothing and OnOpen grows it back.
 * The three reward buttons share one handler and TakeFlyReward gets no argument, so the bonus paid
 * follows from the offer made at opening, not from the button pressed.
 */
#include "ui/FlyRewardWindow.h"

#include "core/GameSounds.h"
#include "core/Send.h"
#include "core/ToolMgr.h"
#include "core/Util.h"
#include "features/RewardCommands.h"
#include "scene/Controls.h"
#include "sdk/RewardedAdStep.h"

namespace {
constexpr const char* NAME = "FlyRewardWindow";

struct Offer {
    const char* title;
    const char* desc;  // empty: the cash amount shows instead
    const char* icon;
};

// Coin leaves the switch and shares the final return. With no default case, a compiler can warn
// when a new type is added without its texts.
Offer OfferOf(FlyRewardType type) {
    switch (type) {
        case FlyRewardType::AutoCollect:
            return {"Auto Collect", "AUTO COLLECT IN ALL FACTORIES FOR 10 MIN!", "Bonus_5B"};
        case FlyRewardType::Boost: return {"Boost", "SPEED UP YOUR PRODUCTION FOR 5 MIN!", "energy"};
        case FlyRewardType::Coin: break;
    }
    return {"Free Cash", "", "coin_34"};
}

// The null check comes first because gameObject() is called through the pointer.
void Show(engine::Button* button, bool shown) {
    if (button) Util::SetExpandActive(button->gameObject(), shown);
}
void Show(engine::Component* label, bool shown) {
    if (label) Util::SetExpandActive(label->gameObject(), shown);
}
}  // namespace

void FlyRewardWindow::InitCtrl() {
    engine::SceneObject* o = gameObject();
    static const panel::Controls<FlyRewardWindow> controls = {
        {"Root/BG", &FlyRewardWindow::bg, "object"},
        {"Root/BG/btnClose", &FlyRewardWindow::btnClose, "button"},
        {"Root/BG/title", &FlyRewardWindow::txtTitle, "label"},
        {"Root/BG/BG/imgIcon", &FlyRewardWindow::imgIcon, "image"},
        {"Root/BG/txtDesc", &FlyRewardWindow::txtDesc, "label"},
        {"Root/BG/BG/txtCount", &FlyRewardWindow::txtReward, "label"},
        {"Root/BG/btnCollect", &FlyRewardWindow::btnCollect, "button"},
        {"Root/BG/btnBoost", &FlyRewardWindow::btnBoost, "button"},
        {"Root/BG/btnAutoCollect", &FlyRewardWindow::btnAutoCollect, "button"},
    };
    panel::FindControls(*this, o, controls, NAME);
}

void FlyRewardWindow::OpenWindow(FlyRewardType _type, double _reward) {
    FlyRewardWindow* w = Instance();
    if (!w) return;  // the window manager has logged why
    w->reward = _reward;
    w->curRewardType = _type;
    // SuccessAD later takes the reward without naming it, so the offer has to be made here, with
    // the values the window shows.
    commands::OpenFlyOffer({_type, _reward});
    w->Fill();
    WindowMgr::Instance().OpenWindow<FlyRewardWindow>();
}

// The amount and the description exclude each other. For Boost, cash is false: txtReward hides,
// txtDesc shows the five-minute line, and btnBoost is the one reward button left.
void FlyRewardWindow::Fill() {
    Offer offer = OfferOf(curRewardType);
    bool cash = curRewardType == FlyRewardType::Coin;
    Util::SetText(txtTitle, offer.title);
    Show(txtReward, cash);
    Show(txtDesc, !cash);
    if (cash)
        Util::SetText(txtReward, ToolMgr::Instance().ACNum(reward, false, 3));
    else
        Util::SetText(txtDesc, offer.desc);
    Util::SetSprite(imgIcon, offer.icon, "UI", false);
    Show(btnCollect, cash);
    Show(btnBoost, curRewardType == FlyRewardType::Boost);
    Show(btnAutoCollect, curRewardType == FlyRewardType::AutoCollect);
}

void FlyRewardWindow::OnPreOpen() {
    // A pop still running from an earlier opening would go on writing the scale over the zero set
    // below.
    pop_.Kill(false);
    if (bg) bg->localScale = engine::Vec3::Zero();
}

void FlyRewardWindow::OnOpen() {
    // Unscaled time lets the panel grow even while game time is slowed or stopped.
    if (bg) pop_ = engine::tween::Scale(bg, engine::Vec3::One(), POP_TIME).SetUnscaled(true);
}

void FlyRewardWindow::InitMsg() {
    static const panel::Clicks<FlyRewardWindow> clicks = {
        {&FlyRewardWindow::btnCollect, &FlyRewardWindow::OnRewardClick},
        {&FlyRewardWindow::btnBoost, &FlyRewardWindow::OnRewardClick},
        {&FlyRewardWindow::btnAutoCollect, &FlyRewardWindow::OnRewardClick},
        {&FlyRewardWindow::btnClose, &FlyRewardWindow::OnCloseClick},
    };
    panel::BindClicks(*this, clicks, subs_);
}

void FlyRewardWindow::OnRewardClick() {
    // The callback keeps a bare this, so the window object must outlive the ad.
    VantoGames::TryShowRewardAD(VantoGames::AdPlacement::Fly, [this] { SuccessAD(); });
}

void FlyRewardWindow::SuccessAD() {
    // A refused command skips the sound, but the window closes either way.
    if (commands::Ok(commands::TakeFlyReward())) GameSounds::Play(GameSounds::REWARD);
    CloseWindow();
}
