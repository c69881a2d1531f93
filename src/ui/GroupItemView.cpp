/*
 * Fills shop cards and buys their items. The base class finds the controls, binds the buy button
 * and handles a plain purchase; the two derived cards add their own labels, and the time warp also
 * sends flying coins. SetData stores the row first and then refreshes, since Refresh and the click
 * handlers read info and do nothing useful without it.
 */
#include "ui/GroupItemView.h"

#include <fmt/format.h>

#include <string>

#include "core/GameSounds.h"
#include "core/Send.h"
#include "core/ToolMgr.h"
#include "core/Util.h"
#include "engine/base/Log.h"
#include "features/BoostInfo.h"
#include "features/BoostMgr.h"
#include "features/FeatureCommands.h"
#include "features/ShopItemInfo.h"
#include "refdata/RefBoost.h"
#include "refdata/RefShop.h"
#include "scene/Controls.h"
#include "scene/PriceLook.h"
#include "ui/MsgTipWindow.h"

namespace {
constexpr const char* VIEW = "GroupItemView";
}

GroupItemView::GroupItemView(engine::SceneObject* go) : root(go) {
    using T = GroupItemView;
    // The table is static, so it is built with the first card and shared by the later ones,
    // derived cards included.
    static const panel::Controls<T> controls = {
        {"BG/txtCount", &T::txtTitle, "text"},
        {"BG/bg/icon (1)", &T::imgIcon, "image"},
        {"BG/bg/txtMul", &T::txtMul, "text"},
        {"BG/btnBuy", &T::button, "button"},
        {"BG/btnBuy/txtCount", &T::txtCost, "text"},
    };
    panel::FindControls(*this, go, controls, VIEW);
    // OnClick is virtual, so this one binding reaches TimeWarpView's override as well.
    static const panel::Clicks<T> clicks = {{&T::button, &T::OnClick}};
    panel::BindClicks(*this, clicks, clicks_);
}

void GroupItemView::SetData(ShopItemInfo* row) {
    info = row;
    Util::SetExpandActive(root, true);
}

void GroupItemView::Clear() { Util::SetExpandActive(root, false); }

void GroupItemView::OnClick() {
    if (!info) return;
    commands::CommandResult result = commands::BuyShopItem(info);
    // Too few diamonds is the one refusal explained to the player here; other refusals end quietly
    // on the next line.
    if (result == commands::CommandResult::NotEnoughDiamonds) MsgTipWindow::ShowTip(commands::TipOf(result));
    if (!commands::Ok(result)) return;
    GameSounds::Play(GameSounds::REWARD);
}

void TimeWarpView::SetData(ShopItemInfo* row) {
    // The qualified call runs the base version, which sets info before Refresh reads it.
    GroupItemView::SetData(row);
    Refresh();
}

void TimeWarpView::Refresh() {
    if (!info) return;
    Util::SetText(txtMul, info->refShop->Desc);
    Util::SetText(txtTitle, ToolMgr::Instance().ACNum(info->TimeWarpCash(), false, 3));
    Util::SetText(txtCost, std::to_string(info->refShop->Param));
    ShowPrice();
}

void GroupItemView::ShowPrice() {
    if (info) PriceLook::Show(button, txtCost, info->CanUnLock());
}

void TimeWarpView::OnClick() {
    // A price that cannot be paid goes to the base handler, which shows the refusal tip. The path
    // below therefore needs no tip, just the extra coins.
    if (!info || !info->CanUnLock()) {
        GroupItemView::OnClick();
        return;
    }
    if (!commands::Ok(commands::BuyShopItem(info))) return;
    GameSounds::Play(GameSounds::REWARD);
    Send::Instance().SendMsg<SendType::ShowFlyCoin>({CurrencyType::Cash, root->WorldPosition(), FLY_COUNT});
}

void BoostView::SetData(ShopItemInfo* row) {
    GroupItemView::SetData(row);
    // Looked up from the row just stored. A null row or an unknown boost gives null, which is
    // logged, and the labels are not refreshed.
    boostInfo = info ? BoostMgr::Instance().GetInfo(info->refShop->Value) : nullptr;
    if (!boostInfo) {
        engine::Log::Error("BoostInfo is null!");
        return;
    }
    Refresh();
}

// The sprite is set again just when its name differs, so repeated refreshes skip that work.
void BoostView::Refresh() {
    if (!info || !boostInfo) return;
    Util::SetText(txtMul, fmt::format("x{}", boostInfo->refBoost->Multiple));
    Util::SetText(txtTitle, info->refShop->Desc);
    Util::SetText(txtCost, std::to_string(info->refShop->Param));
    ShowPrice();
    // The multiplier's own badge, so that the cards tell the boosts apart at a glance.
    if (imgIcon && imgIcon->SpriteName() != boostInfo->refBoost->IconStr)
        Util::SetSprite(imgIcon, boostInfo->refBoost->IconStr, "UI", false);
}
