#pragma once
// The column of pop-up tip buttons on the main screen (gifts, treasure chests, guides and
// news, offered by the tip manager). A tapped button hides and opens the tip's window;
// hidden buttons are reused for the next tips, never destroyed.
#include <memory>
#include <vector>

#include "core/SendType.h"
#include "engine/Button.h"
#include "engine/GridLayoutGroup.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"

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
    int activeCount = -1;

    void SetData();
    void ClearData();
    void Layout();

    void OnShowTip(const ShowTipArgs& args);

private:
    TipBtnView* TakeItem();
    bool subscribed_ = false;
};
