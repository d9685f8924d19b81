/*
 * Shows entities from a pool or a fresh template copy, and puts them back in the pool when they
 * are hidden. While shown, an entity is listed in m_Shown for order and in m_ById for lookup;
 * hiding expires its handles, which empties its entry in m_Shown until Update sweeps it out. The
 * virtual callbacks may show and hide other entities, so the code sets its state before calling
 * them and walks m_Shown by index.
 */
#include "platform/framework/entity_system.h"

#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/framework/event_bus.h"
#include "platform/scene/scene.h"
#include "platform/scene/template.h"

#include <fmt/core.h>

namespace Kavren {

namespace {
void ExpireAllHandles(Node& root) {
    root.ForEach([](Node& node) {
        node.ExpireHandles();
        for (const auto& component : node.Components())
            component->ExpireHandles();
    });
}
} // namespace

EntityLogic& EntitySystem::Show(int id, const EntityClass& logicClass, const std::string& assetPath,
                                std::string_view group, std::shared_ptr<ShowData> data) {
    // Only logged: the show goes on, and m_ById then leads to the newer entity.
    if (Find(id))
        Log::Error(fmt::format("two entities have the id {}", id));

    auto& pool = m_Pools[std::string(logicClass.Name) + assetPath];
    // The front was hidden longest ago, so if even that one was hidden in this frame, so were the
    // others. One hidden in frame 10 is reused from frame 11 on; a show still in frame 10 creates
    // a new one.
    const bool reuse = !pool.empty() && pool.front()->m_HiddenFrame != Time::Frame();
    EntityLogic& logic = reuse ? *pool.front() : Create(logicClass, assetPath, GroupNode(group));
    if (reuse)
        pool.pop_front();
    // The address stays valid because an unordered_map does not move its elements on a rehash and
    // ReleaseUnused clears the deques without erasing them.
    logic.m_Pool = &pool;
    logic.m_Id = id;
    logic.m_Shown = true;

    // Registered before the callbacks, so that they can already find this entity by its id. If
    // OnShow hides it, the handle is empty by the time the event is fired.
    const Handle<EntityLogic> handle = &logic;
    m_Shown.push_back(handle);
    m_ById[id] = handle;
    logic.GetNode().SetActive(true);
    if (!reuse)
        logic.OnInit();
    logic.OnShow(data);
    m_Events.Fire(ShowEntitySuccessEvent{handle});
    return logic;
}

EntityLogic& EntitySystem::Create(const EntityClass& logicClass, const std::string& assetPath, Node& group) {
    Node& node = Template::Load(assetPath).Instantiate(&group);
    auto& logic = static_cast<EntityLogic&>(node.AddComponent(logicClass.Create()));
    logic.m_ClassName = logicClass.Name;
    logic.m_Group = &group;
    return logic;
}

Node& EntitySystem::GroupNode(std::string_view group) {
    // Made on first use, and again whenever the handle has become empty.
    if (!m_Root)
        m_Root = &Node::Create("Entities", &Scene::Root());
    Node* found = m_Root->Find(group);
    return found ? *found : Node::Create(std::string(group), m_Root.Get());
}

void EntitySystem::Hide(EntityLogic& logic) {
    if (!logic.m_Shown)
        return;
    // Cleared before OnHide, so that a Hide of the same entity from inside it returns at once.
    logic.m_Shown = false;
    m_ById.erase(logic.m_Id);
    // OnHide may destroy the entity, and then nothing below may touch it.
    const Handle<EntityLogic> alive = &logic;
    logic.OnHide();
    if (!alive)
        return;

    // An entity that rides on this one must not end up in the pool with it.
    Node& node = logic.GetNode();
    // Each rider goes back to its own group and pool. Should the list hold this logic too, the
    // cleared flag ends that call.
    for (EntityLogic* rider : node.GetAllInChildren<EntityLogic>())
        Hide(*rider);
    node.SetActive(false);
    if (node.Parent() != logic.m_Group)
        node.SetParent(*logic.m_Group);
    // Only after the riders have been hidden, and before the entity can be taken from the pool
    // again.
    ExpireAllHandles(node);
    logic.m_HiddenFrame = Time::Frame();
    logic.m_Pool->push_back(&logic);
}

void EntitySystem::HideAll() {
    // By index, so that what an `OnHide` shows is hidden too.
    for (std::size_t i = 0; i < m_Shown.size(); ++i)
        if (EntityLogic* logic = m_Shown[i].Get())
            Hide(*logic);
}

EntityLogic* EntitySystem::Find(int id) const {
    const auto found = m_ById.find(id);
    return found == m_ById.end() ? nullptr : found->second.Get();
}

std::vector<EntityLogic*> EntitySystem::All() const {
    std::vector<EntityLogic*> all;
    all.reserve(m_Shown.size());
    // During its OnHide an entity still has a live handle, so the flag is tested as well.
    for (const Handle<EntityLogic>& logic : m_Shown)
        if (logic && logic->m_Shown)
            all.push_back(logic.Get());
    return all;
}

void EntitySystem::ReleaseUnused() {
    for (auto& entry : m_Pools) {
        for (EntityLogic* logic : entry.second)
            logic->GetNode().Destroy();
        entry.second.clear();
    }
}

void EntitySystem::Update(float elapseSeconds, float realElapseSeconds) {
    // Empty entries are dropped only here, before the walk begins. The count is then fixed: with
    // three entities listed, a fourth shown by an OnUpdate gets its first update in the next call.
    std::erase_if(m_Shown, [](const Handle<EntityLogic>& logic) { return !logic; });
    for (std::size_t i = 0, count = m_Shown.size(); i < count; ++i)
        if (EntityLogic* logic = m_Shown[i].Get())
            logic->OnUpdate(elapseSeconds, realElapseSeconds);
}

} // namespace Kavren
