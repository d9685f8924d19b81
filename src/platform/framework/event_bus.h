#pragma once

#include "platform/core/handle.h"
#include "platform/core/text.h"

#include <deque>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

namespace Kavren {

/// Queued notifications. An event is a plain struct, kept by value until it has been delivered. Handlers run
/// in the order they subscribed and may subscribe, unsubscribe and fire while they do; a subscription ends
/// with its owner.
class EventBus {
public:
    template <class Event>
    void Fire(Event event) {
        Enqueue(TypeName<Event>(), std::make_shared<const Event>(std::move(event)));
    }

    /// An owner has one handler for each kind of event; a second is refused and logged as an error.
    template <class Event, class Handler>
    void Subscribe(Object* owner, Handler handler) {
        Add(TypeName<Event>(), owner, [handler = std::move(handler)](const void* event) {
            handler(*static_cast<const Event*>(event));
        });
    }
    template <class Owner, class Class, class Event>
    void Subscribe(Owner* owner, void (Class::*method)(const Event&)) {
        Subscribe<Event>(owner, [owner, method](const Event& event) { (owner->*method)(event); });
    }
    /// Harmless without such a subscription.
    template <class Event>
    void Unsubscribe(Object* owner) {
        Remove(TypeName<Event>(), owner);
    }
    void UnsubscribeAll(Object* owner);

    /// Delivers until the queue is empty, including what the handlers fire.
    void Deliver();
    int SubscriptionCount() const;

private:
    void Enqueue(std::string_view name, std::shared_ptr<const void> event);
    void Add(std::string_view name, Object* owner, std::function<void(const void*)> handler);
    void Remove(std::string_view name, Object* owner);
};

} // namespace Kavren
