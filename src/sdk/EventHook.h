#pragma once
// A list of listeners for one event. Adding returns a token for removing; invoking
// calls every listener present when the call began, in the order they were added.
#include <functional>
#include <utility>
#include <vector>

namespace VantoGames {

template <class... Args>
class EventHook {
public:
    using Listener = std::function<void(Args...)>;

    int Add(Listener listener) {
        listeners_.emplace_back(++lastId_, std::move(listener));
        return lastId_;
    }
    void Remove(int token) {
        for (auto it = listeners_.begin(); it != listeners_.end(); ++it)
            if (it->first == token) {
                listeners_.erase(it);
                return;
            }
    }
    void Invoke(Args... args) const {
        auto snapshot = listeners_;
        for (auto& [id, listener] : snapshot)
            if (listener) listener(args...);
    }
    std::size_t Count() const { return listeners_.size(); }

private:
    std::vector<std::pair<int, Listener>> listeners_;
    int lastId_ = 0;
};

}  // namespace VantoGames
