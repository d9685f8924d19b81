/*
 * Ties a bar to one actor and keeps its fills, number and position up to date. Init stores the
 * owner and subscribes to the HP and shield events; from then on the events change what the bar
 * shows, while Refresh only moves it. Both handlers compare the actor's id with m_OwnerId first,
 * since an event may concern another bar's owner. The hero and the monsters share this class and
 * are told apart by the type of their data.
 */
#include "battle/hud/hp_bar_item.h"

#include "battle/hero/player_data.h"
#include "monsters/monster_logic.h"
#include "platform/core/random.h"
#include "platform/scene/camera.h"
#include "platform/scene/fields.h"
#include "platform/scene/rect_transform.h"
#include "platform/scene/scene.h"
#include "platform/scene/template.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "shell/game_entry.h"

namespace Kavren {

namespace {

constexpr float kFillSeconds = 0.5f;

// A whole of zero or less gives an empty bar instead of a division by zero; 30 of 120 gives 0.25.
float Ratio(std::int64_t part, std::int64_t whole) {
    return whole > 0 ? static_cast<float>(part) / static_cast<float>(whole) : 0;
}

} // namespace

void HPBarItem::Bind(Fields& fields) {
    fields.Required("m_MainHpBar", m_MainHpBar);
    fields.Optional("m_ShieldHpBar", m_ShieldHpBar);
    fields.Optional("HpValueText", HpValueText);
    fields.Required("DamageTextPrefab", DamageTextPrefab);
}

void HPBarItem::Init(Entity& owner) {
    UICamera = &Scene::Require("Camera").Require<Camera>();
    m_GameCamera = &Scene::Require("GameCamera").Require<Camera>();
    m_Owner = &owner;
    m_OwnerId = owner.Id();
    m_MainHpBar->FillAmount = 1;
    // A BodyScale of 1.5 lifts the bar 3 units instead of 2. The offset is scaled in place, so
    // Init may run only once for each bar. Data that is not a monster's is taken for the hero's,
    // whose template must then supply the optional HpValueText.
    if (const auto* monster = dynamic_cast<const MonsterData*>(owner.m_EntityData.get()))
        m_Offset *= monster->BodyScale;
    else
        HpValueText->SetText(std::to_string(static_cast<const PlayerData&>(*owner.m_EntityData).HpValue));
    // Refresh skips bosses, so this position stands for good.
    if (owner.EntityType == EntityType::BossEnemy)
        GetNode().GetRect()->SetAnchoredPosition({0, -150});

    GameEntry::Event().Subscribe(this, &HPBarItem::UpdateHpValue);
    GameEntry::Event().Subscribe(this, &HPBarItem::OnGetShieldSuccess);
}

void HPBarItem::Refresh() {
    if (m_Owner && m_GameCamera && m_Owner->EntityType != EntityType::BossEnemy)
        GetNode().SetPosition(AboveOwner());
}

Vec3 HPBarItem::AboveOwner() const {
    const Vec3 screen = m_GameCamera->WorldToScreen(m_Owner->GetNode().DrawPosition());
    // An actor waiting to drop in is above the camera, where a projection means nothing.
    const Vec2 point = screen.z > 0 ? Vec2(screen) : -Screen::Size();
    // The offset is added after the projection, in the UI's own units, so the gap above an actor
    // does not depend on its distance from the game camera.
    return Vec3(Vec2(UICamera->ScreenToWorld({point, 0})), 0) + m_Offset;
}

void HPBarItem::UpdateHpValue(const OnHpChangeEvent& event) {
    if (event.UserData->m_Id != m_OwnerId)
        return;
    if (const auto* monster = dynamic_cast<const MonsterData*>(event.UserData.get())) {
        m_MainHpBar->TweenFill(Ratio(monster->Hp, monster->MaxHp), kFillSeconds);
    } else {
        const auto& hero = static_cast<const PlayerData&>(*event.UserData);
        if (hero.bShield)
            m_ShieldHpBar->TweenFill(Ratio(hero.ShieldHpValue, hero.ShieldMaxHpValue), kFillSeconds);
        // A hit can take more than is left: an HpValue of -30 is shown as 0 and empties the bar.
        const std::int64_t shown = std::max<std::int64_t>(hero.HpValue, 0);
        HpValueText->SetText(std::to_string(shown));
        m_MainHpBar->TweenFill(Ratio(shown, hero.maxHpValue), kFillSeconds);
        // The hero's bar floats no text at zero HP, while a monster's still does for the hit that
        // kills it.
        if (shown == 0)
            return;
    }
    CreateDamageText(event.Content, event.Color);
}

void HPBarItem::OnGetShieldSuccess(const OnGetShieldEvent& event) {
    const PlayerData& hero = *event.UserData;
    if (hero.m_Id != m_OwnerId)
        return;
    m_ShieldHpBar->GetNode().Parent()->SetActive(true);
    // A tween of no length also ends the one that the last hit may have left running.
    m_ShieldHpBar->FillAmount = Ratio(hero.ShieldHpValue, hero.ShieldMaxHpValue);
    m_ShieldHpBar->TweenFill(m_ShieldHpBar->FillAmount, 0);
}

void HPBarItem::CreateDamageText(const std::string& content, Rgba color) {
    if (content.empty() || !m_Owner || !m_GameCamera)
        return;
    // The text is a sibling of the bar, not a child, so that the bar does not carry it along when
    // it moves.
    Node& node = DamageTextPrefab->Instantiate(GetNode().Parent());
    node.SetSiblingIndex(0);
    Random& random = Random::Looks();
    node.SetPosition(AboveOwner() + Vec3{random.Range(-1.f, 1.f), random.Range(0.f, 1.5f), 0});
    Text& text = node.Require<Text>();
    text.FontSize = 28;
    text.SetText(content);
    text.Color = color;

    Tween::MoveY(node, node.Position().y + 1, 0.5f).SetEase(Ease::OutBack).OnComplete([&text, color] {
        Tween::Run(text, 0.3f, [&text, color](float t) { text.Color = color.WithAlpha(color.a - t); });
    });
    Tween::Scale(node, Vec3(1.75f), 0.3f);
    // The rise ends at 0.5 s and starts the fade, so this cuts the fade off halfway, after 0.15 of
    // its 0.3 s.
    Tween::Delay(node, 0.65f, [&node] { node.Destroy(); });
}

} // namespace Kavren
