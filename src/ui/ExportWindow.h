#pragma once
// The export window, opened from the settings panel: the running game made into a
// progress code, what it holds, the code itself (its start, with its length), "Copy"
// (to the clipboard, the tip "Copied" once it is there) and, in a browser, "Download"
// (the code as the file idlefactory-save-YYYY-MM-DD.txt). The code is made afresh every
// time the window opens and read back at once: one that would not import is not offered,
// and the window says why instead.
#include <cstdint>
#include <string>

#include "engine/controls/Button.h"
#include "engine/ui/Text.h"
#include "ui/BaseWindowWrapper.h"

class ExportWindow : public BaseWindowWrapper<ExportWindow> {
public:
    engine::Button* btnClose = nullptr;
    engine::Button* btnCopy = nullptr;
    engine::Button* btnDownload = nullptr;
    engine::SceneObject* summary = nullptr;
    engine::Text* txtCode = nullptr;
    engine::Text* txtSize = nullptr;
    engine::Text* txtError = nullptr;

    static void OpenWindow();

    void OnCopyClick();
    void OnDownloadClick();
    void OnCloseClick() { CloseWindow(); }
    const std::string& Code() const { return code_; }
    // The downloaded file's name on a day given in Unix seconds.
    static std::string FileName(std::int64_t unixSeconds);

protected:
    void InitCtrl() override;
    void OnPreOpen() override;
    void InitMsg() override;

private:
    std::string code_;
    bool usable_ = false;
};
