/*
 * Counts the completed buildings of the current world and lets the player enter the next one when
 * none is lacking. RefreshPoint sets the points, the text and the button's cover; OnEnterClick
 * reads that cover to decide whether a tap counts, so the refresh has to come before it.
 */
#include "ui/NewWorldWindow.h"

#include "core/Send.h"
#include "core/Util.h"
#include "economy/FactoryMgr.h"
#include "features/FloorCommands.h"
#include "scene/Controls.h"
#include "ui/ButtonBindings.h"

void NewWorldWindow::InitCtrl() {
    engine::SceneObject* o = gameObject();
    static const panel::Controls<NewWorldWindow> controls = {
        {"Root/TopBG/Text", &NewWorldWindow::txtDesc},
        {"Root/TopBG/btnEnter", &NewWorldWindow::btnEnter},
        {"Root/TopBG/btnEnter/unactive", &NewWorldWindow::imgUnActive},
        {"Root/TopBG/point/pointBg", &NewWorldWindow::pointTemplate},
    };
    panel::FindControls(*this, o, controls, WindowName());
    // The template serves only as the source of copies; NewWorldPoint::Show turns each copy on.
    Util::SetExpandActive(pointTemplate, false);
}

void NewWorldWindow::InitMsg() {
    static const panel::Clicks<NewWorldWindow> clicks = {
        {&NewWorldWindow::btnEnter, &NewWorldWindow::OnEnterClick},
    };
    panel::BindClicks(*this, clicks, subs_);
    subs_ += Send::Instance().Subscribe<SendType::RefreshNewWorld>(this, &NewWorldWindow::OnRefreshNewWorld);
}

void NewWorldWindow::RefreshPoint() {
    FactoryMgr& factories = FactoryMgr::Instance();
    // Without a current world there is nothing to count (and no portal to be at).
    const int n = factories.refWorld ? factories.GetPointCount() : 0;
    int done = 0;
    for (int i = 0; i < n; ++i) {
        if (static_cast<std::size_t>(i) >= pointList.size()) {
            // Stopping early leaves done below n, so the button stays covered.
            if (!pointTemplate) break;
            engine::SceneObject* copy = engine::Instantiate(*pointTemplate, pointTemplate->Parent());
            pointList.push_back(std::make_unique<NewWorldPoint>(copy));
        }
        const bool complete = factories.IsFactoryInfoComplete(i);
        pointList[i]->Show(complete);
        if (complete) ++done;
    }
    // Points beyond this world's count stay in the list, hidden, for a larger world.
    for (std::size_t i = static_cast<std::size_t>(n); i < pointList.size(); ++i) pointList[i]->Clear();
    Util::SetText(txtDesc, DESC, n);
    // With 5 buildings, 4 complete keep the cover on and the fifth takes it off.
    if (imgUnActive) Util::SetExpandActive(imgUnActive->gameObject(), done < n);
}

// The cover's own active flag is the lock; no separate state is kept.
bool NewWorldWindow::Covered() const { return imgUnActive && imgUnActive->gameObject()->ActiveSelf(); }

void NewWorldWindow::OnEnterClick() {
    if (Covered()) return;
    Send::Instance().SendMsg<SendType::HidePortal>();
    // The coin left in the old world's buildings is banked on the way: it flies to the cash.
    double banked = 0;
    // EnterNextWorld must stand first in the condition: it does the move and fills banked, which
    // the next test reads. The coins fly only when the move succeeded and banked something, while
    // the window closes either way.
    if (commands::Ok(commands::EnterNextWorld(&banked)) && banked > 0 && btnEnter)
        Send::Instance().SendMsg<SendType::ShowFlyCoin>({CurrencyType::Cash, btnEnter->gameObject()->WorldPosition(), FLY_COINS});
    CloseWindow();
}
