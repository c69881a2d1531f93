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
        engine::SceneObject* o = this->gameObject();
        btnClose = Util::GetChildControl<engine::Button>(o, "Root/BG/btnClose");
        btnOK = Util::GetChildControl<engine::Button>(o, "Root/BG/btnOK");
        txtTitle = Util::GetChildControl<engine::Text>(o, "Root/BG/title");
        txtBtn = Util::GetChildControl<engine::Text>(o, "Root/BG/btnOK/Text");
        imgIcon = Util::GetChildControl<engine::Image>(o, "Root/BG/icon");
    }
    void OnPreOpen() override { Refresh(); }
    void OnOpen() override {}
    void OnPreClose() override {
        BaseWindowWrapper<T>::OnPreClose();
        if (tipInfo) {
            if constexpr (std::is_base_of_v<TipInfo, Tip>)
                commands::DismissTip(tipInfo);
            else
                tipInfo->Recycle();
            tipInfo = nullptr;
        }
    }
    void InitMsg() override {
        this->subs_ += BindClick(btnClose, [this] { OnCloseClick(); });
        this->subs_ += BindClick(btnOK, [this] { OnOKClick(); });
    }

private:
};
