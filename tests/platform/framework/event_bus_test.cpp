/*
 * Subscribes handlers that note what they hear, then compares the notes with the expected order.
 * Listen adds a Ping handler under an owner, and Deliver queues all its pings before it hands any
 * out. The owner is both the key of a subscription and the limit of its life.
 */
#include "platform/framework/event_bus.h"

#include "platform/core/log.h"

#include <gmock/gmock.h>

namespace Kavren {
namespace {

using testing::ElementsAre;

struct Ping {
    int Value;
};
struct Pong {};

class EventBusTest : public testing::Test {
protected:
    void Listen(
        Object& owner, std::string name, std::function<void()> also = [] {}) {
        m_Bus.Subscribe<Ping>(&owner, [=, this](const Ping& ping) {
            // Runs before the note is made, so whatever a handler changes is already in effect
            // when its own name is recorded.
            also();
            m_Heard.push_back(name + std::to_string(ping.Value));
        });
    }
    void Deliver(std::initializer_list<int> pings) {
        for (const int value : pings)
            m_Bus.Fire(Ping{value});
        m_Bus.Deliver();
    }

    EventBus m_Bus;
    Object m_A, m_B, m_C;
    std::vector<std::string> m_Heard;
};

TEST_F(EventBusTest, WhatHandlersFireIsDeliveredAfterWhatWasQueued) {
    Listen(m_A, "a", [this] { m_Bus.Fire(Pong{}); });
    Listen(m_B, "b");
    m_Bus.Subscribe<Pong>(&m_A, [this](const Pong&) { m_Heard.emplace_back("pong"); });
    // Both pings are queued before the first pong is fired, so the pongs come last.
    Deliver({1, 2});
    EXPECT_THAT(m_Heard, ElementsAre("a1", "b1", "a2", "b2", "pong", "pong"));
}

TEST_F(EventBusTest, HandlersMayChangeTheSubscriptionsWhileTheyRun) {
    Listen(m_A, "a", [this] {
        // The handler removes itself while running and must stay intact until it returns, as "a1"
        // is still noted. B misses even the current ping, while C hears only the next one.
        m_Bus.Unsubscribe<Ping>(&m_A);
        m_Bus.UnsubscribeAll(&m_B);
        Listen(m_C, "c");
    });
    Listen(m_B, "b");
    Deliver({1, 2});
    EXPECT_THAT(m_Heard, ElementsAre("a1", "c2"));
}

TEST_F(EventBusTest, ASubscriptionEndsWithItsOwnerAndLetsGoOfItsHandler) {
    const auto captured = std::make_shared<int>();
    for (int use = 0; use < 1000; ++use) {
        Listen(m_A, "a", [captured] {});
        // Ends the owner's subscriptions although the object lives on and is used again.
        m_A.ExpireHandles();
        Deliver({use});
    }
    EXPECT_THAT(m_Heard, ElementsAre());
    EXPECT_EQ(m_Bus.SubscriptionCount(), 0);
    // Handlers may be released late, but they must not pile up over 1000 rounds.
    EXPECT_LT(captured.use_count(), 100);
}

TEST_F(EventBusTest, ASecondSubscriptionIsRefusedAndLogged) {
    std::vector<LogKind> logged;
    Log::SetSink([&](LogKind kind, std::string_view) { logged.push_back(kind); });
    Listen(m_A, "first");
    Listen(m_A, "second");
    Deliver({1});
    // The sink refers to a local vector, so it is taken out before the test returns.
    Log::SetSink({});
    EXPECT_THAT(m_Heard, ElementsAre("first1"));
    EXPECT_THAT(logged, ElementsAre(LogKind::Error, LogKind::Event));
}

} // namespace
} // namespace Kavren
