/*
 * Takes a progress code, shows what it holds and imports it after a confirmation. Typed and pasted
 * text both end in SetCode, which inspects the code and redraws the window through Show. Replace
 * merely opens the question; Yes does the import. code_ and read_ belong together: read_ is the
 * verdict on code_, and the handlers trust it instead of inspecting again.
 */
#include "ui/ImportWindow.h"

#include "core/Util.h"
#include "engine/platform/Clipboard.h"
#include "engine/platform/TextExchange.h"
#include "scene/Controls.h"
#include "ui/MsgTipWindow.h"
#include "ui/ProgressFacts.h"

namespace {
constexpr const char* NAME = "ImportWindow";
// Limits the label alone: a code of 300 characters shows its first 120 and an ellipsis, while
// code_ keeps all 300 for the import.
constexpr std::size_t kShownChars = 120;
const char* const FIELD_HINT = "Paste a code here";

void SetShown(engine::SceneObject* o, bool shown) { Util::SetExpandActive(o, shown); }
// A missing component is passed on as a null object instead of being dereferenced.
void SetShown(engine::Component* c, bool shown) { SetShown(c ? c->gameObject() : nullptr, shown); }
}  // namespace

void ImportWindow::InitCtrl() {
    static const panel::Controls<ImportWindow> controls = {
        {"Root/BG/btnClose", &ImportWindow::btnClose, "button"},
        {"Root/BG/btnField", &ImportWindow::btnField, "button"},
        {"Root/BG/btnField/txtCode", &ImportWindow::txtCode, "label"},
        {"Root/BG/btnPaste", &ImportWindow::btnPaste, "button"},
        {"Root/BG/Summary", &ImportWindow::summary, "inset"},
        {"Root/BG/txtError", &ImportWindow::txtError, "label"},
        {"Root/BG/btnReplace", &ImportWindow::btnReplace, "button"},
        {"Root/BG/btnReplace", &ImportWindow::imgReplace, "image"},
        {"Root/Confirm", &ImportWindow::confirm, "panel"},
        {"Root/Confirm/Box/txtNote", &ImportWindow::txtConfirmNote, "label"},
        {"Root/Confirm/Box/btnYes", &ImportWindow::btnYes, "button"},
        {"Root/Confirm/Box/btnNo", &ImportWindow::btnNo, "button"},
    };
    panel::FindControls(*this, gameObject(), controls, NAME);
}

void ImportWindow::OpenWindow() {
    if (!Instance()) return;  // the window manager has logged why
    WindowMgr::Instance().OpenWindow<ImportWindow>();
}

void ImportWindow::InitMsg() {
    static const panel::Clicks<ImportWindow> clicks = {
        {&ImportWindow::btnClose, &ImportWindow::OnCloseClick},
        {&ImportWindow::btnField, &ImportWindow::OnFieldClick},
        {&ImportWindow::btnPaste, &ImportWindow::OnPasteClick},
        {&ImportWindow::btnReplace, &ImportWindow::OnReplaceClick},
        {&ImportWindow::btnYes, &ImportWindow::OnYesClick},
        {&ImportWindow::btnNo, &ImportWindow::OnNoClick},
    };
    panel::BindClicks(*this, clicks, subs_);
}

void ImportWindow::OnPreOpen() {
    // Every opening starts empty: a code seen before is not imported by a stray tap.
    ++opening_;
    // Code and verdict are reset as a pair. With code_ empty, Show puts the hint in the field and
    // does not treat the missing verdict as a refusal.
    code_.clear();
    read_ = {};
    Show();
}

void ImportWindow::OnFieldClick() {
    // Without a text field on the platform, a tap on the field acts as a tap on Paste.
    if (!engine::TextExchange::CanEnterText()) {
        OnPasteClick();
        return;
    }
    engine::TextExchange::EnterText("Paste or type your progress code",
                                    [this, asked = opening_](std::optional<std::string> text) {
                                        // The answer may come late. If the text was asked for
                                        // during opening 3 and the window has been reopened since,
                                        // opening_ is 4 and the text is dropped; hasOpen covers a
                                        // window that is still closed. An empty optional leaves
                                        // the current code alone.
                                        if (hasOpen && asked == opening_ && text) SetCode(*text);
                                    });
}

void ImportWindow::OnPasteClick() {
    // A page's clipboard answers later; a window closed meanwhile, or opened again since,
    // takes nothing.
    engine::Clipboard::RequestText([this, asked = opening_](const engine::ClipboardResult& r) {
        // A failed read shows its reason as a tip and keeps the code entered before.
        if (!hasOpen || asked != opening_) return;
        if (r.ok)
            SetCode(r.text);
        else
            MsgTipWindow::ShowTip(r.why);
    });
}

void ImportWindow::SetCode(const std::string& code) {
    code_ = code;
    // Inspect must run before Show, which draws from read_.
    read_ = SaveTransfer::Inspect(code_);
    Show();
}

// Draws three states. No code: the hint and a blank summary. Accepted code: its summary and the
// red button. Refused code: the error in place of the summary, and the button in its off look.
void ImportWindow::Show() {
    bool empty = code_.empty();
    std::string shown = code_.size() > kShownChars ? code_.substr(0, kShownChars) + "\u2026" : code_;
    Util::SetText(txtCode, empty ? std::string(FIELD_HINT) : shown);
    bool refused = !empty && !read_.ok;
    SetShown(summary, !refused);
    SetShown(txtError, refused);
    if (refused) Util::SetText(txtError, read_.error);
    if (read_.ok) {
        progress_facts::Show(summary, read_.summary);
    } else {
        // The blank summary also wipes the figures of a code accepted earlier.
        progress_facts::Show(summary, SaveTransfer::Summary{});
    }
    if (imgReplace) Util::SetSprite(imgReplace, read_.ok ? "btn_red" : "btn_off", "Window", false);
    // A question still open would refer to the previous code, so each redraw closes it.
    SetShown(confirm, false);
}

// The button stays clickable in its off look, so both cases that cannot go on explain themselves
// with a tip.
void ImportWindow::OnReplaceClick() {
    if (code_.empty()) {
        MsgTipWindow::ShowTip(FIELD_HINT);
        return;
    }
    if (!read_.ok) {
        MsgTipWindow::ShowTip(read_.error);
        return;
    }
    Util::SetText(txtConfirmNote, "In its place: {0}. The game you play now is kept as a backup.",
                  progress_facts::Line(read_.summary));
    SetShown(confirm, true);
}

void ImportWindow::OnNoClick() { SetShown(confirm, false); }

// Turns an accepted code into a refused one without a new inspection. code_ stays, but with
// read_.ok false a further tap on Replace repeats this reason until another code is set.
void ImportWindow::ShowRefusal(const std::string& why) {
    SetShown(confirm, false);
    SetShown(summary, false);
    SetShown(txtError, true);
    Util::SetText(txtError, why);
    if (imgReplace) Util::SetSprite(imgReplace, "btn_off", "Window", false);
    read_.ok = false;
    read_.error = why;
}

void ImportWindow::OnYesClick() {
    // The import can fail even though the inspection passed, so its own result is checked before
    // success is announced.
    SaveTransfer::ImportResult done = SaveTransfer::Import(code_);
    if (!done.ok) {
        ShowRefusal(done.error);
        return;
    }
    SetShown(confirm, false);
    MsgTipWindow::ShowTip(SaveTransfer::REPLACED);
}
