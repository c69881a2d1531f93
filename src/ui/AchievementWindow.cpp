/*
 * Fills a recycling list with achievements and shows a reward panel when one is collected. Opening
 * fetches the data pointers and sets the row count; the list then asks for each row through
 * `OnFill`, which hands the matching entry to the item's view. A collected row reports back
 * through the view's callback, which leads to `ShowComplete` and a redraw of the rows in view.
 */
#include "ui/AchievementWindow.h"

#include "core/Util.h"
#include "engine/time/Tasks.h"
#include "features/AchievementMgr.h"
#include "scene/Controls.h"
#include "sdk/AdManager.h"
#include "ui/AchievementView.h"
#include "ui/ButtonBindings.h"

void AchievementWindow::InitCtrl() {
    engine::SceneObject* o = gameObject();
    static const panel::Controls<AchievementWindow> controls = {
        {"Root/BG/btnClose", &AchievementWindow::btnClose},
        {"Root/BG/achievementBg/Scroll", &AchievementWindow::scrollList},
        {"Root/BG/achievementBg/Scroll", &AchievementWindow::scrollRect},
        {"Root/BG/achievementBg/Scroll/achievements/achievement", &AchievementWindow::itemTemplate},
        {"Root/Complete", &AchievementWindow::completePanel},
        {"Root/Complete/txtTip", &AchievementWindow::txtTip},
        {"Root/Complete/btnOK", &AchievementWindow::btnOK},
    };
    panel::FindControls(*this, o, controls, WindowName());
    // The template is only a pattern for rows, so it must not show as a row itself.
    Util::SetExpandActive(itemTemplate, false);
    Util::SetExpandActive(completePanel, false);
    if (scrollList) scrollList->onFill = [this](engine::SceneObject* item, int row) { OnFill(item, row); };
}

void AchievementWindow::OnOpen() {
    // Fetched again at each opening. This runs when the opening animation ends, so until then the
    // list keeps the count set by the previous opening.
    dataList = AchievementMgr::Instance().GetDataList();
    if (!scrollList) return;
    scrollList->SetCount(static_cast<int>(dataList.size()));
    // The list has been laid out for its rows only after this frame.
    StartCoroutine(engine::Sequence({[] { return engine::Wait::NextFrame(); },
                                     [this] {
                                         // Leftover scroll motion is stopped first, or it could
                                         // carry the list away from the top again.
                                         if (scrollRect) scrollRect->StopMovement();
                                         if (scrollList) scrollList->ScrollToTop();
                                         return engine::Wait::Finished();
                                     }}));
}

void AchievementWindow::InitMsg() {
    static const panel::Clicks<AchievementWindow> clicks = {
        {&AchievementWindow::btnClose, &AchievementWindow::CloseWindow},
        {&AchievementWindow::btnOK, &AchievementWindow::OnOKClick},
    };
    panel::BindClicks(*this, clicks, subs_);
}

void AchievementWindow::OnFill(engine::SceneObject* item, int row) {
    // The list counts rows from 1, the vector from 0: with three entries, rows 1 to 3 read indexes
    // 0 to 2, while rows 0 and 4 are ignored.
    if (row < 1 || row > static_cast<int>(dataList.size())) return;
    AchievementView* view = Util::AddMissingComponent<AchievementView>(item);
    // A recycled item comes back with its view and callback still attached, so both are set up
    // once per item and only the data changes.
    if (!view->onCollected)
        view->onCollected = [this](const std::string& reward) { ShowComplete(reward); };
    view->SetData(dataList[row - 1]);
}

void AchievementWindow::ShowComplete(const std::string& reward) {
    Util::SetText(txtTip, reward);
    Util::SetExpandActive(completePanel, true);
    // `dataList` is not fetched again here, so the number and order of rows stay as they were at
    // opening.
    if (scrollList) scrollList->RefreshVisible();
}

void AchievementWindow::OnOKClick() {
    Util::SetExpandActive(completePanel, false);
    // With no ad manager in existence, OK just hides the panel.
    if (VantoGames::AdManager::Exists()) VantoGames::AdManager::Instance().ShowInterstitialAD();
}
