#pragma once
// The CEO strip of the main screen: the button of the CEO window, then one portrait
// button per hired CEO (in the CEO list's order). Portrait buttons are copies of a hidden
// template, reused and never destroyed; the strip grows by one row per hired CEO.
#include <memory>
#include <vector>

#include "core/SendType.h"
#include "engine/base/Subscription.h"
#include "engine/controls/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

class CEOInfo;

class CEOPanelBtnView {
public:
    explicit CEOPanelBtnView(engine::SceneObject* go);
    CEOPanelBtnView(const CEOPanelBtnView&) = delete;
    CEOPanelBtnView& operator=(const CEOPanelBtnView&) = delete;

    engine::SceneObject* root = nullptr;
    engine::Button* btnClick = nullptr;
    engine::Image* imgIcon = nullptr;
    CEOInfo* info = nullptr;

    void SetData(CEOInfo* _info);
    void Hide();
    void OnClick();

private:
    engine::Subscriptions clicks_;  // its own buttons, for as long as it lives
};

class CEOPanelProxy {
public:
    explicit CEOPanelProxy(engine::SceneObject* go);
    CEOPanelProxy(const CEOPanelProxy&) = delete;
    CEOPanelProxy& operator=(const CEOPanelProxy&) = delete;
    ~CEOPanelProxy();

    engine::SceneObject* root = nullptr;
    engine::RectTransform* rect = nullptr;
    engine::Button* btnCEO = nullptr;
    engine::SceneObject* itemTemplate = nullptr;
    std::vector<std::unique_ptr<CEOPanelBtnView>> viewList;
    int ceoCount = 0;
    engine::GridLayoutGroup* gridLayout = nullptr;

    void SetData();
    void ClearData();
    void Rebuild();

    void OnCEOUpgrade(const NoArgs&) { Rebuild(); }

private:
    engine::Subscriptions subs_;  // what it follows while shown
};
