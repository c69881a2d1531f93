#pragma once
// A headline behind a news tip. Either button closes it, which lets the news group
// offer again once no gift or guide is on screen.
#include "engine/ui/Text.h"
#include "ui/TipInfoWindow.h"

class TipNewsInfo;

class TipNewsWindow : public TipInfoWindow<TipNewsWindow> {
public:
    TipNewsInfo* tipNewsInfo = nullptr;
    engine::Text* txtNewsTitle = nullptr;
    engine::Text* txtNewsDesc = nullptr;

    static void OpenWindow(TipInfo* _tipInfo);

    void Refresh() override;
    void OnOKClick() override { CloseWindow(); }
    void OnCloseClick() override { CloseWindow(); }

protected:
    void InitCtrl() override;
    void OnPreClose() override;
};
