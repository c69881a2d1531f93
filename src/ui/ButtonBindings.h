#pragma once
// The button handlers a window attaches while it is open: bound in InitMsg, all removed
// again in ClearMsg, so a closed window reacts to nothing.
#include <functional>
#include <utility>
#include <vector>

#include "engine/controls/Button.h"

class ButtonBindings {
public:
    ButtonBindings() = default;
    ButtonBindings(const ButtonBindings&) = delete;
    ButtonBindings& operator=(const ButtonBindings&) = delete;

    // A missing button (a gap in the template, logged when the window was built) is skipped.
    void Bind(engine::Button* button, std::function<void()> handler) {
        if (!button) return;
        bound_.emplace_back(button, button->onClick.AddListener(std::move(handler)));
    }
    void UnbindAll() {
        for (auto& [button, id] : bound_) button->onClick.RemoveListener(id);
        bound_.clear();
    }

private:
    std::vector<std::pair<engine::Button*, int>> bound_;
};
