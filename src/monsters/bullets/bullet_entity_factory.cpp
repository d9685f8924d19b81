/*
 * Turns a monster type into a bullet on the scene: it looks up the class, shows an entity of that
 * class with the given data, then hands it the aim. The aim goes in after the show, so an init can
 * rely on what OnShow has set, such as the position and the bullet data.
 */
#include "monsters/bullets/bullet_entity_factory.h"

#include "battle/entity/entity_extension.h"
#include "monsters/bullets/falling_bullets.h"
#include "monsters/bullets/flying_bullets.h"
#include "monsters/bullets/returning_bullets.h"
#include "monsters/bullets/standing_bullets.h"
#include "platform/core/log.h"

#include <fmt/core.h>

#include <map>

namespace Kavren {

void BulletEntityFactory::Fire(int monsterType, std::shared_ptr<BulletData> data, const Aim& aim) {
    // Built once, on the first call. Type 4014 has no class of its own and shares Bullet3004.
    static const std::map<int, EntityClass> BulletTypeDic{
        {3004, EntityClass::Of<Bullet3004>()}, {3006, EntityClass::Of<Bullet3006>()},
        {3012, EntityClass::Of<Bullet3012>()}, {3013, EntityClass::Of<Bullet3013>()},
        {4002, EntityClass::Of<Bullet4002>()}, {4003, EntityClass::Of<Bullet4003>()},
        {4004, EntityClass::Of<Bullet4004>()}, {4005, EntityClass::Of<Bullet4005>()},
        {4006, EntityClass::Of<Bullet4006>()}, {4007, EntityClass::Of<Bullet4007>()},
        {4009, EntityClass::Of<Bullet4009>()}, {4010, EntityClass::Of<Bullet4010>()},
        {4011, EntityClass::Of<Bullet4011>()}, {4012, EntityClass::Of<Bullet4012>()},
        {4014, EntityClass::Of<Bullet3004>()}, {4016, EntityClass::Of<Bullet4016>()},
        {4017, EntityClass::Of<Bullet4017>()}, {4018, EntityClass::Of<Bullet4018>()},
        {4019, EntityClass::Of<Bullet4019>()},
    };

    const auto found = BulletTypeDic.find(monsterType);
    // The unchecked cast below holds only while each class in the table derives from BulletBase.
    // If nothing was shown, init is skipped.
    if (found == BulletTypeDic.end())
        Log::Error(fmt::format("monster type {} has no bullet", monsterType));
    else if (Entity* bullet = EntityExtension::ShowEntity(found->second, "Bullet", std::move(data)))
        static_cast<BulletBase*>(bullet)->init(aim);
}

} // namespace Kavren
