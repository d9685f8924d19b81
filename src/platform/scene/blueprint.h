#pragma once

#include "platform/scene/fields.h"

#include <deque>
#include <unordered_map>

namespace Kavren {

class BlueprintTree;

/// One node of a template, read once so that making a copy has little left to do.
struct Blueprint {
    struct Part {
        std::string_view Type;
        const nlohmann::ordered_json* Values = nullptr;
    };

    std::string Name;
    std::string Tag;
    int Layer = 0;
    bool Active = true;
    Vec3 Position{0};
    Quat Rotation{1, 0, 0, 0};
    Vec3 Scale{1};
    /// Null unless it is a UI node.
    const nlohmann::ordered_json* RectValues = nullptr;
    std::vector<Part> Components;
    std::string_view Location;

    const BlueprintTree* Tree = nullptr;
    const Blueprint* Parent = nullptr;
    std::vector<const Blueprint*> Children;
    /// Its place in hierarchy order, and the place after its last descendant.
    std::size_t Index = 0;
    std::size_t End = 0;

    /// The node that a field of this one means by a path or "@Name"; null when there is none.
    const Blueprint* Resolve(std::string_view reference) const;
};

/// All nodes of a template, with the JSON that they point into.
class BlueprintTree {
public:
    /// Throws `AssetError`.
    BlueprintTree(std::string_view json, std::string path);
    ~BlueprintTree();

    const Blueprint& Root() const { return m_Nodes.front(); }
    /// The first node of that name below `scope`, else in the whole template.
    const Blueprint* FindNamed(std::string_view name, const Blueprint& scope) const;

private:
    const Blueprint& Read(Fields& fields, const Blueprint* parent);

    std::string m_Path;
    std::unique_ptr<const nlohmann::ordered_json> m_Json;
    /// In hierarchy order.
    std::deque<Blueprint> m_Nodes;
    std::unordered_map<std::string_view, std::vector<std::size_t>> m_IndicesByName;
};

} // namespace Kavren
