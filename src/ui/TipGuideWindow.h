#pragma once
// A guide behind a guide tip: a picture and a line about a feature the player can use
// now. For research, the shop and the spin wheel its button says GO and opens that
// window; for the others it says OK and only closes. Closing gives the guide back, which
// starts its countdown to the next showing.
#include "engine/ui/Text.h"
#include "ui/TipInfoWindow.h"

class TipGuideInfo;

class TipGuideWindow : public TipInfoWindow<TipGuideWindow> {
public:
    TipGuideInfo* tipGuideInfo = nullptr;
    engine::Text* txtDesc = nullptr;

    static void OpenWindow(TipInfo* _tipInfo);

    void Refresh() override;
    void OnOKClick() override;
    void OnCloseClick() override { CloseWindow(); }

protected:
    void InitCtrl() override;
    void OnPreClose() override;
};
