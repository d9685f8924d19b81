#pragma once

#include "platform/core/text.h"
#include "platform/scene/node.h"

#include <deque>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace Kavren {

class EventBus;

/// What an entity is shown with; the game derives its records from this.
struct ShowData {
    virtual ~ShowData() = default;
};

/// The behaviour of a pooled object. `OnInit` runs once, then `OnShow`, `OnUpdate` and `OnHide` for each use.
/// Hiding expires the handles of the logic and of all its nodes and components, which also ends their
/// subscriptions and tweens, so nothing of one use reaches into the next.
class EntityLogic : public Component {
public:
    /// The serial id of the current or last use.
    int Id() const { return m_Id; }
    bool IsShown() const { return m_Shown; }
    std::string_view ClassName() const { return m_ClassName; }

    virtual void OnInit() {}
    /// The node is active by now, and may be deactivated here.
    virtual void OnShow(const std::shared_ptr<ShowData>& /*data*/) {}
    /// Every frame while shown, whether or not its node is active.
    virtual void OnUpdate(float /*elapseSeconds*/, float /*realElapseSeconds*/) {}
    virtual void OnHide() {}

private:
    friend class EntitySystem;

    int m_Id = 0;
    bool m_Shown = false;
    std::string_view m_ClassName;
    std::deque<EntityLogic*>* m_Pool = nullptr;
    Node* m_Group = nullptr;
    std::int64_t m_HiddenFrame = 0;
};

/// The class of an entity's logic, as a value.
struct EntityClass {
    std::string_view Name;
    std::unique_ptr<EntityLogic> (*Create)();

    template <class Logic>
    static EntityClass Of() {
        return {TypeName<Logic>(),
                []() -> std::unique_ptr<EntityLogic> { return std::make_unique<Logic>(); }};
    }
};

/// Queued by every show. The handle is empty when the entity has been hidden again by then.
struct ShowEntitySuccessEvent {
    Handle<EntityLogic> Logic;
};

/// Shows and hides entities, and keeps the hidden ones for reuse by template and class.
class EntitySystem {
public:
    explicit EntitySystem(EventBus& events) : m_Events(events) {}

    /// Shows it at once, under the node of its group. Throws `AssetError`.
    EntityLogic& Show(int id, const EntityClass& logicClass, const std::string& assetPath,
                      std::string_view group, std::shared_ptr<ShowData> data);
    /// Hides it at once; it is not reused before the next frame. Hiding twice is harmless. Entities
    /// whose nodes were put under its own are hidden with it.
    void Hide(EntityLogic& logic);
    void HideAll();
    EntityLogic* Find(int id) const;
    /// In the order they were shown.
    std::vector<EntityLogic*> All() const;
    /// Destroys the hidden objects.
    void ReleaseUnused();

    void Update(float elapseSeconds, float realElapseSeconds);

private:
    Node& GroupNode(std::string_view group);
    static EntityLogic& Create(const EntityClass& logicClass, const std::string& assetPath, Node& group);

    EventBus& m_Events;
    Handle<Node> m_Root;
    /// A hidden entity leaves an empty handle here until the next update, so that hiding never disturbs a
    /// walk.
    std::vector<Handle<EntityLogic>> m_Shown;
    std::unordered_map<int, Handle<EntityLogic>> m_ById;
    /// Oldest first, by class name and asset path.
    std::unordered_map<std::string, std::deque<EntityLogic*>> m_Pools;
};

} // namespace Kavren
