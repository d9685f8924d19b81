#pragma once

#include "platform/physics/body.h"
#include "platform/physics/collider.h"

#include <vector>

namespace Kavren {

/// The inside of `Physics`: the live colliders and bodies, each in creation order, and who is in which
/// trigger.
class PhysicsWorld {
public:
    static PhysicsWorld& Instance();

    void Add(Collider& collider);
    void Remove(Collider& collider);
    void Add(Body& body);
    void Remove(Body& body);

    const std::vector<Collider*>& Colliders() const { return m_Colliders; }
    const std::vector<Body*>& Bodies() const { return m_Bodies; }

    /// Reports the exits, then the entries, since the last call.
    void UpdateTriggers();

private:
    struct Contact {
        Collider* Trigger = nullptr;
        Collider* Visitor = nullptr;

        /// Two moving triggers that meet are one contact.
        bool operator==(const Contact& other) const {
            return (Trigger == other.Trigger && Visitor == other.Visitor) ||
                   (Trigger == other.Visitor && Visitor == other.Trigger);
        }
        bool Holds() const;
        void Report(void (Component::*callback)(Collider&)) const;
    };

    std::vector<Collider*> m_Colliders;
    std::vector<Body*> m_Bodies;
    std::vector<Contact> m_Contacts;
};

} // namespace Kavren
