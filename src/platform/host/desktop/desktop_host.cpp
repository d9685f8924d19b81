/*
 * Runs the game in a desktop window. RunOnDesktop opens the window and hands it to Play, which
 * sets up the asset root, random seeds, save store, audio and engine, then boots the game and
 * enters DesktopLoop. Each round of the loop refits the viewport, passes SDL events on to the Ui
 * and the engine, and runs and draws the frames that are due. An exception from these steps ends
 * in RunOnDesktop, which prints it, shows it in the window if one was opened, and returns 1.
 */
#include "platform/host/desktop/desktop_host.h"

#include "platform/audio/openal_audio_device.h"
#include "platform/core/files.h"
#include "platform/core/random.h"
#include "platform/host/desktop/window.h"
#include "platform/host/engine.h"
#include "platform/host/error_screen.h"
#include "platform/host/file_save_store.h"
#include "platform/host/folders.h"
#include "platform/host/pacer.h"
#include "platform/render/renderer.h"
#include "platform/scene/camera.h"
#include "platform/ui/ui_system.h"

#include <SDL.h>
#include <fmt/core.h>

#include <chrono>
#include <random>
#include <thread>

namespace Kavren {

namespace {

/// Long enough to read, yet a script that starts the game is never left waiting.
constexpr double kErrorSeconds = 6;

double SteadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

/// The loop of a window. SDL presents the first finger of a touch screen as the left mouse button.
class DesktopLoop {
public:
    DesktopLoop(Window& window, Engine& engine) : m_Window(window), m_Engine(engine) { FitScreen(); }

    void Run() {
        while (m_Running) {
            // Comes before the events, because ToScreen subtracts the corner of the current
            // viewport.
            FitScreen();
            for (SDL_Event event; SDL_PollEvent(&event);)
                Handle(event);
            // Without an event to fill, the wait leaves what arrives in the queue for the next
            // round. It gives up after 250 ms, and no frame runs meanwhile.
            if (m_Minimized)
                SDL_WaitEventTimeout(nullptr, 250);
            else
                Advance();
        }
        m_Engine.SaveNow();
    }

private:
    void FitScreen() {
        m_Viewport = FitViewport(m_Window.PixelSize());
        if (m_Viewport.Size() != Screen::Size())
            Screen::Set(m_Viewport.Size(), {{0, 0}, m_Viewport.Size()});
    }

    void Advance() {
        const double now = SteadySeconds();
        const int due = m_Pacer.FramesDue(now);
        if (due == 0) {
            std::this_thread::sleep_for(std::chrono::duration<double>(m_Pacer.SecondsToNext(now)));
            return;
        }
        // A late round catches up: with three frames due, the engine runs three times, but the
        // picture is drawn and swapped once.
        for (int frame = 0; frame < due; ++frame)
            m_Engine.Frame();
        m_Renderer.KeepUp(due);
        m_Renderer.Draw(m_Window.PixelSize(), m_Viewport);
        m_Window.Swap();
    }

    Vec2 ToScreen(int x, int y) const { return m_Window.ToPixels(x, y) - m_Viewport.Min; }

    void Handle(const SDL_Event& event) {
        if (event.type == SDL_QUIT) {
            m_Running = false;
        } else if (event.type == SDL_WINDOWEVENT) {
            Handle(event.window);
        } else if (event.type == SDL_MOUSEBUTTONDOWN && event.button.button == SDL_BUTTON_LEFT) {
            Ui::Press(ToScreen(event.button.x, event.button.y));
        } else if (event.type == SDL_MOUSEBUTTONUP && event.button.button == SDL_BUTTON_LEFT) {
            Ui::Release();
        } else if (event.type == SDL_MOUSEMOTION && (event.motion.state & SDL_BUTTON_LMASK)) {
            Ui::Move(ToScreen(event.motion.x, event.motion.y));
        }
    }

    void Handle(const SDL_WindowEvent& event) {
        if (event.event == SDL_WINDOWEVENT_FOCUS_LOST) {
            // The button may be released over another window, so a touch in progress ends here.
            Ui::Cancel();
        } else if (event.event == SDL_WINDOWEVENT_MINIMIZED || event.event == SDL_WINDOWEVENT_RESTORED ||
                   event.event == SDL_WINDOWEVENT_MAXIMIZED) {
            // Maximizing can also bring back a minimized window, so it counts as visible, like
            // restoring.
            m_Minimized = event.event == SDL_WINDOWEVENT_MINIMIZED;
            m_Engine.SetHidden(m_Minimized);
        }
    }

    Window& m_Window;
    Engine& m_Engine;
    Renderer m_Renderer;
    Pacer m_Pacer;
    Rect m_Viewport;
    bool m_Running = true;
    bool m_Minimized = false;
};

void Play(Window& window, const std::filesystem::path& saveFolder, const std::function<void()>& boot) {
    SetAssetRoot(ProgramFolder());
    Random::SeedAll(std::random_device()());
    auto store = std::make_unique<FileSaveStore>(saveFolder);
    const std::unique_ptr<AudioDevice> audio = OpenAudioDevice();
    // Locals are destroyed in reverse order, so the engine is gone before the audio device it
    // refers to, and the loop before the engine.
    Engine engine(*audio, std::move(store));
    DesktopLoop loop(window, engine);
    // The loop's constructor has already set the screen, so the game boots with its size known.
    boot();
    loop.Run();
}

void ShowError(Window& window, const std::string& message) {
    for (const double end = SteadySeconds() + kErrorSeconds; SteadySeconds() < end;) {
        DrawErrorScreen(window.PixelSize(), message);
        window.Swap();
        SDL_Event event;
        // Waking at least every 100 ms redraws the message after a resize and lets the time limit
        // be checked.
        if (SDL_WaitEventTimeout(&event, 100) && (event.type == SDL_QUIT || event.type == SDL_KEYDOWN))
            return;
    }
}

} // namespace

int RunOnDesktop(const std::filesystem::path& saveFolder, const std::function<void()>& boot) {
    // Declared outside the try block so that the window and its GL context survive the exception
    // and can show it.
    std::optional<Window> window;
    try {
        Play(window.emplace(), saveFolder, boot);
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "kavren: {}\n", error.what());
        if (window)
            ShowError(*window, error.what());
        return 1;
    }
}

} // namespace Kavren
