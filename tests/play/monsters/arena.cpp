/*
 * Sets up the quiet room for the monster tests and gives them ways to spawn, kill and look around.
 * The queries for bullets, single types and leftovers all filter the shown entities through
 * EntitiesThat. SetUp notes the number of event subscriptions, and ExpectNothingLeft compares
 * against it after the monsters are gone.
 */
#include "play/monsters/arena.h"

#include "battle/entity/coin_effect.h"
#include "battle/hero/player_ai.h"
#include "platform/physics/collider.h"
#include "platform/scene/scene.h"
#include "shell/game_entry.h"
#include "shell/tables/battle_rows.h"

namespace Kavren {

namespace {

// The pointers are borrowed from the entity component, so ask again after frames in which
// something may have been hidden.
std::vector<Entity*> EntitiesThat(const std::function<bool(const Entity&)>& wanted) {
    std::vector<Entity*> found;
    for (EntityLogic* logic : GameEntry::Entity().All())
        if (auto* entity = dynamic_cast<Entity*>(logic); entity && wanted(*entity))
            found.push_back(entity);
    return found;
}

/// The types of the monsters, bullets, markers and effects that are shown.
std::vector<int> Leftovers() {
    std::vector<int> types;
    for (const Entity* entity : EntitiesThat([](const Entity&) { return true; }))
        if (entity != Battle::Hero() && !dynamic_cast<const CoinEffect*>(entity))
            types.push_back(entity->m_EntityData->m_TypeId);
    return types;
}

} // namespace

void ArenaTest::SetUp() {
    EnterQuietRoom();
    Scene::Require("Boundarys").Require("Front/front").Require<Collider>().SetEnabled(true);
    Hero().Teleport(kMiddle);
    Hero().m_PlayerData->HpValue = Hero().m_PlayerData->maxHpValue = 100'000'000;
    LetHeroFire(false);
    GameEntry::Event().Subscribe<PlayerUnderAttackEvent>(&m_Listener, [this](const auto&) { ++Hurts; });
    // Counted after the fixture's own listener is added, so that one is not taken for a leftover.
    m_Subscriptions = GameEntry::Event().SubscriptionCount();
}

MonsterLogic& ArenaTest::SpawnType(int type, float x, float z) {
    // Rows are tried upward from 1, so the type must occur in the table.
    int row = 1;
    while (GameEntry::Table<DRMonster>().Get(row).PrefabId != type)
        ++row;
    return Spawn(row, x, z);
}

MonsterLogic& ArenaTest::SpawnPuppet(int type, float x, float z) {
    MonsterLogic& monster = SpawnType(type, x, z);
    // This ends the delay that would start it.
    monster.m_AI->ExpireHandles();
    WaitFor([&] { return monster.m_Collider->Enabled(); });
    return monster;
}

// The size is a footprint: its y is the depth along z, so {3, 1} is three wide and one deep.
void ArenaTest::AddBlock(Vec3 center, Vec2 size) {
    Node& block = Node::Create("Obstacle");
    block.SetTag("Block");
    block.SetPosition(center + kUp * 0.4f);
    block.Add<BoxCollider>().Size = {size.x, 1.8f, size.y};
}

void ArenaTest::LetHeroFire(bool fires) {
    Hero().m_PlayerAI->StartToAI = fires;
}

void ArenaTest::KillAll() {
    for (MonsterLogic* monster : Battle::Monsters())
        monster->Kill();
    // Lets the deaths take effect before the caller looks at the room.
    Frames(2);
}

void ArenaTest::ExpectNothingLeft() {
    Game().RunUntil([] { return Leftovers().empty(); }, 8 * kSecond);
    // Repeats the condition of the wait so that a failure lists the types still there.
    EXPECT_THAT(Leftovers(), testing::IsEmpty());
    EXPECT_LE(GameEntry::Event().SubscriptionCount(), m_Subscriptions);
    EXPECT_FALSE(Hero().m_PlayerData->bFrozen);
}

std::vector<Entity*> ArenaTest::Shown(int typeId) {
    return EntitiesThat([typeId](const Entity& entity) { return entity.m_EntityData->m_TypeId == typeId; });
}

std::vector<Entity*> ArenaTest::Bullets() {
    return EntitiesThat([](const Entity& entity) { return entity.EntityType == EntityType::EnemyBullet; });
}

std::vector<int> ArenaTest::Headings(const std::vector<Entity*>& entities) {
    std::vector<int> headings;
    for (const Entity* entity : entities) {
        const Vec3 forward = entity->GetNode().Forward();
        // Taking x before z makes +z 0 degrees and +x 90.
        const int degrees =
            SaturateToInt(RoundHalfEven(std::atan2(forward.x, forward.z) / kDegreesToRadians));
        // Straight back can come out as 180 or -180, depending on the sign of a tiny x; both
        // become 180, so that lists can be compared.
        headings.push_back(degrees == -180 ? 180 : degrees);
    }
    return headings;
}

} // namespace Kavren
