#pragma once

#include "battle/entity/effect.h"

namespace Kavren {

class Animator;

/// A coin that a dead monster drops. It is only a picture: it pops out, lies there until the room is cleared,
/// then flies to the hero and asks to be removed.
class CoinEffect final : public Effect {
public:
    static constexpr int kTypeId = 30000;

    void OnShow(const std::shared_ptr<ShowData>& data) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

    /// Starts the drop; `owner` is whom it will fly to.
    void Init(Node& owner);

private:
    Handle<Node> m_Owner;
    Animator* m_Ani = nullptr;
    bool StartToMove = false;
};

} // namespace Kavren
