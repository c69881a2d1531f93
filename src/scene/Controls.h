#pragma once
// A window, panel or view declares its controls in one table and its buttons' handlers in
// another, and walks them where it finds its controls (InitCtrl, a constructor) and where
// it attaches its handlers (InitMsg, a constructor):
//
//     static const panel::Controls<ShopWindow> controls = {
//         {"Root/BG/btnClose", &ShopWindow::btnClose, "button"},  // a gap is logged
//         {"Root/Scroll", &ShopWindow::scroll},                   // optional: found if there
//     };
//     panel::FindControls(*this, gameObject(), controls, "ShopWindow");
//
//     static const panel::Clicks<ShopWindow> clicks = {{&ShopWindow::btnClose, &ShopWindow::OnCloseClick}};
//     panel::BindClicks(*this, clicks, subs_);
//
// Every control is found through panel::Control (scene/ControlLookup.h). A line with a kind
// ("button", "label", …) reports a gap in the template under the owner's name, once, when
// the owner is built; a line without one is an optional part and says nothing. A scene
// object line (a group, a template row) finds the child itself.
#include <functional>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/animation/ParticleEffect.h"
#include "engine/base/Subscription.h"
#include "engine/controls/Button.h"
#include "engine/controls/RecyclingList.h"
#include "engine/controls/ScrollRect.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "scene/ControlLookup.h"

namespace panel {

template <class W>
struct ControlLine {
    using Member = std::variant<engine::SceneObject* W::*, engine::Button* W::*, engine::Text* W::*,
                                engine::Image* W::*, engine::Animator* W::*, engine::ScrollRect* W::*,
                                engine::RecyclingList* W::*, engine::ParticleEffect* W::*>;
    std::string_view path;  // below the owner's root
    Member member;
    std::string_view kind = {};  // named when missing; empty: an optional part
};

template <class W>
using Controls = std::vector<ControlLine<W>>;

namespace detail {
inline void Fill(engine::SceneObject*& slot, engine::SceneObject* root, std::string_view path,
                 std::string_view owner, std::string_view kind) {
    slot = Child(root, path, kind.empty() ? std::string_view{} : owner);
}
template <class T>
void Fill(T*& slot, engine::SceneObject* root, std::string_view path, std::string_view owner, std::string_view kind) {
    slot = Control<T>(root, path, owner, kind);
}
}  // namespace detail

// Fills every member of the table from the children of root, in the table's order.
template <class W>
void FindControls(W& owner, engine::SceneObject* root, const Controls<W>& table, std::string_view ownerName) {
    for (const ControlLine<W>& line : table)
        std::visit([&](auto member) { detail::Fill(owner.*member, root, line.path, ownerName, line.kind); },
                   line.member);
}

template <class W>
struct ClickLine {
    engine::Button* W::*button;
    std::function<void(W&)> handler;  // a handler method, or a call with its arguments
};

template <class W>
using Clicks = std::vector<ClickLine<W>>;

// Attaches every handler of the table to its button, the tokens going into subs; a missing
// button binds nothing.
template <class W>
void BindClicks(W& owner, const Clicks<W>& table, engine::Subscriptions& subs) {
    for (const ClickLine<W>& line : table) {
        engine::Button* button = owner.*line.button;
        if (!button) continue;
        subs += button->onClick.Subscribe([&owner, handler = line.handler] { handler(owner); });
    }
}

}  // namespace panel
