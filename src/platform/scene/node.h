#pragma once

#include "platform/core/math.h"
#include "platform/core/text.h"
#include "platform/scene/component.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Kavren {

class RectTransform;
class TemplateCopy;
struct Blueprint;

/// One object of the scene: a name, a place and components. A node belongs to its parent.
class Node final : public Object {
public:
    ~Node() override;

    /// A new, active, empty node, last under `parent`, or under the current scene without one.
    static Node& Create(std::string name, Node* parent = nullptr);
    /// Deactivates the node and takes it from its parent now. Its handles read empty from now on, and it is
    /// freed with all below it at the end of the frame, so a component may destroy its own node and go on.
    void Destroy();
    void DestroyChildren();
    /// A copy of this node as its template describes it (not as it is now), named "Name(Clone)". The copy
    /// of a hidden prototype is hidden too. Fields that name a node outside the copy get the one that this
    /// node's own fields got.
    Node& Clone(Node* parent) const;

    const std::string& Name() const { return m_Name; }
    void SetName(std::string name) { m_Name = std::move(name); }
    const std::string& Tag() const { return m_Tag; }
    void SetTag(std::string tag) { m_Tag = std::move(tag); }
    /// Which cameras draw it.
    int Layer() const { return m_Layer; }
    /// The names from the top down, joined by '/'.
    std::string Path() const;

    bool ActiveSelf() const { return m_ActiveSelf; }
    bool ActiveInHierarchy() const { return m_ActiveInHierarchy; }
    void SetActive(bool active);

    Node* Parent() const { return m_Parent; }
    /// Moves it to the end of `parent`'s children and keeps its local placement.
    void SetParent(Node& parent);
    void SetSiblingIndex(int index);
    int ChildCount() const { return static_cast<int>(m_Children.size()); }
    Node& Child(int index) const { return *m_Children.at(index); }
    /// A copy, so that the caller may change the tree while walking it.
    std::vector<Node*> Children() const;
    /// The node at a path such as "Boundarys/Front/front", active or not.
    Node* Find(std::string_view path) const;
    /// The same for a part that the template must have. Throws `AssetError`.
    Node& Require(std::string_view path) const;
    /// The first of this node and its descendants, in hierarchy order, active or not.
    Node* FindDescendant(std::string_view name);
    std::vector<Node*> FindAllWithTag(std::string_view tag);
    /// Visits this node and its descendants in hierarchy order, active or not.
    void ForEach(const std::function<void(Node&)>& visit);

    Vec3 LocalPosition() const;
    void SetLocalPosition(Vec3 position);
    Quat LocalRotation() const { return m_Rotation; }
    void SetLocalRotation(Quat rotation);
    Vec3 LocalScale() const { return m_Scale; }
    void SetLocalScale(Vec3 scale);
    Vec3 Position() const;
    void SetPosition(Vec3 position);
    void Translate(Vec3 worldStep) { SetPosition(Position() + worldStep); }
    Quat Rotation() const;
    void SetRotation(Quat rotation);
    /// A zero direction leaves the rotation as it is.
    void LookAlong(Vec3 direction) { SetRotation(LookRotation(direction, Rotation())); }
    Vec3 WorldScale() const;
    Vec3 Forward() const { return Rotation() * kForward; }
    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const;

    /// Where it is drawn: `Position`, with the move of the last physics step (its own or an ancestor's)
    /// spread over the frames up to the next. Rules never read this.
    Vec3 DrawPosition() const;
    /// The world transform for drawing, with `DrawPosition` as its translation.
    Mat4 DrawMatrix() const;
    /// Draws it where it is until the next step. A far jump and an activation do this by themselves.
    void StopSmoothing();
    /// Differs from its last value whenever the world transform may have changed.
    std::uint32_t PlacementVersion() const { return World().Version; }

    /// Null unless this is a UI node.
    RectTransform* GetRect() const { return m_Rect; }

    Component& AddComponent(std::unique_ptr<Component> component);
    template <class T>
    T& Add() {
        return static_cast<T&>(AddComponent(std::make_unique<T>()));
    }
    template <class T>
    T* Get() const {
        for (const auto& component : m_Components)
            if (auto* found = dynamic_cast<T*>(component.get()))
                return found;
        return nullptr;
    }
    template <class T>
    T& GetOrAdd() {
        T* found = Get<T>();
        return found ? *found : Add<T>();
    }
    /// A component that the template must have. Throws `AssetError`.
    template <class T>
    T& Require() const {
        T* found = Get<T>();
        if (!found)
            ThrowMissingComponent(TypeName<T>());
        return *found;
    }
    /// Of this node and its descendants, in hierarchy order, active or not.
    template <class T>
    std::vector<T*> GetAllInChildren() {
        std::vector<T*> all;
        ForEach([&all](Node& node) {
            if (T* found = node.Get<T>())
                all.push_back(found);
        });
        return all;
    }
    template <class T>
    T* GetInChildren() {
        const std::vector<T*> all = GetAllInChildren<T>();
        return all.empty() ? nullptr : all.front();
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return m_Components; }

private:
    friend class Component;
    friend class RectTransform;
    friend class Scheduler;
    friend class TemplateCopy;

    struct Placement {
        Vec3 Position{0};
        Quat Rotation{1, 0, 0, 0};
        Vec3 Scale{1};
        std::uint32_t Version = 0;
    };

    explicit Node(std::string name);

    Node& Adopt(std::unique_ptr<Node> child);
    std::unique_ptr<Node> Detach();
    void RemoveComponent(Component& component);
    void CollectTree(std::vector<Node*>& nodes);
    void MarkDestroyed();
    void RetireTree();
    void RefreshActive();
    void SpreadActive(std::vector<Component*>& affected);

    const Placement& World() const {
        if (m_WorldStale)
            ComputeWorld();
        return m_World;
    }
    void ComputeWorld() const;
    void InvalidateWorld();
    void MoveTo(Vec3 position);

    [[noreturn]] void ThrowMissingComponent(std::string_view type) const;

    std::string m_Name;
    std::string m_Tag;
    int m_Layer = 0;
    bool m_ActiveSelf = true;
    bool m_ActiveInHierarchy = false;
    bool m_Destroyed = false;
    /// For a UI node, measured from its anchors.
    Vec3 m_Position{0};
    Quat m_Rotation{1, 0, 0, 0};
    Vec3 m_Scale{1};
    /// Everything below a stale node is stale too.
    mutable bool m_WorldStale = true;
    mutable Placement m_World;
    /// How far it moved, in its parent's space, in physics step number `m_MovedInStep`.
    Vec3 m_StepMove{0};
    std::int64_t m_MovedInStep = -1;
    std::int64_t m_UnsmoothedStep = -1;
    const Blueprint* m_Blueprint = nullptr;
    std::shared_ptr<TemplateCopy> m_Copy;
    /// A destroyed node keeps this, so that it can still tell where it was.
    Node* m_Parent = nullptr;
    RectTransform* m_Rect = nullptr;
    std::vector<std::unique_ptr<Node>> m_Children;
    std::vector<std::unique_ptr<Component>> m_Components;
};

} // namespace Kavren
