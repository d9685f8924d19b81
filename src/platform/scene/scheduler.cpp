/*
 * Keeps one list of components per phase and calls each list in creation order. Newly live
 * components wait in a joining list and are merged in when the phase next runs; those no longer
 * live, or declining the phase, drop out after the walk. Destroyed nodes and components are held
 * until the end of the frame, then told, unlisted and freed, in that order.
 */
#include "platform/scene/scheduler.h"

#include <algorithm>
#include <utility>

namespace Kavren {

namespace {
constexpr auto kStart = static_cast<std::size_t>(Phase::Start);
// Indexed by phase, so the order here has to match the values of `Phase`.
constexpr std::array<void (Component::*)(), kPhaseCount> kCalls = {
    &Component::Start, &Component::FixedUpdate, &Component::Update, &Component::LateUpdate};

bool CreatedEarlier(const Component* a, const Component* b) {
    return a->CreationOrder() < b->CreationOrder();
}
} // namespace

Scheduler& Scheduler::Instance() {
    static Scheduler* const instance = new Scheduler;
    return *instance;
}

Scheduler::Scheduler() {
    // The root has no parent to take this from.
    m_Root.m_ActiveInHierarchy = true;
}

void Scheduler::Enlist(Component& component) {
    for (std::size_t phase = 0; phase < kPhaseCount; ++phase) {
        // The listed flag prevents a second entry when a component is switched off and on again
        // before the list is pruned.
        if (!component.m_Declined[phase] && !component.m_Listed[phase]) {
            component.m_Listed[phase] = true;
            m_Lists[phase].Joining.push_back(&component);
        }
    }
}

void Scheduler::StartNew() {
    // A `Start` may enlist further components, hence the loop. Members can also remain after a
    // run: one that was not live when the walk passed it, but was enabled by a later `Start`, is
    // still listed and gets its turn on the next pass.
    while (!m_Lists[kStart].Joining.empty() || !m_Lists[kStart].Members.empty())
        Run(Phase::Start);
}

void Scheduler::Run(Phase phase) {
    const auto index = static_cast<std::size_t>(phase);
    std::vector<Component*>& members = m_Lists[index].Members;
    std::vector<Component*>& joining = m_Lists[index].Joining;

    std::sort(joining.begin(), joining.end(), CreatedEarlier);
    const auto firstNew = members.insert(members.end(), joining.begin(), joining.end());
    // Both parts are already sorted, so a merge is enough to keep creation order.
    std::inplace_merge(members.begin(), firstNew, members.end(), CreatedEarlier);
    joining.clear();

    for (Component* component : members) {
        // A declined start also records that it has happened. The start phase therefore skips
        // those already started, and other phases skip those not yet started: a component created
        // during an update waits for the next `StartNew`.
        const bool started = component->m_Declined[kStart];
        if (!component->m_Live || started == (phase == Phase::Start))
            continue;
        component->m_Declined[kStart] = true;
        (component->*kCalls[index])();
    }

    std::erase_if(members, [index](Component* component) {
        // Clearing the flag lets `Enlist` add the component again later.
        component->m_Listed[index] = component->m_Live && !component->m_Declined[index];
        return !component->m_Listed[index];
    });
}

void Scheduler::Bury(std::unique_ptr<Node> node) {
    m_BuriedNodes.push_back(std::move(node));
}

void Scheduler::Bury(std::unique_ptr<Component> component) {
    m_BuriedComponents.push_back(std::move(component));
}

void Scheduler::FreeBuried() {
    while (!m_BuriedNodes.empty() || !m_BuriedComponents.empty()) {
        NotifyBuried();
        const auto destroyed = [](const Component* component) { return component->m_Destroyed; };
        // The lists hold plain pointers, so the dying must leave them before the memory goes.
        for (CallList& list : m_Lists) {
            std::erase_if(list.Members, destroyed);
            std::erase_if(list.Joining, destroyed);
        }
        // Taken out first, because a destructor may destroy something more.
        const auto nodes = std::exchange(m_BuriedNodes, {});
        // Both batches are freed at the end of this pass; whatever their destructors bury is
        // handled by the next one.
        const auto components = std::exchange(m_BuriedComponents, {});
    }
}

// Everything is told before anything is freed, so `OnDestroy` may still use the other parts of its template.
void Scheduler::NotifyBuried() {
    // Indices survive the vectors growing when an `OnDestroy` buries more, and the outer loop then
    // picks up the additions.
    std::size_t nextNode = 0;
    std::size_t nextComponent = 0;
    while (nextNode < m_BuriedNodes.size() || nextComponent < m_BuriedComponents.size()) {
        std::vector<Component*> dying;
        while (nextComponent < m_BuriedComponents.size())
            dying.push_back(m_BuriedComponents[nextComponent++].get());
        while (nextNode < m_BuriedNodes.size()) {
            m_BuriedNodes[nextNode++]->ForEach([&dying](Node& node) {
                for (const auto& component : node.Components())
                    dying.push_back(component.get());
            });
        }
        for (Component* component : dying) {
            if (component->m_Stage != Component::Stage::Asleep)
                component->OnDestroy();
        }
    }
}

} // namespace Kavren
