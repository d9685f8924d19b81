/*
 * Keeps the scene tree's structure, ownership and activity in step. Nodes own their children and
 * components; what is destroyed or removed passes to the `Scheduler` instead of being freed on the
 * spot, so raw pointers held during callbacks stay usable. Creation, destruction and moves are
 * built on `Adopt` and `Detach`. A node's activity combines its own switch, its destroyed flag and
 * its parent's activity, and a change spreads through the sub-tree before any component is told.
 */
#include "platform/scene/node.h"

#include "platform/core/errors.h"
#include "platform/scene/rect_transform.h"
#include "platform/scene/scene.h"
#include "platform/scene/scheduler.h"
#include "platform/scene/template_copy.h"

#include <algorithm>

namespace Kavren {

namespace {
// One counter for the components of all nodes, so their creation orders can be compared across the
// scene.
std::uint64_t s_ComponentsCreated = 0;

// The item must be in the list, as the search result is used unchecked. Erasing keeps the others
// in order.
template <class T>
std::unique_ptr<T> TakeOut(std::vector<std::unique_ptr<T>>& owners, const T& item) {
    const auto found = std::find_if(owners.begin(), owners.end(),
                                    [&item](const auto& owner) { return owner.get() == &item; });
    std::unique_ptr<T> taken = std::move(*found);
    owners.erase(found);
    return taken;
}
} // namespace

Node::Node(std::string name) : m_Name(std::move(name)) {}

Node::~Node() {
    if (m_Copy)
        m_Copy->Forget(*m_Blueprint);
}

Node& Node::Create(std::string name, Node* parent) {
    return (parent ? *parent : Scene::Current()).Adopt(std::unique_ptr<Node>(new Node(std::move(name))));
}

Node& Node::Clone(Node* parent) const {
    if (!m_Blueprint)
        throw std::logic_error(Path() + " cannot be cloned: it does not come from a template");
    return TemplateCopy::Instantiate(*m_Blueprint, m_Copy, parent);
}

void Node::Destroy() {
    // A second call does nothing, and neither does a call on a node without a parent, such as a
    // root.
    if (m_Destroyed || !m_Parent)
        return;
    // Marking comes first, so `RefreshActive` finds the whole sub-tree inactive. `Bury` takes the
    // ownership that `Detach` gives up, which keeps this node alive for the two calls after it.
    MarkDestroyed();
    Scheduler::Instance().Bury(Detach());
    RefreshActive();
    RetireTree();
}

void Node::DestroyChildren() {
    // Walks a copy, because each `Destroy` erases an entry from `m_Children`.
    for (Node* child : Children())
        child->Destroy();
}

void Node::MarkDestroyed() {
    m_Destroyed = true;
    for (const auto& component : m_Components)
        component->m_Destroyed = true;
    for (const auto& child : m_Children)
        child->MarkDestroyed();
}

void Node::RetireTree() {
    Retire();
    for (const auto& component : m_Components)
        component->Retire();
    for (const auto& child : m_Children)
        child->RetireTree();
}

void Node::SetActive(bool active) {
    m_ActiveSelf = active;
    RefreshActive();
}

// The flags of the whole sub-tree are settled before the first callback, which may then change anything.
void Node::RefreshActive() {
    if (!m_Parent)
        return;
    std::vector<Component*> affected;
    SpreadActive(affected);
    // Every component is woken before the first is refreshed, so a refresh may rely on its
    // neighbours being awake.
    for (Component* component : affected)
        component->Wake();
    for (Component* component : affected) {
        component->Refresh();
        // Asks again, because an earlier callback may have switched the node back on.
        if (!component->GetNode().ActiveInHierarchy())
            component->OnDeactivate();
    }
}

void Node::SpreadActive(std::vector<Component*>& affected) {
    const bool active = m_ActiveSelf && !m_Destroyed && m_Parent->m_ActiveInHierarchy;
    // Nothing below can change if this node does not, so the walk ends. A child switched off by
    // itself stays off when its parent comes on, and its sub-tree is skipped.
    if (active == m_ActiveInHierarchy)
        return;
    m_ActiveInHierarchy = active;
    StopSmoothing();
    for (const auto& component : m_Components)
        affected.push_back(component.get());
    for (const auto& child : m_Children)
        child->SpreadActive(affected);
}

Node& Node::Adopt(std::unique_ptr<Node> child) {
    Node& node = *m_Children.emplace_back(std::move(child));
    node.m_Parent = this;
    node.InvalidateWorld();
    // A child put under a destroyed node shares its fate: it is marked and retired, and
    // `RefreshActive` then keeps it inactive.
    if (m_Destroyed) {
        node.MarkDestroyed();
        node.RetireTree();
    }
    node.RefreshActive();
    return node;
}

std::unique_ptr<Node> Node::Detach() {
    return TakeOut(m_Parent->m_Children, *this);
}

void Node::SetParent(Node& parent) {
    if (m_Destroyed)
        return;
    if (parent.m_Destroyed)
        return Destroy();
    // Climbs from the new parent to the root, before anything is detached, so a refused move
    // leaves the tree as it was.
    for (const Node* above = &parent; above; above = above->m_Parent) {
        if (above == this)
            throw std::logic_error(Path() + " cannot be put below itself");
    }
    StopSmoothing();
    parent.Adopt(Detach());
}

void Node::SetSiblingIndex(int index) {
    if (m_Destroyed || !m_Parent)
        return;
    std::unique_ptr<Node> self = Detach();
    auto& siblings = m_Parent->m_Children;
    // The index counts the siblings without this node. Among four children, index 9 is clamped to
    // 3, the end of the remaining three; a negative one becomes 0.
    siblings.insert(siblings.begin() + std::clamp(index, 0, m_Parent->ChildCount()), std::move(self));
}

std::string Node::Path() const {
    // The root's name is left out below it: root/A/B gives "A/B", while the root itself gives its
    // own name.
    return m_Parent && m_Parent->m_Parent ? m_Parent->Path() + '/' + m_Name : m_Name;
}

std::vector<Node*> Node::Children() const {
    std::vector<Node*> children;
    children.reserve(m_Children.size());
    for (const auto& child : m_Children)
        children.push_back(child.get());
    return children;
}

Node* Node::Find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    for (const auto& child : m_Children) {
        // The first child of that name decides. If it lacks the rest of the path, a later sibling
        // of the same name is not tried.
        if (child->m_Name == path.substr(0, slash))
            return slash == std::string_view::npos ? child.get() : child->Find(path.substr(slash + 1));
    }
    return nullptr;
}

Node& Node::Require(std::string_view path) const {
    Node* found = Find(path);
    if (!found)
        throw AssetError(Path(), "has no node \"" + std::string(path) + '"');
    return *found;
}

Node* Node::FindDescendant(std::string_view name) {
    if (m_Name == name)
        return this;
    for (const auto& child : m_Children) {
        if (Node* found = child->FindDescendant(name))
            return found;
    }
    return nullptr;
}

std::vector<Node*> Node::FindAllWithTag(std::string_view tag) {
    std::vector<Node*> nodes;
    CollectTree(nodes);
    std::erase_if(nodes, [tag](const Node* node) { return node->m_Tag != tag; });
    return nodes;
}

void Node::ForEach(const std::function<void(Node&)>& visit) {
    std::vector<Node*> nodes;
    // Collected beforehand, so `visit` may change the tree; nodes added meanwhile are not visited.
    CollectTree(nodes);
    for (Node* node : nodes)
        visit(*node);
}

void Node::CollectTree(std::vector<Node*>& nodes) {
    nodes.push_back(this);
    for (const auto& child : m_Children)
        child->CollectTree(nodes);
}

Component& Node::AddComponent(std::unique_ptr<Component> component) {
    Component& added = *m_Components.emplace_back(std::move(component));
    added.m_Node = this;
    added.m_CreationOrder = ++s_ComponentsCreated;
    if (typeid(added) == typeid(RectTransform)) {
        m_Rect = static_cast<RectTransform*>(&added);
        // The anchors now count towards the node's position.
        InvalidateWorld();
    }
    if (m_Destroyed) {
        added.m_Destroyed = true;
        added.Retire();
    }
    added.Wake();
    added.Refresh();
    return added;
}

void Node::RemoveComponent(Component& component) {
    // Cleared before the component goes, or `m_Rect` would be left dangling.
    if (&component == m_Rect)
        m_Rect = nullptr;
    Scheduler::Instance().Bury(TakeOut(m_Components, component));
}

void Node::ThrowMissingComponent(std::string_view type) const {
    throw AssetError(Path(), "has no " + std::string(type));
}

} // namespace Kavren
