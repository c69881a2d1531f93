/*
 * Makes a progress code on each opening and offers it by clipboard or download. OnPreOpen creates
 * the code, inspects it and sets usable_, and the rest of the window follows from that flag:
 * either the summary or the error is shown, and both click handlers refuse an unusable code. The
 * text on screen may be shortened, while copy and download take the whole of code_.
 */
#include "ui/ExportWindow.h"

#include <ctime>

#include <fmt/format.h>

#include "core/TimeMgr.h"
#include "engine/platform/Clipboard.h"
#include "engine/platform/TextExchange.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "features/SaveTransfer.h"
#include "scene/Controls.h"
#include "ui/MsgTipWindow.h"
#include "ui/ProgressFacts.h"

namespace {
constexpr const char* NAME = "ExportWindow";
// Enough of the code to see that it is one; the whole of it is on the clipboard.
constexpr std::size_t kShownChars = 120;
}  // namespace

void ExportWindow::InitCtrl() {
    static const panel::Controls<ExportWindow> controls = {
        {"Root/BG/btnClose", &ExportWindow::btnClose, "button"},
        {"Root/BG/btnCopy", &ExportWindow::btnCopy, "button"},
        {"Root/BG/btnDownload", &ExportWindow::btnDownload, "button"},
        {"Root/BG/Summary", &ExportWindow::summary, "inset"},
        {"Root/BG/Code/txtCode", &ExportWindow::txtCode, "label"},
        {"Root/BG/txtSize", &ExportWindow::txtSize, "label"},
        {"Root/BG/txtError", &ExportWindow::txtError, "label"},
    };
    panel::FindControls(*this, gameObject(), controls, NAME);
    // Only a page can hand a file to its player; the copy button then stands alone.
    if (!engine::TextExchange::CanDownload()) {
        if (btnDownload) btnDownload->gameObject()->SetActive(false);
        if (btnCopy) {
            auto* rect = btnCopy->gameObject()->GetComponent<engine::RectTransform>();
            // Only x is reset, so the button keeps its height in the window.
            if (rect) rect->SetAnchoredPosition({0, rect->AnchoredPosition().y});
        }
    }
}

void ExportWindow::OpenWindow() {
    if (!Instance()) return;  // the window manager has logged why
    WindowMgr::Instance().OpenWindow<ExportWindow>();
}

void ExportWindow::InitMsg() {
    static const panel::Clicks<ExportWindow> clicks = {
        {&ExportWindow::btnClose, &ExportWindow::OnCloseClick},
        {&ExportWindow::btnCopy, &ExportWindow::OnCopyClick},
        {&ExportWindow::btnDownload, &ExportWindow::OnDownloadClick},
    };
    panel::BindClicks(*this, clicks, subs_);
}

void ExportWindow::OnPreOpen() {
    code_ = SaveTransfer::Export();
    // What the code holds is read back from the code itself, so the window shows what a
    // paste will bring, not what the game believes it wrote.
    SaveTransfer::Inspection read = SaveTransfer::Inspect(code_);
    // Set again on each opening, so a failed export does not block the next one.
    usable_ = read.ok;
    Util::SetExpandActive(summary, usable_);
    if (txtError) Util::SetExpandActive(txtError->gameObject(), !usable_);
    progress_facts::Show(summary, read.summary);
    if (!usable_) Util::SetText(txtError, read.error);
    // An unusable code only greys the buttons. They still take clicks, so that the handlers can
    // say why nothing happens. A missing button or one without an image is skipped.
    for (engine::Button* b : {btnCopy, btnDownload})
        if (auto* face = b ? b->gameObject()->GetComponent<engine::Image>() : nullptr)
            Util::SetSprite(face, usable_ ? (b == btnCopy ? "btn_green" : "btn_blue") : "btn_off", "Window", false);
    // A code of 500 characters shows its first 120 and an ellipsis; one of exactly 120 is shown
    // whole. The size line below counts the full code.
    std::string shown = code_.size() > kShownChars ? code_.substr(0, kShownChars) + "\u2026" : code_;
    Util::SetText(txtCode, shown);
    Util::SetText(txtSize, "{0} characters", code_.size());
}

void ExportWindow::OnCopyClick() {
    if (!usable_) {
        MsgTipWindow::ShowTip("Not copied: this code would not import");
        return;
    }
    // The outcome arrives through the callback, so the tip waits for it. The lambda captures
    // nothing and therefore does not depend on the window still being open.
    engine::Clipboard::SetText(code_, [](const engine::ClipboardResult& r) {
        if (r.ok)
            MsgTipWindow::ShowTip("Copied");
        else
            MsgTipWindow::ShowTip("Not copied: {0}", r.why);
    });
}

// The date is the player's local day. tm_year counts from 1900 and tm_mon from 0, so 124 and 0
// become 2024-01. If the time cannot be converted, the name goes without a date.
std::string ExportWindow::FileName(std::int64_t unixSeconds) {
    std::time_t t = static_cast<std::time_t>(unixSeconds);
    std::tm local{};
    if (!localtime_r(&t, &local)) return "idlefactory-save.txt";
    return fmt::format("idlefactory-save-{:04}-{:02}-{:02}.txt", local.tm_year + 1900, local.tm_mon + 1,
                       local.tm_mday);
}

void ExportWindow::OnDownloadClick() {
    if (!usable_) {
        MsgTipWindow::ShowTip("Not downloaded: this code would not import");
        return;
    }
    // Filled in by Download and shown only when it returns false.
    std::string why;
    if (engine::TextExchange::Download(FileName(TimeMgr::GetTimeStamp(true)), code_, why))
        MsgTipWindow::ShowTip("Downloaded");
    else
        MsgTipWindow::ShowTip("Not downloaded: {0}", why);
}
