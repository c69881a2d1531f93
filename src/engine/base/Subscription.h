#pragma once
// A subscription that cleans up after itself: whoever hands one out puts in it how to
// undo exactly that subscription, and the token does so once, when it is reset,
// reassigned or destroyed. A source that may go away first (a bus rebuilt in tests, a
// destroyed button) makes its undo check that the source still lives. Move-only; an
// empty token undoes nothing.
#include <functional>
#include <utility>
#include <vector>

namespace engine {

class Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::function<void()> undo) : undo_(std::move(undo)) {}
    Subscription(Subscription&& other) noexcept : undo_(std::exchange(other.undo_, nullptr)) {}
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            Reset();
            undo_ = std::exchange(other.undo_, nullptr);
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { Reset(); }

    void Reset() {
        if (auto undo = std::exchange(undo_, nullptr)) undo();
    }
    bool Active() const { return static_cast<bool>(undo_); }

private:
    std::function<void()> undo_;
};

// The tokens of one owner, such as everything a window listens to while it is open.
class Subscriptions {
public:
    Subscriptions() = default;
    Subscriptions(Subscriptions&&) noexcept = default;
    Subscriptions& operator=(Subscriptions&& other) noexcept {
        if (this != &other) {
            Reset();
            tokens_ = std::move(other.tokens_);
        }
        return *this;
    }
    ~Subscriptions() { Reset(); }

    Subscriptions& operator+=(Subscription token) {
        if (token.Active()) tokens_.push_back(std::move(token));
        return *this;
    }
    // Undoes every subscription held, in the order they were made.
    void Reset() {
        std::vector<Subscription> tokens = std::move(tokens_);
        tokens_.clear();
        for (auto& t : tokens) t.Reset();
    }
    bool Empty() const { return tokens_.empty(); }

private:
    std::vector<Subscription> tokens_;
};

}  // namespace engine
