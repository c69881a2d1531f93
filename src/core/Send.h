#pragma once
// The message bus. Subscribers register a handler for one kind; a post calls, at once
// and in subscription order, every handler subscribed when the post began (a snapshot:
// handlers added or removed during a post take effect from the next post on). A handler
// is identified by its object and member function, so subscribing it twice keeps one
// entry. Subscribe hands back a token that removes exactly that entry when it goes (an
// empty token when the handler was already subscribed: the first token owns the entry);
// a token that outlives its bus does nothing. Nested posts are delivered completely before
// the outer post continues. A handler that throws stops the post and reaches the sender.
#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "core/SendType.h"
#include "core/Singleton.h"
#include "engine/base/Subscription.h"

template <class T, class K>
class BaseSend : public Singleton<K> {
public:
    using Subscription = engine::Subscription;

    // Identity of a handler: the object and the member function (or a free function).
    struct HandlerId {
        const void* object = nullptr;
        std::array<unsigned char, 2 * sizeof(void*)> method{};
        friend bool operator==(const HandlerId& a, const HandlerId& b) {
            return a.object == b.object && a.method == b.method;
        }
    };

    template <T Kind, class Obj, class Owner>
    [[nodiscard]] Subscription Subscribe(Obj* object, void (Owner::*handler)(const PayloadOf<Kind>&)) {
        static_assert(std::is_base_of_v<Owner, Obj>, "the handler must belong to the object");
        Owner* owner = object;
        return Token(Kind, Add(Kind, Id(owner, handler), [owner, handler](const void* args) {
                         (owner->*handler)(*static_cast<const PayloadOf<Kind>*>(args));
                     }));
    }
    template <T Kind>
    [[nodiscard]] Subscription Subscribe(void (*handler)(const PayloadOf<Kind>&)) {
        return Token(Kind, Add(Kind, Id(handler), [handler](const void* args) {
                         handler(*static_cast<const PayloadOf<Kind>*>(args));
                     }));
    }

    template <T Kind>
    void SendMsg(const PayloadOf<Kind>& args = {}) {
        BaseSendMsg(Kind, &args);
    }

    std::size_t ListenerCount(T kind) const {
        auto it = broadcastTable.find(kind);
        return it == broadcastTable.end() ? 0 : it->second->size();
    }

private:
    struct Entry {
        HandlerId id;
        std::function<void(const void*)> call;
        std::uint64_t serial = 0;  // what a token names: ids may be subscribed again later
    };

    template <class Obj, class M>
    static HandlerId Id(Obj* object, M method) {
        static_assert(sizeof(M) <= sizeof(HandlerId::method), "unexpected member pointer size");
        HandlerId id;
        id.object = object;
        std::memcpy(id.method.data(), &method, sizeof(M));
        return id;
    }
    template <class F>
    static HandlerId Id(F* function) {
        HandlerId id;
        std::memcpy(id.method.data(), &function, sizeof(function));
        return id;
    }

    // The new entry's serial, or 0 when the handler was already subscribed.
    std::uint64_t Add(T kind, HandlerId id, std::function<void(const void*)> call) {
        auto& slot = broadcastTable[kind];
        if (slot)
            for (auto& e : *slot)
                if (e.id == id) return 0;
        auto next = slot ? std::make_shared<List>(*slot) : std::make_shared<List>();
        next->push_back({id, std::move(call), ++lastSerial});
        slot = std::move(next);
        return lastSerial;
    }
    Subscription Token(T kind, std::uint64_t serial) {
        if (serial == 0) return {};
        std::weak_ptr<const char> alive = alive_;
        return Subscription([this, alive, kind, serial] {
            if (alive.expired()) return;
            RemoveIf(kind, [serial](const Entry& e) { return e.serial == serial; });
        });
    }
    template <class Match>
    void RemoveIf(T kind, Match match) {
        auto it = broadcastTable.find(kind);
        if (it == broadcastTable.end()) return;
        const List& list = *it->second;
        for (std::size_t i = 0; i < list.size(); ++i)
            if (match(list[i])) {
                auto next = std::make_shared<List>(list);
                next->erase(next->begin() + static_cast<std::ptrdiff_t>(i));
                it->second = std::move(next);
                return;
            }
    }
    void BaseSendMsg(T kind, const void* args) {
        auto it = broadcastTable.find(kind);
        if (it == broadcastTable.end()) return;
        // Lists are replaced, never edited, so holding this one is the snapshot.
        std::shared_ptr<const List> snapshot = it->second;
        for (const auto& e : *snapshot) e.call(args);
    }

    using List = std::vector<Entry>;
    std::unordered_map<T, std::shared_ptr<const List>> broadcastTable;
    std::uint64_t lastSerial = 0;
    // Tokens watch this to know whether their bus still exists.
    std::shared_ptr<const char> alive_ = std::make_shared<const char>('\0');
};

class Send : public BaseSend<SendType, Send> {
    friend class Singleton<Send>;
    Send() = default;
};
