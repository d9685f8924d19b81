#pragma once

#include "platform/scene/node.h"

namespace Kavren {

/// Makes the nodes of a template, or of a sub-tree of one, and remembers which node came from which
/// blueprint. The nodes share it, so that a clone made later finds its surroundings wherever they have moved.
class TemplateCopy {
public:
    /// `outer` is the copy that the fields of a sub-tree reach out into; null for a whole template.
    TemplateCopy(const Blueprint& root, std::shared_ptr<const TemplateCopy> outer);

    /// A bound tree outside the scene. Throws `AssetError`.
    static std::unique_ptr<Node> Build(const Blueprint& root, std::shared_ptr<const TemplateCopy> outer);
    /// The same, put last under `parent` or the current scene.
    static Node& Instantiate(const Blueprint& root, std::shared_ptr<const TemplateCopy> outer, Node* parent);

    /// Null when that node has been freed.
    Node* NodeOf(const Blueprint& blueprint) const;
    void Forget(const Blueprint& blueprint);

private:
    struct Unbound;

    static std::unique_ptr<Node> Make(const Blueprint& blueprint, const std::shared_ptr<TemplateCopy>& copy,
                                      std::vector<Unbound>& unbound);

    std::size_t m_FirstIndex;
    std::vector<Node*> m_Nodes;
    std::shared_ptr<const TemplateCopy> m_Outer;
};

} // namespace Kavren
