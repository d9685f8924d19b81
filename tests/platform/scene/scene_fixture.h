/*
 * Gives each test its own current scene below the root and advances time by hand, one frame at a
 * time. A frame takes a physics step when Time asks for one, then updates nodes, tweens and late
 * updates in that order.
 */
#pragma once

#include "platform/core/time.h"
#include "platform/physics/physics.h"
#include "platform/scene/scene.h"
#include "platform/tween/tween.h"

#include <gmock/gmock.h>

namespace Kavren {

MATCHER_P(IsAt, expected,
          "is at " + testing::PrintToString(std::vector{expected.x, expected.y, expected.z})) {
    *result_listener << "which is " << arg.x << ", " << arg.y << ", " << arg.z;
    return distance(arg, expected) < 2e-3f;
}

/// An empty current scene, and the part of the frame loop that needs no framework.
class SceneFixture : public testing::Test {
protected:
    SceneFixture() { Scene::SetCurrent(m_Scene); }
    ~SceneFixture() override {
        // Destruction is completed by the frame that follows, and the time scale is reset because
        // it outlives the test.
        m_Scene.Destroy();
        Time::SetScale(1);
        RunFrames(1);
    }

    static void RunFrames(int count) {
        for (int frame = 0; frame < count; ++frame) {
            if (Time::BeginFrame())
                Physics::Step();
            Scene::Update();
            Tween::UpdateAll();
            Scene::LateUpdate();
        }
    }

    static void RunThroughNextStep() {
        for (const std::int64_t step = Time::StepCount(); Time::StepCount() == step;)
            RunFrames(1);
    }

    // Initialised before the constructor's body, which makes it current.
    Node& m_Scene = Node::Create("Scene", &Scene::Root());
};

} // namespace Kavren
