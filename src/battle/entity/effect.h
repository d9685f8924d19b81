#pragma once

#include "battle/entity/entity.h"

namespace Kavren {

/// A purely visual entity that hides itself when its keep time is over.
class Effect : public Entity {
public:
    /// The one type of effect that follows its owner.
    static constexpr int kInvincibleShield = 40005;

    void OnShow(const std::shared_ptr<ShowData>& data) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

private:
    std::shared_ptr<EffectData> m_EffectData;
    float m_ElapseSeconds = 0;
};

} // namespace Kavren
