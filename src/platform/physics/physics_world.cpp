/*
 * Lists the enabled colliders and bodies, and the pairs of trigger and visitor found overlapping.
 * `UpdateTriggers` first reports the pairs that have parted and then the new ones; a pair stays in
 * `m_Contacts` in between, so that entering is told once. Colliders and bodies add and remove
 * themselves as they are enabled and disabled.
 */
#include "platform/physics/physics_world.h"

#include "platform/scene/node.h"

#include <algorithm>

namespace Kavren {

namespace {
// A binary search, which needs the list to be sorted already. A component that is disabled and
// enabled again gets its old place back, so the order of callbacks does not depend on such
// changes.
template <class T>
void InsertInCreationOrder(std::vector<T*>& list, T& item) {
    const auto later = std::partition_point(list.begin(), list.end(), [&item](const T* other) {
        return other->CreationOrder() < item.CreationOrder();
    });
    list.insert(later, &item);
}

void Tell(const Collider& collider, void (Component::*callback)(Collider&), Collider& other) {
    std::vector<Component*> listeners;
    for (const auto& component : collider.GetNode().Components())
        listeners.push_back(component.get());
    for (Component* listener : listeners) {
        // An earlier listener's callback may have switched this one off.
        if (listener->IsLive())
            (listener->*callback)(other);
    }
}
} // namespace

PhysicsWorld& PhysicsWorld::Instance() {
    // Never destroyed, like the scene whose components it lists.
    static PhysicsWorld* const instance = new PhysicsWorld;
    return *instance;
}

void PhysicsWorld::Add(Collider& collider) {
    InsertInCreationOrder(m_Colliders, collider);
}

void PhysicsWorld::Remove(Collider& collider) {
    std::erase(m_Colliders, &collider);
    // These pairs go without an exit report. If they stayed, the next check would follow pointers
    // to a collider that may be gone.
    std::erase_if(m_Contacts, [&collider](const Contact& contact) {
        return contact.Trigger == &collider || contact.Visitor == &collider;
    });
}

void PhysicsWorld::Add(Body& body) {
    InsertInCreationOrder(m_Bodies, body);
}

void PhysicsWorld::Remove(Body& body) {
    std::erase(m_Bodies, &body);
}

// Callbacks may change every list, so copies are walked and each pair is judged when its turn comes.
void PhysicsWorld::UpdateTriggers() {
    for (const Contact& contact : std::vector(m_Contacts)) {
        // When an earlier callback has already removed the pair, nothing is erased and no exit is
        // told.
        if (!contact.Holds() && std::erase(m_Contacts, contact) > 0)
            contact.Report(&Component::OnTriggerExit);
    }

    std::vector<Collider*> triggers = m_Colliders;
    std::erase_if(triggers, [](const Collider* collider) { return !collider->IsTrigger; });
    for (Body* body : std::vector(m_Bodies)) {
        Collider* visitor = body->GetCollider();
        if (!visitor)
            continue;
        for (Collider* trigger : triggers) {
            const Contact contact{trigger, visitor};
            if (contact.Holds() &&
                std::find(m_Contacts.begin(), m_Contacts.end(), contact) == m_Contacts.end()) {
                // Recorded before the report, so that a callback that disables either collider
                // removes the pair as well.
                m_Contacts.push_back(contact);
                contact.Report(&Component::OnTriggerEnter);
            }
        }
    }
}

bool PhysicsWorld::Contact::Holds() const {
    // A trigger does not meet the body of its own node.
    return Trigger->IsLive() && Visitor->IsLive() && &Trigger->GetNode() != &Visitor->GetNode() &&
           Trigger->WorldShape().Overlaps(Visitor->WorldShape());
}

void PhysicsWorld::Contact::Report(void (Component::*callback)(Collider&)) const {
    Tell(*Visitor, callback, *Trigger);
    Tell(*Trigger, callback, *Visitor);
}

} // namespace Kavren
