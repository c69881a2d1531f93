#pragma once
// The column of pop-up tip buttons on the main screen (gifts, treasure chests, guides and
// news, offered by the tip manager). A tapped button hides and opens the tip's window;
// the buttons below it keep their places (its place stays empty until a new tip fills it
// or nothing shows below it); hidden buttons are reused for the next tips, never destroyed. Guide buttons all look
// alike, so one shows at a time: a second guide waits behind it and shows once the
// first is tapped.
#include <memory>
#include <vector>

#include "core/SendType.h"
#include "engine/base/Subscription.h"
#include "engine/controls/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

class TipInfo;
class TipPanelProxy;

class TipBtnView {
public:
    TipBtnView(engine::SceneObject* _go, TipPanelProxy* owner);
    TipBtnView(const TipBtnView&) = delete;
    TipBtnView& operator=(const TipBtnView&) = delete;

    engine::SceneObject* go = nullptr;
    TipInfo* tipInfo = nullptr;
    bool isShow = false;
    engine::Button* btnTip = nullptr;
    engine::Image* imgIcon = nullptr;
    int factoryID = 0;
    TipPanelProxy* tipPanel = nullptr;

    void Show(TipInfo* _tipInfo);
    void OnClick();

private:
    engine::Subscriptions clicks_;  // its own buttons, for as long as it lives
};

class TipPanelProxy {
public:
    explicit TipPanelProxy(engine::SceneObject* go);
    TipPanelProxy(const TipPanelProxy&) = delete;
    TipPanelProxy& operator=(const TipPanelProxy&) = delete;
    ~TipPanelProxy();

    engine::SceneObject* root = nullptr;
    engine::RectTransform* rect = nullptr;
    engine::GridLayoutGroup* gridLayout = nullptr;
    engine::SceneObject* itemTemplate = nullptr;
    std::vector<std::unique_ptr<TipBtnView>> viewList;
    std::vector<TipInfo*> waitingGuides;
    int activeCount = -1;

    void SetData();
    void ClearData();
    void Layout();

    void OnShowTip(const ShowTipArgs& args);
    // After a button was tapped: the next waiting guide, if no guide shows any more.
    void ShowWaiting();

private:
    TipBtnView* TakeItem();
    std::vector<TipBtnView*> InColumnOrder() const;  // the items from the top of the column
    bool GuideShowing() const;
    void Show(TipInfo* tip);
    engine::Subscriptions subs_;  // what it follows while shown
};
