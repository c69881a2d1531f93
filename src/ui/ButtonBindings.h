#pragma once
// A window's button handler, attached while the window is open: the token it returns goes
// in the window's subscriptions, so a closed window reacts to nothing.
#include <functional>
#include <utility>

#include "engine/base/Subscription.h"
#include "engine/controls/Button.h"

// A missing button (a gap in the template, logged when the window was built) binds nothing.
[[nodiscard]] inline engine::Subscription BindClick(engine::Button* button, std::function<void()> handler) {
    if (!button) return {};
    return button->onClick.Subscribe(std::move(handler));
}
