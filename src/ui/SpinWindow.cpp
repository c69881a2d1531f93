/*
 * Runs the prize wheel from the tap on the button to the prize flying off. A tap asks for an ad,
 * the ad's callback draws the prize through a command and starts the tween, and the tween's end
 * collects the prize. The active tween is the state that blocks another spin and lets Update play
 * ticks. Slot angles, wheel angle and pointer share one convention: a slot is under the pointer
 * when its own angle plus the wheel's is a multiple of 360.
 */
#include "ui/SpinWindow.h"

#include <cmath>
#include <string>

#include "core/GameSounds.h"
#include "core/Send.h"
#include "core/Util.h"
#include "engine/base/Log.h"
#include "features/FeatureCommands.h"
#include "features/SpinInfo.h"
#include "features/SpinMgr.h"
#include "refdata/RefSpin.h"
#include "scene/Controls.h"
#include "sdk/RewardedAdStep.h"
#include "ui/ButtonBindings.h"

namespace {
float Normalized(float degrees) {
    // fmod keeps the sign of its input, so -45 stays -45 and needs the added turn to become 315.
    float a = std::fmod(degrees, 360.f);
    return a < 0 ? a + 360.f : a;
}
}  // namespace

void SpinWindow::InitCtrl() {
    engine::SceneObject* o = gameObject();
    static const panel::Controls<SpinWindow> controls = {
        {"Root/BG/btnClose", &SpinWindow::btnClose},
        {"Root/BG/btnHire", &SpinWindow::btnSpin},
        {"Root/BG/spinBg", &SpinWindow::spinParent},
    };
    panel::FindControls(*this, o, controls, WindowName());
    if (!spinParent) return;
    for (const auto& slot : spinParent->Children()) viewList.push_back(std::make_unique<SpinView>(slot.get()));
    for (auto& view : viewList) view->Hide();
}

void SpinWindow::OnPreOpen() {
    if (!SpinMgr::Exists()) return;
    const auto& rows = SpinMgr::Instance().InfoList();
    if (rows.size() > viewList.size())
        engine::Log::Warning("The wheel has " + std::to_string(viewList.size()) + " slots for " +
                             std::to_string(rows.size()) + " prizes");
    // The circle is divided by the number of prizes, not of slots: 8 prizes give steps of -45, so
    // slot 3 stands at -135. Slots beyond the prizes stay hidden.
    float step = rows.empty() ? 0.f : -360.f / static_cast<float>(rows.size());
    for (std::size_t i = 0; i < rows.size() && i < viewList.size(); ++i)
        viewList[i]->SetData(rows[i].get(), step * static_cast<float>(i));
}

void SpinWindow::InitMsg() {
    static const panel::Clicks<SpinWindow> clicks = {
        {&SpinWindow::btnClose, &SpinWindow::CloseWindow},
        {&SpinWindow::btnSpin, &SpinWindow::OnSpinClick},
    };
    panel::BindClicks(*this, clicks, subs_);
    subs_ += Send::Instance().Subscribe<SendType::SpeedBoostOpen>(this, &SpinWindow::OnSpeedBoostOpen);
}

void SpinWindow::OnSpeedBoostOpen(const SpeedBoostOpenArgs&) {
    // Passing each slot its own data again makes it reread the reward at the present income, while
    // its angle stays the same.
    for (auto& view : viewList)
        if (view->spinInfo) view->SetData(view->spinInfo, view->angle);
}

void SpinWindow::OnSpinClick() {
    if (IsTurning()) return;
    VantoGames::TryShowRewardAD(VantoGames::AdPlacement::Spin, [this] { StartSpin(); });
}

float SpinWindow::WheelAngle() const { return spinParent ? Normalized(spinParent->localEulerAngles.z) : 0.f; }

void SpinWindow::StartSpin() {
    // Tested again because the ad's callback comes after the tap, and before the command, so that
    // no prize is drawn when the wheel cannot turn.
    if (IsTurning() || !spinParent || !SpinMgr::Exists()) return;
    int index = 0;
    if (!commands::Ok(commands::Spin(&index))) return;
    engine::Log::Info("Get Spin: " + std::to_string(index));
    float target = 0;
    for (auto& view : viewList)
        if (view->spinInfo && view->spinInfo->refSpin->Index == index) target = -view->angle;
    // Angles read back between 0 and 360, so the turn is always more than two full turns.
    spinParent->localEulerAngles.z = WheelAngle();
    // With the wheel at 90 and the drawn slot at -135, the target is 135 and delta is 135 - 90 +
    // 1080 = 1125. The wheel ends at 1215, which is three turns and 135.
    float delta = target - WheelAngle() + FULL_TURNS;
    // Unscaled, so the turn does not depend on the game's time scale.
    tween = engine::tween::RotateBy(spinParent, {0, 0, delta}, SPIN_TIME).SetUnscaled().OnComplete([this, index] {
        OnTurnEnd(index);
    });
}

void SpinWindow::OnTurnEnd(int /*index: the prize drawn, which the model pays*/) {
    tween = {};
    // Back to a small angle, the same turn: the wheel would otherwise wind up spin by spin.
    float rest = WheelAngle();
    // A rest angle of 350 is stored as -10.
    spinParent->localEulerAngles.z = rest > 180.f ? rest - 360.f : rest;
    SpinInfo* info = nullptr;
    // If the prize cannot be collected, there is no sound and nothing flies.
    if (!commands::Ok(commands::CollectSpinPrize(&info)) || !info) return;
    GameSounds::Play(GameSounds::SPIN_PRIZE);
    engine::Vec3 from = gameObject()->WorldPosition();
    // Diamonds fly one for each diamond won, while cash sends a fixed number of coins whatever the
    // amount.
    if (info->refSpin->RewardType == RewardType::Diamond)
        Send::Instance().SendMsg<SendType::ShowFlyCoin>(
            {CurrencyType::Diamond, from, static_cast<int>(info->GetRewardValue())});
    else
        Send::Instance().SendMsg<SendType::ShowFlyCoin>({CurrencyType::Cash, from, CASH_FLY_COUNT});
}

void SpinWindow::Update() {
    if (!IsTurning()) return;
    int slot = SlotUnderPointer();
    // A slot stays nearest for many frames, so the tick sounds only when the nearest one changes.
    if (slot == tickSlot_) return;
    tickSlot_ = slot;
    GameSounds::Play(GameSounds::SPIN_TICK);
}

int SpinWindow::SlotUnderPointer() const {
    int best = 0;
    float bestOff = 361.f;
    for (auto& view : viewList) {
        if (!view->spinInfo) continue;
        float a = Normalized(WheelAngle() + view->angle);
        // The shorter way round to the pointer: 350 degrees is 10 away, not 350. The result is at
        // most 180, so the first slot in use always beats the starting 361.
        float off = std::min(a, 360.f - a);
        if (off < bestOff) {
            bestOff = off;
            best = view->spinInfo->refSpin->Index;
        }
    }
    return best;
}
