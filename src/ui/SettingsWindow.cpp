#include "ui/SettingsWindow.h"

#include <string>

#include "core/GameVersion.h"
#include "core/Util.h"
#include "features/SettingsMgr.h"
#include "ui/PanelControls.h"

namespace {
constexpr const char* NAME = "SettingsWindow";
}

void SettingsWindow::InitCtrl() {
    engine::SceneObject* o = gameObject();
    btnClose = panel::Control<engine::Button>(o, "Root/BG/btnClose", NAME, "button");
    btnMusic = panel::Control<engine::Button>(o, "Root/BG/Music/btnSwitch", NAME, "button");
    imgMusic = panel::Control<engine::Image>(o, "Root/BG/Music/btnSwitch", NAME, "image");
    txtMusic = panel::Control<engine::Text>(o, "Root/BG/Music/btnSwitch/Text", NAME, "label");
    btnVibrate = panel::Control<engine::Button>(o, "Root/BG/Vibrate/btnSwitch", NAME, "button");
    imgVibrate = panel::Control<engine::Image>(o, "Root/BG/Vibrate/btnSwitch", NAME, "image");
    txtVibrate = panel::Control<engine::Text>(o, "Root/BG/Vibrate/btnSwitch/Text", NAME, "label");
    txtVersion = panel::Control<engine::Text>(o, "Root/BG/txtVersion", NAME, "label");
    Util::SetText(txtVersion, "Version {0}", std::string(GAME_VERSION));
}

void SettingsWindow::OpenWindow() {
    if (!Instance()) return;  // the window manager has logged why
    WindowMgr::Instance().OpenWindow<SettingsWindow>();
}

void SettingsWindow::InitMsg() {
    subs_ += BindClick(btnClose, [this] { OnCloseClick(); });
    subs_ += BindClick(btnMusic, [this] { OnMusicClick(); });
    subs_ += BindClick(btnVibrate, [this] { OnVibrateClick(); });
}

void SettingsWindow::OnMusicClick() {
    SettingsMgr::Instance().ToggleMusic();
    Refresh();
}

void SettingsWindow::OnVibrateClick() {
    SettingsMgr& settings = SettingsMgr::Instance();
    settings.SetOpenVirate(!settings.OpenVirate());
    Refresh();
    // The switch turned on is felt at once, as the player would expect of it.
    settings.PlayVibrate(HapticTypes::LightImpact);
}

void SettingsWindow::Refresh() {
    const SettingsMgr& settings = SettingsMgr::Instance();
    ShowSwitch(imgMusic, txtMusic, settings.OpenMusic(), musicShown_);
    ShowSwitch(imgVibrate, txtVibrate, settings.OpenVirate(), vibrateShown_);
}

void SettingsWindow::ShowSwitch(engine::Image* face, engine::Text* caption, bool on, int& shown) {
    if (shown == static_cast<int>(on)) return;
    shown = static_cast<int>(on);
    if (face) Util::SetSprite(face, on ? "btn_green" : "btn_off", "Window", false);
    Util::SetText(caption, on ? "ON" : "OFF");
}

void SettingsWindow::Update() {
    if (hasOpen) Refresh();
}
