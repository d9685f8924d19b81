/*
 * Turns blueprints into nodes in two steps: first the whole tree is made, then its components read
 * their fields. In between, a table shared by the nodes maps each blueprint index to its node, so
 * a field can refer to a node anywhere in the tree. A copy of a sub-tree passes indices outside
 * its range to the copy around it. The tree is adopted by its parent only after all of this.
 */
#include "platform/scene/template_copy.h"

#include "platform/scene/blueprint.h"
#include "platform/scene/rect_transform.h"
#include "platform/scene/scene.h"

namespace Kavren {

/// A component that waits for the rest of the tree before it reads its fields.
struct TemplateCopy::Unbound {
    Component* Target;
    Fields Values;
};

// `End` is one past the last index. A sub-tree with indices 5 to 7 has an end of 8 and gets three
// slots, and blueprint 6 lands in slot 1.
TemplateCopy::TemplateCopy(const Blueprint& root, std::shared_ptr<const TemplateCopy> outer)
    : m_FirstIndex(root.Index), m_Nodes(root.End - root.Index), m_Outer(std::move(outer)) {}

std::unique_ptr<Node> TemplateCopy::Build(const Blueprint& root, std::shared_ptr<const TemplateCopy> outer) {
    std::vector<Unbound> unbound;
    std::unique_ptr<Node> node = Make(root, std::make_shared<TemplateCopy>(root, std::move(outer)), unbound);
    // Starts only once `Make` has returned for the root, when every slot of the table is filled.
    for (auto& [component, fields] : unbound) {
        // Applied before `Bind`, and looked up here for every kind of component, so the key also
        // counts as known.
        if (const std::optional<FieldValue> enabled = fields.Find("enabled"))
            component->SetEnabled(enabled->AsBool());
        component->Bind(fields);
        fields.RejectUnknownKeys();
    }
    return node;
}

Node& TemplateCopy::Instantiate(const Blueprint& root, std::shared_ptr<const TemplateCopy> outer,
                                Node* parent) {
    // An error thrown while building frees the partial tree and leaves the scene as it was.
    std::unique_ptr<Node> node = Build(root, std::move(outer));
    node->m_Name += "(Clone)";
    return (parent ? *parent : Scene::Current()).Adopt(std::move(node));
}

std::unique_ptr<Node> TemplateCopy::Make(const Blueprint& blueprint,
                                         const std::shared_ptr<TemplateCopy>& copy,
                                         std::vector<Unbound>& unbound) {
    std::unique_ptr<Node> node(new Node(blueprint.Name));
    node->m_Tag = blueprint.Tag;
    node->m_Layer = blueprint.Layer;
    node->m_ActiveSelf = blueprint.Active;
    node->m_Position = blueprint.Position;
    node->m_Rotation = blueprint.Rotation;
    node->m_Scale = blueprint.Scale;
    node->m_Blueprint = &blueprint;
    node->m_Copy = copy;
    copy->m_Nodes[blueprint.Index - copy->m_FirstIndex] = node.get();

    if (blueprint.RectValues) {
        // Bound at once, unlike the components below: its fields get no copy to look up other
        // nodes in.
        Fields fields(*blueprint.RectValues, {blueprint.Location, "rect"});
        node->Add<RectTransform>().Bind(fields);
        fields.RejectUnknownKeys();
    }
    for (const Blueprint::Part& part : blueprint.Components) {
        // The fields hold a plain pointer to the copy, which the nodes keep alive through their
        // shared one.
        Fields fields(*part.Values, {blueprint.Location, part.Type, &blueprint, copy.get()});
        std::unique_ptr<Component> component = Scene::Components().Create(part.Type);
        if (!component)
            fields.Fail("unknown component");
        unbound.push_back({&node->AddComponent(std::move(component)), std::move(fields)});
    }
    for (const Blueprint* child : blueprint.Children)
        node->Adopt(Make(*child, copy, unbound));
    return node;
}

Node* TemplateCopy::NodeOf(const Blueprint& blueprint) const {
    // The blueprint has to belong to this copy or to one around it, because a whole template has
    // no outer copy to ask.
    const bool inside = blueprint.Index >= m_FirstIndex && blueprint.Index < m_FirstIndex + m_Nodes.size();
    return inside ? m_Nodes[blueprint.Index - m_FirstIndex] : m_Outer->NodeOf(blueprint);
}

void TemplateCopy::Forget(const Blueprint& blueprint) {
    // Has no range check and does not ask the outer copy, so it must be called on the copy that
    // made the node.
    m_Nodes[blueprint.Index - m_FirstIndex] = nullptr;
}

} // namespace Kavren
