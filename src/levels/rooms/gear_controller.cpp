#include "levels/rooms/gear_controller.h"

#include "platform/core/errors.h"
#include "platform/scene/node.h"
#include "platform/tween/tween.h"

namespace Kavren {

namespace {
constexpr float kTravelSeconds = 2;
constexpr float kRestSeconds = 0.3f;
} // namespace

void GearController::Init() {
    Node& start = GetNode().Parent()->Require("0");
    const std::vector<Node*> ends = start.FindAllWithTag("GearEnd");
    if (ends.empty())
        throw AssetError(start.Path(), "a gear's track needs a node tagged GearEnd");
    from = start.Position();
    to = ends.front()->Position();
    huoxingzi = &GetNode().Require("FX_Scene_01@huoxingzi");
    GetNode().SetPosition(from);
    PingPong();
}

// The moves run on real time and the cycle on game time, so in a pause the gear goes home and waits there.
void GearController::PingPong() {
    Travel(to, -1);
    Tween::Delay(m_Run, kTravelSeconds + kRestSeconds, [this] { Travel(from, 1); });
    Tween::Delay(m_Run, 2 * (kTravelSeconds + kRestSeconds), [this] { PingPong(); }).OnGameTime();
}

void GearController::Travel(Vec3 target, float sparkSide) {
    huoxingzi->SetLocalPosition({0.25f * sparkSide, 0, 0});
    huoxingzi->SetLocalRotation(Euler({0, 0, -60 * sparkSide}));
    Tween::Move(GetNode(), target, kTravelSeconds);
}

} // namespace Kavren
