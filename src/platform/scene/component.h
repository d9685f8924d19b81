#pragma once

#include "platform/core/handle.h"

#include <bitset>
#include <cstdint>

namespace Kavren {

class Collider;
class Fields;
class Node;

/// The calls that a component gets from the frame loop.
enum class Phase { Start, FixedUpdate, Update, LateUpdate };
constexpr std::size_t kPhaseCount = 4;

/// A piece of behaviour or appearance on a node. It wakes when its node is first active in the hierarchy, is
/// enabled and disabled with it, and starts before its first update. Of nodes that become active together,
/// all components wake before any is enabled.
class Component : public Object {
public:
    Node& GetNode() const { return *m_Node; }
    bool Enabled() const { return m_Enabled; }
    void SetEnabled(bool enabled);
    /// Enabled, on a node that is active in the hierarchy.
    bool IsLive() const { return m_Live; }
    /// Takes this component off its node: disabled now, destroyed at the end of the frame.
    void Destroy();
    /// Greater for a component that was put on its node later.
    std::uint64_t CreationOrder() const { return m_CreationOrder; }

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
    /// Its node ceased to be active in the hierarchy. Unlike `OnDisable`, also for a disabled component.
    virtual void OnDeactivate() {}
    /// Only for a component that has woken.
    virtual void OnDestroy() {}
    /// A collider of this node began or ceased to overlap `other`; one of the two is a trigger.
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}

private:
    friend class Node;
    friend class Scheduler;

    enum class Stage : std::uint8_t { Asleep, Waking, Awake };

    void Wake();
    /// Enables or disables it to match what is true by now, whatever callbacks have changed meanwhile.
    void Refresh();

    Node* m_Node = nullptr;
    bool m_Enabled = true;
    bool m_Live = false;
    bool m_Destroyed = false;
    Stage m_Stage = Stage::Asleep;
    std::uint64_t m_CreationOrder = 0;
    /// By `Phase`: the calls that it has no use for, and the scheduler's lists that it is on.
    std::bitset<kPhaseCount> m_Declined;
    std::bitset<kPhaseCount> m_Listed;
};

} // namespace Kavren
