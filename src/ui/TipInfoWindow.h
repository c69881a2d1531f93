/*
 * Carries a tip through one showing of a window: a derived class fills tipInfo, Refresh draws it
 * just before opening, and closing hands it back and forgets it. Derived classes supply drawing
 * and clicks by overriding the empty virtuals, and extend InitCtrl and OnPreClose by calling these
 * versions first.
 */
#pragma once
// The base of the three tip windows: a title, an icon, a close button and an OK button
// at fixed child paths, the tip being shown, and the tip given back (recycled) when the
// window closes.
#include <type_traits>

#include "core/Util.h"
#include "engine/controls/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "features/RewardCommands.h"
#include "features/TipInfo.h"
#include "scene/Controls.h"
#include "ui/BaseWindowWrapper.h"
#include "ui/ButtonBindings.h"

template <class T, class Tip = TipInfo>
class TipInfoWindow : public BaseWindowWrapper<T> {
public:
    engine::Button* btnClose = nullptr;
    engine::Button* btnOK = nullptr;
    engine::Text* txtTitle = nullptr;
    engine::Text* txtBtn = nullptr;
    engine::Image* imgIcon = nullptr;
    Tip* tipInfo = nullptr;

    virtual void OnCloseClick() {}
    virtual void OnOKClick() {}
    virtual void Refresh() {}

protected:
    void InitCtrl() override {
        static const panel::Controls<TipInfoWindow> controls = {
            {"Root/BG/btnClose", &TipInfoWindow::btnClose},
            {"Root/BG/btnOK", &TipInfoWindow::btnOK},
            {"Root/BG/title", &TipInfoWindow::txtTitle},
            {"Root/BG/btnOK/Text", &TipInfoWindow::txtBtn},
            {"Root/BG/icon", &TipInfoWindow::imgIcon},
        };
        panel::FindControls(*this, this->gameObject(), controls, this->WindowName());
    }
    // The tip must already be set when the window is asked to open, since Refresh reads it here.
    void OnPreOpen() override { Refresh(); }
    void OnOpen() override {}
    void OnPreClose() override {
        BaseWindowWrapper<T>::OnPreClose();
        if (tipInfo) {
            // Tip may be a type outside the TipInfo family; it then needs a Recycle() of its own,
            // and the DismissTip branch is discarded for it.
            if constexpr (std::is_base_of_v<TipInfo, Tip>)
                commands::DismissTip(tipInfo);
            else
                tipInfo->Recycle();
            // Cleared so that a second close does not hand the same tip back twice.
            tipInfo = nullptr;
        }
    }
    void InitMsg() override {
        // The pointers name virtual methods, so a click reaches the derived class's override.
        static const panel::Clicks<TipInfoWindow> clicks = {
            {&TipInfoWindow::btnClose, &TipInfoWindow::OnCloseClick},
            {&TipInfoWindow::btnOK, &TipInfoWindow::OnOKClick},
        };
        panel::BindClicks(*this, clicks, this->subs_);
    }

private:
};
