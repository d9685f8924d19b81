#pragma once

#include "battle/entity/buff_base.h"

namespace Kavren {

class PlayerLogic;

/// Keeps the hero from walking. It can still turn and shoot.
class HoldBuff : public BuffBase {
public:
    void OnAdd() override;
    void OnRemove() override;

protected:
    HoldBuff(PlayerLogic& hero, int id);

private:
    PlayerLogic& m_Hero;
};

/// The thistle trap's hold, which wears off.
class MonsterBulletBuff5001 final : public HoldBuff {
public:
    explicit MonsterBulletBuff5001(PlayerLogic& hero) : HoldBuff(hero, 5001) {}

    void OnUpdate() override;

private:
    static constexpr float ReleaseTime = 2;

    float releasetimer = 0;
};

/// The hook's hold, which lasts until the hook takes it off.
class MonsterBulletBuff5003 final : public HoldBuff {
public:
    static constexpr int kId = 5003;

    explicit MonsterBulletBuff5003(PlayerLogic& hero) : HoldBuff(hero, kId) {}
};

} // namespace Kavren
