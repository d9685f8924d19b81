#pragma once

#include "platform/scene/node.h"

#include <array>

namespace Kavren {

/// The inside of `Scene`: owns the tree, and lists the components that each phase has to call. What is
/// destroyed stays in memory until the end of the frame, which is why a plain pointer to a node or component
/// is good for the rest of the frame, whatever callbacks do.
class Scheduler {
public:
    /// Never destroyed, so that no component runs at exit, when the systems it talks to are gone.
    static Scheduler& Instance();

    Node& Root() { return m_Root; }

    /// Lists a component that has become live. It drops off by itself when it no longer is.
    void Enlist(Component& component);
    void StartNew();
    void Run(Phase phase);

    void Bury(std::unique_ptr<Node> node);
    void Bury(std::unique_ptr<Component> component);
    void FreeBuried();

private:
    struct CallList {
        /// In creation order.
        std::vector<Component*> Members;
        /// Kept apart until the next run, since callbacks enlist while the members are being walked.
        std::vector<Component*> Joining;
    };

    Scheduler();

    void NotifyBuried();

    Node m_Root{""};
    std::array<CallList, kPhaseCount> m_Lists;
    std::vector<std::unique_ptr<Node>> m_BuriedNodes;
    std::vector<std::unique_ptr<Component>> m_BuriedComponents;
};

} // namespace Kavren
