#pragma once

#include "platform/core/handle.h"

namespace Kavren {

class Collider;
class Fields;
class Node;

/// A piece of behaviour or appearance on a node. It wakes when its node is first active in the hierarchy, is
/// enabled and disabled with it, and starts before its first update.
class Component : public Object {
public:
    Node& GetNode() const { return *m_Node; }
    bool Enabled() const { return m_Enabled; }
    void SetEnabled(bool enabled);
    /// Enabled, on a node that is active in the hierarchy.
    bool IsLive() const { return m_Live; }
    /// Takes this component off its node: disabled now, destroyed at the end of the frame.
    void Destroy();

    /// Reads the fields that a template gives this component. Every node and component of the template exists
    /// by then, but none is awake. The bake calls this too, so it must do nothing but read.
    virtual void Bind(Fields&) {}

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    /// The base versions of the three updates take the component off that list, so do not call them.
    virtual void FixedUpdate();
    virtual void Update();
    virtual void LateUpdate();
    virtual void OnDisable() {}
    /// Only for a component that has woken.
    virtual void OnDestroy() {}
    /// A collider of this node began or ceased to overlap `other`; one of the two is a trigger.
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}

private:
    friend class Node;

    Node* m_Node = nullptr;
    bool m_Enabled = true;
    bool m_Live = false;
};

} // namespace Kavren
