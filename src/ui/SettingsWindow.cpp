#include "ui/SettingsWindow.h"

#include <string>

#include "core/GameVersion.h"
#include "core/Util.h"
#include "engine/web/BrowserPage.h"
#include "features/SettingsMgr.h"
#include "scene/Controls.h"
#include "ui/BackupWindow.h"
#include "ui/ExportWindow.h"
#include "ui/ImportWindow.h"

namespace {
constexpr const char* NAME = "SettingsWindow";
}

void SettingsWindow::InitCtrl() {
    engine::SceneObject* o = gameObject();
    static const panel::Controls<SettingsWindow> controls = {
        {"Root/BG/btnClose", &SettingsWindow::btnClose, "button"},
        {"Root/BG/Music/btnSwitch", &SettingsWindow::btnMusic, "button"},
        {"Root/BG/Music/btnSwitch", &SettingsWindow::imgMusic, "image"},
        {"Root/BG/Music/btnSwitch/Text", &SettingsWindow::txtMusic, "label"},
        {"Root/BG/Vibrate/btnSwitch", &SettingsWindow::btnVibrate, "button"},
        {"Root/BG/Vibrate/btnSwitch", &SettingsWindow::imgVibrate, "image"},
        {"Root/BG/Vibrate/btnSwitch/Text", &SettingsWindow::txtVibrate, "label"},
        {"Root/BG/txtVersion", &SettingsWindow::txtVersion, "label"},
        {"Root/BG/btnExport", &SettingsWindow::btnExport, "button"},
        {"Root/BG/btnImport", &SettingsWindow::btnImport, "button"},
        {"Root/BG/btnBackups", &SettingsWindow::btnBackups, "button"},
        {"Root/BG/txtHint", &SettingsWindow::txtHint},
    };
    panel::FindControls(*this, o, controls, NAME);
    Util::SetText(txtVersion, "Version {0}", std::string(GAME_VERSION));
}

void SettingsWindow::OpenWindow() {
    if (!Instance()) return;  // the window manager has logged why
    WindowMgr::Instance().OpenWindow<SettingsWindow>();
}

void SettingsWindow::InitMsg() {
    static const panel::Clicks<SettingsWindow> clicks = {
        {&SettingsWindow::btnClose, &SettingsWindow::OnCloseClick},
        {&SettingsWindow::btnMusic, &SettingsWindow::OnMusicClick},
        {&SettingsWindow::btnVibrate, &SettingsWindow::OnVibrateClick},
        {&SettingsWindow::btnExport, [](SettingsWindow&) { ExportWindow::OpenWindow(); }},
        {&SettingsWindow::btnImport, [](SettingsWindow&) { ImportWindow::OpenWindow(); }},
        {&SettingsWindow::btnBackups, [](SettingsWindow&) { BackupWindow::OpenWindow(); }},
    };
    panel::BindClicks(*this, clicks, subs_);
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
    // A key pressed while the panel is open brings the hint in at once.
    bool keyboard = engine::BrowserPage::HasKeyboard();
    if (txtHint && hintShown_ != static_cast<int>(keyboard)) {
        hintShown_ = static_cast<int>(keyboard);
        txtHint->gameObject()->SetActive(keyboard);
    }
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
