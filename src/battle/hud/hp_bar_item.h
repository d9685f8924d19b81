#pragma once

#include "platform/scene/component.h"
#include "shell/events/battle_events.h"

namespace Kavren {

class Camera;
class Entity;
class Image;
class Template;
class Text;

/// One actor's HP bar, and the texts that float up from it. It follows its owner across the screen, except a
/// boss's, which stays at the top.
class HPBarItem final : public Component {
public:
    void Bind(Fields& fields) override;

    void Init(Entity& owner);
    void Refresh();
    int OwnerId() const { return m_OwnerId; }

private:
    void UpdateHpValue(const OnHpChangeEvent& event);
    void OnGetShieldSuccess(const OnGetShieldEvent& event);
    void CreateDamageText(const std::string& content, Rgba color);
    /// The point of the UI that lies above the owner's head.
    Vec3 AboveOwner() const;

    Image* m_MainHpBar = nullptr;
    /// The hero's only. The fill's parent is the shield bar, hidden until there is a shield.
    Image* m_ShieldHpBar = nullptr;
    Text* HpValueText = nullptr;
    const Template* DamageTextPrefab = nullptr;

    Handle<Camera> m_GameCamera;
    Camera* UICamera = nullptr;
    Handle<Entity> m_Owner;
    int m_OwnerId = 0;
    Vec3 m_Offset{0, 2, 0};
};

} // namespace Kavren
