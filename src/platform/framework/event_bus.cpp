/*
 * Queues events and hands them to the handlers subscribed under the event's type name. Enqueue
 * only appends; handlers run in Deliver, one event at a time. Since they may change the
 * subscriptions meanwhile, Remove just empties the owner, and Prune erases such entries after the
 * queue has run dry.
 */
#include "platform/framework/event_bus.h"

#include "platform/core/log.h"

#include <fmt/core.h>

#include <algorithm>

namespace Kavren {

namespace {
/// Lists of events that are never fired would otherwise grow with every owner that comes and goes.
constexpr int kAddedBetweenPrunes = 32;
} // namespace

void EventBus::Enqueue(std::string_view name, std::shared_ptr<const void> event) {
    m_Queue.push_back({name, std::move(event)});
}

void EventBus::Add(std::string_view name, Object* owner, std::function<void(const void*)> handler) {
    Subscriptions& list = m_Subscriptions[name];
    // An ended subscription has no owner and does not match, so an object may subscribe again
    // before the list is pruned.
    if (std::any_of(list.begin(), list.end(), [owner](const auto& other) { return other->Owner == owner; })) {
        Log::Error(fmt::format("an object subscribes to {} twice", name));
        return;
    }
    // Held by pointer, so that a handler stays in place while it runs even if the list grows.
    list.push_back(std::make_unique<Subscription>(Subscription{owner, std::move(handler)}));
    ++m_Added;
}

void EventBus::Remove(std::string_view name, Object* owner) {
    const auto found = m_Subscriptions.find(name);
    if (found == m_Subscriptions.end())
        return;
    // Erasing here could destroy the handler that is running and shift the indexes in Deliver.
    for (const auto& subscription : found->second)
        if (subscription->Owner == owner)
            subscription->Owner = nullptr;
}

void EventBus::UnsubscribeAll(Object* owner) {
    for (const auto& entry : m_Subscriptions)
        Remove(entry.first, owner);
}

void EventBus::Deliver() {
    while (!m_Queue.empty()) {
        // Taken out of the queue first, because handlers may push to it; this copy keeps the event
        // alive until the last of them returns.
        const Queued next = std::move(m_Queue.front());
        m_Queue.pop_front();
        Log::Write(LogKind::Event, next.Name);
        const auto found = m_Subscriptions.find(next.Name);
        if (found == m_Subscriptions.end())
            continue;
        // Whoever subscribes during this event hears only the later ones.
        const Subscriptions& list = found->second;
        // A new subscription may reallocate the list or rehash the map; the index and the
        // reference survive both. The owner is tested right before the call, so a handler removed
        // by an earlier one is skipped.
        for (std::size_t i = 0, count = list.size(); i < count; ++i)
            if (list[i]->Owner)
                list[i]->Handler(next.Event.get());
    }
    // After 31 additions the lists stay as they are; with the 32nd they are pruned here.
    if (m_Added >= kAddedBetweenPrunes)
        Prune();
}

void EventBus::Prune() {
    m_Added = 0;
    for (auto& entry : m_Subscriptions)
        std::erase_if(entry.second, [](const auto& subscription) { return !subscription->Owner; });
}

int EventBus::SubscriptionCount() const {
    int count = 0;
    for (const auto& entry : m_Subscriptions)
        for (const auto& subscription : entry.second)
            count += subscription->Owner ? 1 : 0;
    return count;
}

} // namespace Kavren
