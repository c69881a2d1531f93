#pragma once
// The backups window, opened from the settings panel: the newest backups of the progress
// (one a day, and the game kept before each import or restore), each with its date, what
// it holds and "Restore". A damaged backup says so and offers nothing. "Restore" asks
// first; a restore keeps the current progress as a backup of its own and starts the game
// again with the restored one. A refusal shows the model's message and changes nothing.
#include <array>
#include <string>
#include <vector>

#include "engine/controls/Button.h"
#include "engine/ui/Text.h"
#include "features/SaveBackups.h"
#include "ui/BaseWindowWrapper.h"

class BackupWindow : public BaseWindowWrapper<BackupWindow> {
public:
    static constexpr int ROWS = 5;
    struct Row {
        engine::SceneObject* root = nullptr;
        engine::Text* txtDate = nullptr;
        engine::Text* txtHolds = nullptr;
        engine::Button* btnRestore = nullptr;
    };

    engine::Button* btnClose = nullptr;
    std::array<Row, ROWS> rows;
    engine::Text* txtEmpty = nullptr;
    engine::SceneObject* confirm = nullptr;
    engine::Text* txtConfirmNote = nullptr;
    engine::Button* btnYes = nullptr;
    engine::Button* btnNo = nullptr;

    static void OpenWindow();

    void OnRestoreClick(int row);
    void OnYesClick();
    void OnNoClick();
    void OnCloseClick() { CloseWindow(); }

protected:
    void InitCtrl() override;
    void OnPreOpen() override;
    void InitMsg() override;

private:
    std::vector<SaveBackups::Backup> backups_;
    int asked_ = -1;  // the row whose restore waits for the answer
};
