/*
 * Runs the settings panel: music and vibration switches, the version text, and the ways to the
 * export, import and backup windows. SettingsMgr holds the actual settings; Refresh copies them to
 * the switches after each tap and on every Update while the window is open. What was last drawn is
 * remembered, so these repeated calls touch the controls only on a change. The same pass shows or
 * hides the keyboard hint and resizes the panel to suit.
 */
#include "ui/SettingsWindow.h"

#include <string>

#include "core/GameVersion.h"
#include "core/Util.h"
#include "engine/ui/RectTransform.h"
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
    // Each btnSwitch path is listed twice because the same object supplies both the button to tap
    // and the image to recolour.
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
    // The version is written once here, as it cannot change while the game runs.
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
    // The new value is stored before Refresh, which reads it back to draw the switch.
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
    // The hint is optional: without its label there is nothing to show and the panel keeps its
    // size. ShowHint uses txtHint unchecked and relies on this test.
    if (txtHint && hintShown_ != static_cast<int>(keyboard)) {
        hintShown_ = static_cast<int>(keyboard);
        ShowHint(keyboard);
    }
}

void SettingsWindow::ShowHint(bool shown) {
    txtHint->gameObject()->SetActive(shown);
    // The moves below are relative, so repeating them for a state already laid out would shift the
    // rows further each time.
    if (closedUp_ == !shown) return;
    closedUp_ = !shown;
    // The panel shrinks about its centre: the switches above the hint's place come down
    // with its top edge, the buttons below go up with its bottom edge (the title, the
    // version and the close button follow the edges they are anchored to).
    const float half = (shown ? 1.f : -1.f) * HINT_ROOM / 2;
    engine::SceneObject* bg = txtHint->gameObject()->Parent();
    if (auto* panel = engine::RectTransform::Of(bg)) panel->SetHeight(panel->Size().y + 2 * half);
    auto move = [&](const char* row, float dy) {
        if (auto* r = engine::RectTransform::Of(bg->Find(row))) r->SetAnchoredPosition(r->AnchoredPosition() + engine::Vec2{0, dy});
    };
    for (const char* row : {"Music", "Vibrate"}) move(row, half);
    // These rows take the opposite sign because they follow the bottom edge, which moves against
    // the top one.
    for (const char* row : {"btnExport", "btnImport", "btnBackups"}) move(row, -half);
}

void SettingsWindow::ShowSwitch(engine::Image* face, engine::Text* caption, bool on, int& shown) {
    // The remembered state is an int, so it can also hold a value that equals neither on nor off
    // and makes the next call draw.
    if (shown == static_cast<int>(on)) return;
    shown = static_cast<int>(on);
    if (face) Util::SetSprite(face, on ? "btn_green" : "btn_off", "Window", false);
    Util::SetText(caption, on ? "ON" : "OFF");
}

void SettingsWindow::Update() {
    // A closed window is left alone; changes made meanwhile are picked up by the first Update
    // after it opens.
    if (hasOpen) Refresh();
}
