/*
 * Runs the game on the page's canvas. `RunOnWeb` opens the WebGL context, builds the one
 * `WebLoop`, calls `boot` and starts the animation frames, in which `Advance` runs the logic
 * frames that are due and draws once. Touch and mouse callbacks turn positions into viewport
 * coordinates and hand them to `Ui`, with `m_Finger` naming the one pointer that is down. An
 * exception in a frame ends in `Try`, which stops the loop for good.
 */
#include "platform/host/web/web_host.h"

#include "platform/audio/openal_audio_device.h"
#include "platform/core/files.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/host/engine.h"
#include "platform/host/pacer.h"
#include "platform/host/web/local_save_store.h"
#include "platform/render/renderer.h"
#include "platform/scene/camera.h"
#include "platform/ui/ui_system.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <random>
#include <span>

// clang-format off
EM_JS(void, ShowFatalError, (const char* message), { Module.onFatalError(UTF8ToString(message)); });
// `currentCtx` is empty while OpenAL has no context, and then there is nothing to wake or suspend.
EM_JS(void, SetSoundAwake, (bool awake), {
    if (AL.currentCtx)
        awake ? AL.currentCtx.audioCtx.resume() : AL.currentCtx.audioCtx.suspend();
});
// clang-format on

namespace Kavren {

namespace {

constexpr const char* kCanvas = "#canvas";
/// Beyond this a phone draws more pixels than an eye can tell apart.
constexpr double kMostPixelRatio = 2;

/// The loop of a page. The page keeps the canvas inside the phone's safe area.
class WebLoop {
public:
    WebLoop() {
        FitScreen();
        // The browser's interface takes plain function pointers, so the lambdas capture nothing
        // and get the loop back through the user data pointer.
        const auto onTouch = [](int type, const EmscriptenTouchEvent* event, void* loop) -> EM_BOOL {
            static_cast<WebLoop*>(loop)->OnTouch(type, *event);
            // Keeps the browser from scrolling, zooming or selecting. A cancellation cannot be prevented.
            return type != EMSCRIPTEN_EVENT_TOUCHCANCEL;
        };
        emscripten_set_touchstart_callback(kCanvas, this, false, onTouch);
        emscripten_set_touchmove_callback(kCanvas, this, false, onTouch);
        emscripten_set_touchend_callback(kCanvas, this, false, onTouch);
        emscripten_set_touchcancel_callback(kCanvas, this, false, onTouch);

        const auto onMouse = [](int type, const EmscriptenMouseEvent* event, void* loop) -> EM_BOOL {
            static_cast<WebLoop*>(loop)->OnMouse(type, *event);
            return false;
        };
        emscripten_set_mousedown_callback(kCanvas, this, false, onMouse);
        emscripten_set_mousemove_callback(kCanvas, this, false, onMouse);
        // Listened for on the window, so that a button released outside the canvas still ends the
        // press.
        emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, false, onMouse);

        emscripten_set_visibilitychange_callback(
            this, false, [](int, const EmscriptenVisibilityChangeEvent* event, void* loop) -> EM_BOOL {
                static_cast<WebLoop*>(loop)->SetHidden(event->hidden);
                return false;
            });
    }

    void Run() {
        // The requests for frames go on while the callback returns true, so the first failure also
        // ends them.
        emscripten_request_animation_frame_loop(
            [](double milliseconds, void* loop) -> EM_BOOL {
                auto& self = *static_cast<WebLoop*>(loop);
                return self.Try([&] { self.Advance(milliseconds / 1000); });
            },
            this);
    }

private:
    /// After an error the game stays as it is, silent, under the page's message.
    bool Try(const std::function<void()>& step) {
        try {
            if (!m_Failed)
                step();
        } catch (const std::exception& error) {
            m_Failed = true;
            m_Audio->SetSuspended(true);
            ShowFatalError(error.what());
        }
        return !m_Failed;
    }

    void Advance(double seconds) {
        // At 30 Hz the pacer gives 2 at a refresh: two logic frames run and one picture is drawn.
        // At 120 Hz every other refresh gives 0, and the last picture stays.
        const int due = m_Hidden ? 0 : m_Pacer.FramesDue(seconds);
        if (due == 0)
            return;
        FitScreen();
        for (int frame = 0; frame < due; ++frame)
            m_Engine.Frame();
        m_Renderer.KeepUp(due);
        m_Renderer.Draw(m_CanvasSize, m_Viewport);
    }

    // Polled before a frame is drawn, so no resize event is needed. Setting the canvas size clears
    // the canvas, so an unchanged size returns early.
    void FitScreen() {
        double width = 0;
        double height = 0;
        emscripten_get_element_css_size(kCanvas, &width, &height);
        m_PixelRatio = static_cast<float>(std::min(emscripten_get_device_pixel_ratio(), kMostPixelRatio));
        // A canvas of 390 by 844 CSS pixels at a device ratio of 3 is scaled by 2 and becomes 780
        // by 1688. The floor of 16 keeps a collapsed canvas from getting a size of zero.
        const Vec2 size = glm::max(glm::round(Vec2(width, height) * m_PixelRatio), Vec2(16));
        if (size == m_CanvasSize)
            return;
        m_CanvasSize = size;
        emscripten_set_canvas_element_size(kCanvas, static_cast<int>(size.x), static_cast<int>(size.y));
        m_Viewport = FitViewport(size);
        Screen::Set(m_Viewport.Size(), {{0, 0}, m_Viewport.Size()});
    }

    void SetHidden(bool hidden) {
        m_Hidden = hidden;
        m_Finger.reset();
        // The time away is not made up for.
        m_Pacer = {};
        Try([&] { m_Engine.SetHidden(hidden); });
        SetSoundAwake(!hidden);
    }

    // Events count CSS pixels down from the canvas's top left; the game counts canvas pixels up
    // from the viewport's bottom left. With a ratio of 2, a canvas 600 pixels high and a viewport
    // starting at (100, 0), an event at (100, 50) becomes (200, 500) and then (100, 500).
    Vec2 ToScreen(long x, long y) const {
        const Vec2 pixel = Vec2(x, y) * m_PixelRatio;
        return Vec2(pixel.x, m_CanvasSize.y - pixel.y) - m_Viewport.Min;
    }

    /// The first finger down is the game's until it lifts; the others are ignored.
    void OnTouch(int type, const EmscriptenTouchEvent& event) {
        for (const EmscriptenTouchPoint& touch : std::span(event.touches, event.numTouches)) {
            if (!touch.isChanged)
                continue;
            const Vec2 point = ToScreen(touch.targetX, touch.targetY);
            if (type == EMSCRIPTEN_EVENT_TOUCHSTART && !m_Finger) {
                m_Finger = touch.identifier;
                Ui::Press(point);
            } else if (touch.identifier != m_Finger) {
                // An empty `m_Finger` equals no identifier, so the moves of a finger that was
                // never accepted end here too.
                continue;
            } else if (type == EMSCRIPTEN_EVENT_TOUCHEND) {
                Lift();
            } else if (type == EMSCRIPTEN_EVENT_TOUCHCANCEL) {
                m_Finger.reset();
                Ui::Cancel();
            } else {
                Ui::Move(point);
            }
        }
    }

    void OnMouse(int type, const EmscriptenMouseEvent& event) {
        // The mouse takes the same slot as a finger, so a press of one keeps the other out until
        // it ends.
        constexpr long kMouse = -1;
        if (type == EMSCRIPTEN_EVENT_MOUSEDOWN && event.button == 0 && !m_Finger) {
            m_Finger = kMouse;
            Ui::Press(ToScreen(event.targetX, event.targetY));
        } else if (type == EMSCRIPTEN_EVENT_MOUSEMOVE && m_Finger == kMouse) {
            Ui::Move(ToScreen(event.targetX, event.targetY));
        } else if (type == EMSCRIPTEN_EVENT_MOUSEUP && event.button == 0 && m_Finger == kMouse) {
            Lift();
        }
    }

    void Lift() {
        m_Finger.reset();
        Ui::Release();
        // Some browsers let sound start, or come back after a phone call, only from the end of a touch.
        SetSoundAwake(true);
    }

    // `m_Engine` is built from `*m_Audio`, and members are built in the order of their
    // declaration, so the device has to stay above it.
    std::unique_ptr<AudioDevice> m_Audio = OpenAudioDevice();
    Engine m_Engine{*m_Audio, std::make_unique<LocalSaveStore>()};
    Renderer m_Renderer;
    Pacer m_Pacer;
    Vec2 m_CanvasSize{0};
    Rect m_Viewport;
    float m_PixelRatio = 1;
    std::optional<long> m_Finger;
    bool m_Hidden = false;
    bool m_Failed = false;
};

void OpenContext() {
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    attributes.majorVersion = 2;
    attributes.alpha = attributes.depth = attributes.antialias = false;
    const EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context = emscripten_webgl_create_context(kCanvas, &attributes);
    if (context <= 0)
        throw std::runtime_error("Kavren needs WebGL 2, which this browser does not offer.");
    emscripten_webgl_make_context_current(context);
}

} // namespace

void RunOnWeb(const std::function<void()>& boot) {
    // The standard error stream would show every analytics line as an error.
    Log::SetSink([](LogKind kind, std::string_view text) {
        // `text` need not end in a zero byte, which `%s` requires, hence the copy into a string.
        if (kind == LogKind::Error || kind == LogKind::Analytics || kind == LogKind::Toast)
            emscripten_log(kind == LogKind::Error ? EM_LOG_CONSOLE | EM_LOG_ERROR : EM_LOG_CONSOLE, "%s",
                           std::string(text).c_str());
    });
    try {
        OpenContext();
        SetAssetRoot("/");
        Random::SeedAll(std::random_device()());
        // Static, since the browser keeps a pointer to it after this function has returned. Its
        // constructor sets the screen size, so `boot` already finds it there.
        static WebLoop loop;
        boot();
        loop.Run();
    } catch (const std::exception& error) {
        ShowFatalError(error.what());
    }
}

} // namespace Kavren
