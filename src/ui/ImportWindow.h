#pragma once
// The import window, opened from the settings panel. "Paste" reads the clipboard; the
// field above it takes a typed or pasted code where the platform has a text field (a
// page), and pastes like "Paste" elsewhere. The code is checked at once: what it holds
// (world, factories complete, cash, diamonds, when it was exported) or the model's
// refusal in red. "Replace" asks "Replace this game?" first; only then is the code
// imported, the current progress kept as a backup, and the game started again with the
// imported one. A refused import changes nothing and says why.
#include <string>

#include "engine/controls/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "features/SaveTransfer.h"
#include "ui/BaseWindowWrapper.h"

class ImportWindow : public BaseWindowWrapper<ImportWindow> {
public:
    engine::Button* btnClose = nullptr;
    engine::Button* btnField = nullptr;
    engine::Text* txtCode = nullptr;
    engine::Button* btnPaste = nullptr;
    engine::SceneObject* summary = nullptr;
    engine::Text* txtError = nullptr;
    engine::Button* btnReplace = nullptr;
    engine::Image* imgReplace = nullptr;
    engine::SceneObject* confirm = nullptr;
    engine::Text* txtConfirmNote = nullptr;
    engine::Button* btnYes = nullptr;
    engine::Button* btnNo = nullptr;

    static void OpenWindow();

    void OnFieldClick();
    void OnPasteClick();
    void OnReplaceClick();
    void OnYesClick();
    void OnNoClick();
    void OnCloseClick() { CloseWindow(); }
    // A code as if pasted: checked and shown.
    void SetCode(const std::string& code);

protected:
    void InitCtrl() override;
    void OnPreOpen() override;
    void InitMsg() override;

private:
    void Show();
    void ShowRefusal(const std::string& why);

    std::string code_;
    SaveTransfer::Inspection read_;
    unsigned opening_ = 0;  // counts the openings, so an answer knows whether it is late
};
