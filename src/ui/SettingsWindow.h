#pragma once
// The settings panel, opened by the gear on the main screen: the sound switch (music and
// sound effects together, "OpenMusic"), the vibration switch ("OpenVirate") and the game's
// version. A switch shows ON on a green face and OFF on a grey one; tapping it turns it
// over, stores it and takes effect at once. The mute key turns the sound switch over too,
// also while this panel is open, so the panel follows the switches every frame it shows.
// The mute key's hint shows only to a player who has a keyboard (not on a bare phone);
// without it the rows close up over its place and the panel is as much shorter.
// Below the switches, "Export progress", "Import progress" and "Backups" open their windows.
#include "engine/controls/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/BaseWindowWrapper.h"
#include "ui/ButtonBindings.h"

class SettingsWindow : public BaseWindowWrapper<SettingsWindow> {
public:
    engine::Button* btnClose = nullptr;
    engine::Button* btnMusic = nullptr;
    engine::Image* imgMusic = nullptr;
    engine::Text* txtMusic = nullptr;
    engine::Button* btnVibrate = nullptr;
    engine::Image* imgVibrate = nullptr;
    engine::Text* txtVibrate = nullptr;
    engine::Text* txtVersion = nullptr;
    engine::Button* btnExport = nullptr;
    engine::Button* btnImport = nullptr;
    engine::Button* btnBackups = nullptr;
    engine::Text* txtHint = nullptr;

    static void OpenWindow();

    void OnMusicClick();
    void OnVibrateClick();
    void OnCloseClick() { CloseWindow(); }
    void Refresh();

    void Update() override;

protected:
    void InitCtrl() override;
    void OnPreOpen() override { Refresh(); }
    void InitMsg() override;

private:
    void ShowSwitch(engine::Image* face, engine::Text* caption, bool on, int& shown);
    void ShowHint(bool shown);
    // The panel as its template lays it out has room for the hint; this is how much of it
    // goes when the hint does.
    static constexpr float HINT_ROOM = 120.f;
    bool closedUp_ = false;
    // What each switch shows (-1 not yet), so the faces are set only when they change.
    int musicShown_ = -1, vibrateShown_ = -1, hintShown_ = -1;
};
