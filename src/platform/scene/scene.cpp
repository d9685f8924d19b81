/*
 * Answers lookups in the node tree and drives the phases of a frame, while the scheduler owns the
 * tree and the call lists. Each phase starts new components before it runs its own calls.
 * Destroyed objects are freed after the last phase, so pointers to them hold until then.
 */
#include "platform/scene/scene.h"

#include "platform/core/errors.h"
#include "platform/core/time.h"
#include "platform/scene/scheduler.h"

namespace Kavren::Scene {

namespace {
Handle<Node> s_Current;

template <class Predicate>
Node* FindActiveBelow(const Node& parent, const Predicate& matches) {
    // Goes depth first, parent before children. An inactive node hides its whole sub-tree.
    for (int i = 0; i < parent.ChildCount(); ++i) {
        Node& node = parent.Child(i);
        if (!node.ActiveInHierarchy())
            continue;
        if (Node* found = matches(node) ? &node : FindActiveBelow(node, matches))
            return found;
    }
    return nullptr;
}
} // namespace

Node& Root() {
    return Scheduler::Instance().Root();
}

Node& Current() {
    return s_Current ? *s_Current : Root();
}

void SetCurrent(Node& scene) {
    s_Current = &scene;
}

Node* Find(std::string_view name) {
    return FindActiveBelow(Root(), [name](const Node& node) { return node.Name() == name; });
}

Node* FindWithTag(std::string_view tag) {
    return FindActiveBelow(Root(), [tag](const Node& node) { return node.Tag() == tag; });
}

Node& Require(std::string_view name) {
    Node* found = Find(name);
    if (!found)
        throw AssetError("scene " + Current().Name(), "has no active node \"" + std::string(name) + '"');
    return *found;
}

Registry<Component>& Components() {
    static Registry<Component> registry;
    return registry;
}

int NodeCount() {
    int count = 0;
    Root().ForEach([&count](const Node&) { ++count; });
    // The root itself is not counted.
    return count - 1;
}

void FixedUpdate() {
    Scheduler::Instance().StartNew();
    // Raised after the new components have started, so the flag covers the fixed calls but not
    // those `Start` calls.
    Time::SetInFixedStep(true);
    Scheduler::Instance().Run(Phase::FixedUpdate);
    Time::SetInFixedStep(false);
}

void Update() {
    Scheduler::Instance().StartNew();
    Scheduler::Instance().Run(Phase::Update);
}

void LateUpdate() {
    Scheduler::Instance().StartNew();
    Scheduler::Instance().Run(Phase::LateUpdate);
    Scheduler::Instance().FreeBuried();
}

} // namespace Kavren::Scene
