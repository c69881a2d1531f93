/*
 * Lists save backups in a fixed set of rows and restores one after a confirmation. Opening takes a
 * copy of the list, and rows refer to it by index. A restore button puts its index in `asked_` and
 * shows the confirm panel; Yes passes that backup's name to `SaveBackups`, No forgets it. The
 * outcome appears as a message tip.
 */
#include "ui/BackupWindow.h"

#include <fmt/format.h>

#include "core/Util.h"
#include "scene/Controls.h"
#include "ui/ButtonBindings.h"
#include "ui/MsgTipWindow.h"
#include "ui/ProgressFacts.h"

namespace {
constexpr const char* NAME = "BackupWindow";

void SetShown(engine::SceneObject* o, bool shown) { Util::SetExpandActive(o, shown); }
// A control that was not found is passed on as a null object instead of being dereferenced.
void SetShown(engine::Component* c, bool shown) { SetShown(c ? c->gameObject() : nullptr, shown); }
}  // namespace

void BackupWindow::InitCtrl() {
    engine::SceneObject* o = gameObject();
    static const panel::Controls<BackupWindow> controls = {
        {"Root/BG/btnClose", &BackupWindow::btnClose, "button"},
        {"Root/BG/txtEmpty", &BackupWindow::txtEmpty, "label"},
        {"Root/Confirm", &BackupWindow::confirm, "panel"},
        {"Root/Confirm/Box/txtNote", &BackupWindow::txtConfirmNote, "label"},
        {"Root/Confirm/Box/btnYes", &BackupWindow::btnYes, "button"},
        {"Root/Confirm/Box/btnNo", &BackupWindow::btnNo, "button"},
    };
    panel::FindControls(*this, o, controls, NAME);
    for (int i = 0; i < ROWS; ++i) {
        Row& r = rows[static_cast<std::size_t>(i)];
        // Rows are named from 1 in the template: index 0 is `row1` and index 4 is `row5`.
        std::string at = fmt::format("Root/BG/row{}", i + 1);
        r.root = panel::Child(o, at, NAME);
        r.txtDate = panel::Control<engine::Text>(o, at + "/txtDate", NAME, "label");
        r.txtHolds = panel::Control<engine::Text>(o, at + "/txtHolds", NAME, "label");
        r.btnRestore = panel::Control<engine::Button>(o, at + "/btnRestore", NAME, "button");
    }
}

void BackupWindow::OpenWindow() {
    if (!Instance()) return;  // the window manager has logged why
    WindowMgr::Instance().OpenWindow<BackupWindow>();
}

void BackupWindow::InitMsg() {
    static const panel::Clicks<BackupWindow> clicks = {
        {&BackupWindow::btnClose, &BackupWindow::OnCloseClick},
        {&BackupWindow::btnYes, &BackupWindow::OnYesClick},
        {&BackupWindow::btnNo, &BackupWindow::OnNoClick},
    };
    panel::BindClicks(*this, clicks, subs_);
    // Each handler captures its own index by value. The tokens go into `subs_`, which is reset on
    // closing, so the buttons are bound again at each opening.
    for (int i = 0; i < ROWS; ++i)
        subs_ += BindClick(rows[static_cast<std::size_t>(i)].btnRestore, [this, i] { OnRestoreClick(i); });
}

void BackupWindow::OnPreOpen() {
    // The list is read only here, so the indexes held by the rows and by `asked_` keep pointing at
    // the same backups while the window is open.
    backups_ = SaveBackups::List();
    asked_ = -1;
    SetShown(confirm, false);
    SetShown(txtEmpty, backups_.empty());
    // With two backups, rows 0 and 1 are filled and rows 2 to 4 hidden; a sixth backup would have
    // no row.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        Row& r = rows[i];
        bool used = i < backups_.size();
        SetShown(r.root, used);
        if (!used) continue;
        const SaveBackups::Backup& b = backups_[i];
        Util::SetText(r.txtDate, b.date);
        Util::SetText(r.txtHolds, b.healthy ? progress_facts::Line(b.summary) : std::string("Damaged: it cannot be restored"));
        // Set both ways, because the same row may have shown a damaged backup at an earlier
        // opening.
        SetShown(r.btnRestore, b.healthy);
    }
}

void BackupWindow::OnRestoreClick(int row) {
    if (row < 0 || static_cast<std::size_t>(row) >= backups_.size() || !backups_[static_cast<std::size_t>(row)].healthy)
        return;
    // Only remembers the choice; nothing is restored until `OnYesClick` reads it.
    asked_ = row;
    const SaveBackups::Backup& b = backups_[static_cast<std::size_t>(row)];
    Util::SetText(txtConfirmNote, "{0}: {1}. The game you play now is kept as a backup.", b.date,
                  progress_facts::Line(b.summary));
    SetShown(confirm, true);
}

void BackupWindow::OnNoClick() {
    asked_ = -1;
    SetShown(confirm, false);
}

void BackupWindow::OnYesClick() {
    // -1 means no question is pending, so a second Yes after the first has been handled ends here.
    if (asked_ < 0 || static_cast<std::size_t>(asked_) >= backups_.size()) return;
    // The backup is looked up before `asked_` is cleared, since the index is the only link to it.
    SaveTransfer::ImportResult done = SaveBackups::Restore(backups_[static_cast<std::size_t>(asked_)].name);
    asked_ = -1;
    SetShown(confirm, false);
    MsgTipWindow::ShowTip(done.ok ? SaveTransfer::REPLACED : done.error);
}
