#pragma once

#include "platform/core/handle.h"

namespace Kavren {

class ActorEntity;

/// Something that an actor carries for a while. The actor owns it, holds at most one of each id, and updates
/// it every frame, paused or not. Its subscriptions end with it.
class BuffBase : public Object {
public:
    BuffBase(ActorEntity& actor, int id) : m_ActorEntity(actor), m_BuffId(id) {}

    virtual void OnAdd() {}
    /// May remove this buff; the object lives until the refresh is over.
    virtual void OnUpdate() {}
    virtual void OnRemove() {}

    ActorEntity& m_ActorEntity;
    const int m_BuffId;
};

} // namespace Kavren
