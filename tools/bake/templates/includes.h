#pragma once

#include "bake/core/context.h"

namespace Kavren::Bake {

/// Replaces each `include` in a node tree by the part it names. One serves one job: it keeps what it has
/// parsed.
class IncludeResolver {
public:
    explicit IncludeResolver(const std::vector<Source>& parts) : m_Sources(parts) {}

    /// The same tree with only plain nodes in it.
    Yaml Resolve(const Yaml& root) { return ResolveNode(root, 0); }

private:
    Yaml ResolveNode(const Yaml& node, int depth);
    Yaml ResolveChildren(const Yaml& children, int depth);
    const Yaml& Part(const Yaml& name);

    const std::vector<Source>& m_Sources;
    std::map<std::string, Yaml> m_Parsed;
};

} // namespace Kavren::Bake
