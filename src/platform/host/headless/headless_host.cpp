/*
 * Drives the engine frame by frame without a window, with a simulated wall clock and a save in
 * memory or in a folder. The GL context and renderer are created at the first Draw, so runs that
 * never draw need no GL.
 */
#include "platform/host/headless/headless_host.h"

#include "platform/core/files.h"
#include "platform/core/random.h"
#include "platform/host/file_save_store.h"
#include "platform/host/folders.h"
#include "platform/scene/camera.h"

namespace Kavren {

HeadlessHost::HeadlessHost(const HeadlessOptions& options)
    : m_WindowSize(options.WindowSize), m_Viewport(FitViewport(options.WindowSize)),
      m_Start(WallClock::ToUtc(options.Now)) {
    SetAssetRoot(ProgramFolder());
    Random::SeedAll(options.Seed);
    Screen::Set(m_Viewport.Size(), {{0, 0}, m_Viewport.Size()});
    if (options.SaveFolder.empty())
        m_Engine.emplace(m_Audio, std::make_unique<MemorySaveStore>());
    else
        m_Engine.emplace(m_Audio, std::make_unique<FileSaveStore>(options.SaveFolder, options.SyncSave));
    // Multiplying before dividing keeps rounding from adding up: frame 1 is at 16 ms, frame 60 at
    // exactly 1000 ms. The source captures `this`, so the destructor has to remove it.
    WallClock::SetSource([this] { return m_Start + std::chrono::milliseconds(m_Frames * 1000 / 60); });
}

HeadlessHost::~HeadlessHost() {
    WallClock::SetSource({});
}

void HeadlessHost::Frame() {
    // Counted first, so the clock already shows the new time while the frame runs.
    ++m_Frames;
    m_Engine->Frame();
}

Vec2 HeadlessHost::ToScreen(Vec2 pixel) const {
    return Vec2(pixel.x, m_WindowSize.y - pixel.y) - m_Viewport.Min;
}

Vec2 HeadlessHost::ToWindow(Vec2 point) const {
    point += m_Viewport.Min;
    return {point.x, m_WindowSize.y - point.y};
}

DrawStats HeadlessHost::Draw() {
    if (!m_Renderer) {
        // The renderer needs a current GL context, so the context is made first.
        m_Context.emplace(static_cast<int>(m_WindowSize.x), static_cast<int>(m_WindowSize.y));
        m_Renderer.emplace();
    }
    const DrawStats stats = m_Renderer->Draw(m_WindowSize, m_Viewport);
    m_Renderer->Finish();
    return stats;
}

Bitmap HeadlessHost::Screenshot() {
    Draw();
    return m_Renderer->ReadPixels();
}

} // namespace Kavren
