#pragma once

#include <cstdint>

namespace Kavren {

/// The frame clock. Every frame is exactly a sixtieth of a second of real time; game time is that times the
/// time scale.
class Time {
public:
    static constexpr float kFrameSeconds = 1.f / 60.f;
    /// The physics step, which is also what state and skill timers add once a frame.
    static constexpr float kFixedStep = 0.02f;

    /// The game seconds of this frame; inside a physics step, the step.
    static float Delta();
    /// Game seconds since the start.
    static double Now();
    static std::int64_t Frame();
    static float Scale();
    static void SetScale(float scale);
    /// How far game time has come from the last physics step toward the next, 0 to 1.
    static float StepFraction();
    /// How many physics steps have been due so far.
    static std::int64_t StepCount();
    static bool InFixedStep();

    /// For the frame loop: starts a frame and tells whether a physics step is due in it.
    static bool BeginFrame();
    static void SetInFixedStep(bool inside);
};

} // namespace Kavren
