#pragma once

#include "platform/audio/silent_audio_device.h"
#include "platform/core/wall_clock.h"
#include "platform/host/engine.h"
#include "platform/host/headless/offscreen_context.h"
#include "platform/render/renderer.h"

#include <filesystem>

namespace Kavren {

struct HeadlessOptions {
    /// Empty for a save that lives in memory.
    std::filesystem::path SaveFolder;
    /// Whether commits wait for the disk.
    bool SyncSave = false;
    std::uint64_t Seed = 1;
    /// The wall clock at the start: noon on a Monday.
    LocalTime Now = std::chrono::local_days(std::chrono::days(21921)) + std::chrono::hours(12);
    Vec2 WindowSize{540, 960};
};

/// Runs the engine without a display, a loudspeaker or real time, so that the same seed, clock and touches
/// always give the same game. The wall clock moves with the frames.
class HeadlessHost {
public:
    /// Throws `SaveError`.
    explicit HeadlessHost(const HeadlessOptions& options);
    ~HeadlessHost();

    void Frame();
    /// Unlike `Time::Frame`, it also counts the frames in which the game stood still under an ad.
    std::int64_t FrameCount() const { return m_Frames; }
    void MoveClock(std::chrono::milliseconds by) { m_Start += by; }
    void SaveNow() { m_Engine->SaveNow(); }

    Vec2 WindowSize() const { return m_WindowSize; }
    /// Between pixels from the window's top left corner and the game's screen points.
    Vec2 ToScreen(Vec2 pixel) const;
    Vec2 ToWindow(Vec2 point) const;

    /// The first call opens a GL context. Returns when the frame is really drawn.
    DrawStats Draw();
    Bitmap Screenshot();

private:
    Vec2 m_WindowSize;
    Rect m_Viewport;
    UtcTime m_Start;
    std::int64_t m_Frames = 0;
    SilentAudioDevice m_Audio;
    std::optional<Engine> m_Engine;
    std::optional<OffscreenContext> m_Context;
    std::optional<Renderer> m_Renderer;
};

} // namespace Kavren
