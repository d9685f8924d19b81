#include "platform/tween/tween.h"

#include "platform/core/time.h"

#include <algorithm>
#include <utility>

namespace Kavren {

namespace {
/// Seconds in single precision miss their whole number of frames by a hair, which must not cost a frame.
double ToFrames(float seconds) {
    constexpr double kFramesPerSecond = 60;
    constexpr double kHair = 0.005;
    const double frames = std::max(seconds, 0.f) * kFramesPerSecond;
    return std::abs(frames - std::round(frames)) < kHair ? std::round(frames) : frames;
}
} // namespace

struct Tween::State {
    Handle<Object> Owner;
    std::function<void(float)> Apply;
    Callback Started;
    Callback Completed;
    Ease Curve = Ease::OutQuad;
    bool GameTime = false;
    bool Ended = false;
    double DelayFrames = 0;
    double LengthFrames = 0;
    double ElapsedFrames = 0;

    bool IsRunning() const { return !Ended && Owner; }

    // Any callback may kill the tween or destroy its owner, so each call is preceded by a check.
    void Advance() {
        const double frames = GameTime ? Time::Scale() : 1;
        ElapsedFrames += frames;
        const double moving = ElapsedFrames - DelayFrames;
        if (frames == 0 || moving < 0)
            return;
        if (Started && IsRunning())
            std::exchange(Started, nullptr)();
        const bool last = moving >= LengthFrames;
        if (Apply && IsRunning())
            Apply(last ? 1 : Eased(Curve, static_cast<float>(moving / LengthFrames)));
        if (last && IsRunning()) {
            Ended = true;
            if (Completed)
                std::exchange(Completed, nullptr)();
        }
    }
};

std::vector<std::shared_ptr<Tween::State>>& Tween::States() {
    // Never destroyed: what the callbacks hold may belong to systems that are gone at exit.
    static auto* const states = new std::vector<std::shared_ptr<State>>;
    return *states;
}

Tween Tween::Run(Object& owner, float seconds, std::function<void(float)> apply) {
    const std::shared_ptr<State>& state = States().emplace_back(std::make_shared<State>());
    state->Owner = &owner;
    state->Apply = std::move(apply);
    state->LengthFrames = ToFrames(seconds);
    Tween tween;
    tween.m_State = state;
    return tween;
}

Tween Tween::Delay(Object& owner, float seconds, Callback callback) {
    return Run(owner, seconds, nullptr).OnComplete(std::move(callback));
}

Tween& Tween::SetEase(Ease ease) {
    if (const auto state = m_State.lock())
        state->Curve = ease;
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    if (const auto state = m_State.lock())
        state->DelayFrames = ToFrames(seconds);
    return *this;
}

Tween& Tween::OnGameTime() {
    if (const auto state = m_State.lock())
        state->GameTime = true;
    return *this;
}

Tween& Tween::OnStart(Callback callback) {
    if (const auto state = m_State.lock())
        state->Started = std::move(callback);
    return *this;
}

Tween& Tween::OnComplete(Callback callback) {
    if (const auto state = m_State.lock())
        state->Completed = std::move(callback);
    return *this;
}

void Tween::Kill() {
    if (const auto state = m_State.lock())
        state->Ended = true;
}

bool Tween::IsRunning() const {
    const auto state = m_State.lock();
    return state && state->IsRunning();
}

void Tween::UpdateAll() {
    // The copy also keeps ended tweens until the list is in order again, whatever freeing them sets off.
    const std::vector<std::shared_ptr<State>> due = States();
    for (const auto& state : due)
        state->Advance();
    std::erase_if(States(), [](const auto& state) { return !state->IsRunning(); });
}

int Tween::Count() {
    return static_cast<int>(std::count_if(States().begin(), States().end(),
                                          [](const auto& state) { return state->IsRunning(); }));
}

} // namespace Kavren
