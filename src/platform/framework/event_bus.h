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
    void Prune();

    /// An ended subscription has an empty owner, and stays in its list until no handler is running.
    struct Subscription {
        Handle<Object> Owner;
        std::function<void(const void*)> Handler;
    };
    using Subscriptions = std::vector<std::unique_ptr<Subscription>>;
    struct Queued {
        std::string_view Name;
        std::shared_ptr<const void> Event;
    };

    std::unordered_map<std::string_view, Subscriptions> m_Subscriptions;
    std::deque<Queued> m_Queue;
    /// Subscriptions added since the lists were last pruned.
    int m_Added = 0;
};

} // namespace Kavren
