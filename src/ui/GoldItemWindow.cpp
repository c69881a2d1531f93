/*
 * Sells a treasure chest found through a tip. OpenWindow keeps the tip and factory, gets the price
 * from OfferChest and opens the window, whose OnPreOpen fills the labels from those fields. The
 * sell button runs the sale and closes the window, and OnPreClose then dismisses the tip.
 */
#include "ui/GoldItemWindow.h"

#include "core/GameSounds.h"
#include "core/Send.h"
#include "core/ToolMgr.h"
#include "core/Util.h"
#include "engine/base/Log.h"
#include "features/RewardCommands.h"
#include "features/TipInfo.h"
#include "refdata/RefMap.h"
#include "scene/Controls.h"
#include "sdk/AdManager.h"

namespace {
constexpr const char* NAME = "GoldItemWindow";
}

void GoldItemWindow::InitCtrl() {
    engine::SceneObject* o = gameObject();
    static const panel::Controls<GoldItemWindow> controls = {
        {"Root/btnOK", &GoldItemWindow::btnSell, "button"},
        {"Root/title/txtTitle", &GoldItemWindow::txtTitle, "label"},
        {"Root/txtTip", &GoldItemWindow::txtDesc, "label"},
        {"Root/txtCount", &GoldItemWindow::txtCount, "label"},
        {"Root/iconGold", &GoldItemWindow::imgIcon, "image"},
    };
    panel::FindControls(*this, o, controls, NAME);
}

void GoldItemWindow::InitMsg() {
    static const panel::Clicks<GoldItemWindow> clicks = {
        {&GoldItemWindow::btnSell, &GoldItemWindow::OnSellClick},
    };
    panel::BindClicks(*this, clicks, subs_);
}

void GoldItemWindow::OpenWindow(TipGiftInfo* _info, int _factoryID) {
    GoldItemWindow* w = Instance();
    if (!w) return;  // the window manager has logged why
    w->tipGiftInfo = _info;
    w->factoryID = _factoryID;
    // A null tip ends the call before a chest is offered or the window opened.
    if (!_info) {
        engine::Log::Error("tipGiftInfo cant be null");
        return;
    }
    // The price is fetched before opening because Refresh, run by OnPreOpen, prints it.
    w->reward = commands::OfferChest(_info);
    WindowMgr::Instance().OpenWindow<GoldItemWindow>();
}

// An unknown factory leaves title, text and icon as they were; the amount is still updated.
void GoldItemWindow::Refresh() {
    if (const RefMap* map = RefMap::GetRef(factoryID)) {
        int type = static_cast<int>(map->FactoryType);
        // Types outside 1 to 3 keep the title already on the label.
        if (type >= 1 && type <= 3) Util::SetText(txtTitle, "TREASURE CHEST!");
        Util::SetText(txtDesc, "Great, we got a treasure chest. You can get a lot of money by selling it!");
        if (tipGiftInfo) Util::SetSprite(imgIcon, tipGiftInfo->GetIconStr(false, factoryID), "UI", false);
    }
    Util::SetText(txtCount, ToolMgr::Instance().ACNum(reward, false, 3));
}

void GoldItemWindow::OnSellClick() {
    if (commands::Ok(commands::SellChest())) {
        // The coins start from the window's own position, and a refused sale sends none.
        Send::Instance().SendMsg<SendType::ShowFlyCoin>({CurrencyType::Cash, gameObject()->WorldPosition(), FLY_COINS});
        GameSounds::Play(GameSounds::REWARD);
    }
    // Closing does not depend on the sale, and it comes before the request for the interstitial.
    CloseWindow();
    VantoGames::AdManager::Instance().ShowInterstitialAD();
}

void GoldItemWindow::OnPreClose() {
    if (tipGiftInfo) commands::DismissTip(tipGiftInfo);
    // Cleared after the dismissal, so that closing again cannot dismiss the same tip twice.
    tipGiftInfo = nullptr;
}
