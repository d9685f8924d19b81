/*
 * Composes a frame from camera pictures, window bars and UI. Camera views are first drawn into
 * their own targets, including those the UI shows; then the window is bound, and bars, the main
 * picture and the UI are laid over each other in that order. One quad batch serves effects, bars
 * and UI, so it is flushed whenever the matrix or the place in the order changes. Targets pass
 * from one frame to the next if their camera, size and sample count still match.
 */
#include "platform/render/renderer.h"

#include "platform/render/effect_pass.h"
#include "platform/render/model_pass.h"
#include "platform/render/render_target.h"
#include "platform/render/ui_pass.h"
#include "platform/scene/camera.h"
#include "platform/ui/ui_system.h"

#include <glm/gtc/matrix_transform.hpp>

namespace Kavren {
namespace {

/// What every OpenGL ES 3 device can do.
constexpr int kSamples = 4;
/// So many more late pictures than punctual ones are not just a hitch.
constexpr int kTooLate = 90;
constexpr Rgba kBarTop{0.17f, 0.2f, 0.42f};
constexpr Rgba kBarBottom{0.08f, 0.09f, 0.2f};

/// Colours run from the area's bottom to its top.
Quad ScreenQuad(const Rect& area, const Rect& uv, Rgba bottom, Rgba top) {
    // The corners go round from the lower left by way of the upper left, so the two triangles of
    // the batch share a diagonal and fill the rectangle.
    return {{{{area.Min, 0}, uv.Min, Premultiply(bottom)},
             {{area.Min.x, area.Max.y, 0}, {uv.Min.x, uv.Max.y}, Premultiply(top)},
             {{area.Max, 0}, uv.Max, Premultiply(top)},
             {{area.Max.x, area.Min.y, 0}, {uv.Max.x, uv.Min.y}, Premultiply(bottom)}}};
}

/// Directs drawing to an area of the window, and returns the matrix for pixels within that area.
Mat4 UseArea(const Rect& area) {
    const glm::ivec2 origin(area.Min);
    const glm::ivec2 size(area.Size());
    glViewport(origin.x, origin.y, size.x, size.y);
    return glm::ortho(0.f, static_cast<float>(size.x), 0.f, static_cast<float>(size.y));
}

} // namespace

class Renderer::Passes {
public:
    DrawStats Draw(Vec2 windowSize, const Rect& viewport);

    glm::ivec2 WindowSize{0};
    int Samples = kSamples;

private:
    /// Draws what a camera sees, once a frame however often it is shown.
    GLuint PictureOf(const Camera& camera, Vec2 size);
    void DrawView(const View& view);
    GLuint TextureOf(const UiQuad& quad);
    void DrawBars(const Rect& viewport);

    Textures m_Textures;
    QuadBatch m_Batch;
    ModelPass m_Models;
    // Declared after the batch and the textures because it is built from them, and members are
    // built in order of declaration.
    EffectPass m_Effects{m_Batch, m_Textures};
    UiPass m_Ui;
    UiDrawList m_DrawList;
    /// The targets drawn in this frame, and those of the last frame that may be used again.
    std::map<const Camera*, RenderTarget> m_Targets;
    std::map<const Camera*, RenderTarget> m_SpareTargets;
    DrawStats m_Stats;
};

DrawStats Renderer::Passes::Draw(Vec2 windowSize, const Rect& viewport) {
    WindowSize = windowSize;
    m_Stats = {};
    if (viewport.Size().x < 1 || viewport.Size().y < 1)
        return m_Stats;
    // Last frame's targets become the spares. Those that no camera takes back are freed by this
    // same line a frame later.
    m_SpareTargets = std::exchange(m_Targets, {});
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    m_DrawList.clear();
    Ui::BuildDrawList(m_DrawList);
    // Finding a quad's texture may draw a whole camera view and bind its target. The loop
    // therefore has to finish before the window's framebuffer is bound below.
    for (const UiQuad& quad : m_DrawList)
        m_Ui.Add(quad, TextureOf(quad), viewport.Min);
    const Camera* camera = Camera::Main();
    const GLuint scene = camera ? PictureOf(*camera, viewport.Size()) : 0;

    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    glClearColor(kBarBottom.r, kBarBottom.g, kBarBottom.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    if (viewport.Size() != windowSize)
        DrawBars(viewport);
    if (scene)
        m_Batch.Add({scene}, ScreenQuad({Vec2(0), viewport.Size()}, {Vec2(0), Vec2(1)}, kWhite, kWhite));
    m_Ui.MoveTo(m_Batch);
    m_Batch.Flush(UseArea(viewport), m_Stats);
    return m_Stats;
}

GLuint Renderer::Passes::PictureOf(const Camera& camera, Vec2 size) {
    // The first request in a frame decides the size. As the UI asks before the main view does, a
    // main camera that is also shown in the UI keeps the UI's size.
    if (const auto drawn = m_Targets.find(&camera); drawn != m_Targets.end())
        return drawn->second.Texture();
    // At least one pixel a side, so the aspect below does not divide by zero.
    const glm::ivec2 pixels = glm::max(size, 1.f);
    // Extracting moves the map node without copying the target. A spare of another size or sample
    // count is destroyed at the end of this statement, and `try_emplace` then builds a new one;
    // otherwise it finds the one just inserted.
    if (auto spare = m_SpareTargets.extract(&camera); spare && spare.mapped().Is(pixels, Samples))
        m_Targets.insert(std::move(spare));
    const RenderTarget& target = m_Targets.try_emplace(&camera, pixels, Samples).first->second;

    const View view(camera, static_cast<float>(pixels.x) / static_cast<float>(pixels.y));
    target.Begin(view.Background);
    DrawView(view);
    target.End();
    return target.Texture();
}

void Renderer::Passes::DrawView(const View& view) {
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    m_Models.Gather(view);
    m_Models.DrawOpaque(m_Stats);

    glEnable(GL_BLEND);
    // Blended things are still hidden by opaque models but do not hide one another.
    // `RenderTarget::Begin` turns depth writing on again for the next view.
    glDepthMask(GL_FALSE);
    m_Effects.AddGround(view);
    // Flushed before the translucent models so that effects on the ground lie beneath them; the
    // airborne ones follow in a flush of their own.
    m_Batch.Flush(view.ToClip, m_Stats);
    m_Models.DrawTranslucent(m_Stats);
    m_Effects.AddAirborne(view);
    m_Batch.Flush(view.ToClip, m_Stats);
}

GLuint Renderer::Passes::TextureOf(const UiQuad& quad) {
    switch (quad.From) {
    case UiQuad::Source::Sprite:
        return m_Textures.AtlasPage(quad.Page);
    case UiQuad::Source::Glyph:
        return m_Textures.Glyphs();
    case UiQuad::Source::CameraTexture:
        break;
    }
    return PictureOf(*quad.Texture, quad.Texture->TargetSize);
}

void Renderer::Passes::DrawBars(const Rect& viewport) {
    const Rect window{Vec2(0), WindowSize};
    const auto fill = [&](const Rect& area) {
        // The colour depends on the height in the window, not in the piece, so the four pieces
        // join into one gradient.
        const auto colorAt = [&](float y) { return Mix(kBarBottom, kBarTop, y / window.Max.y); };
        // Both corners sample the middle of the disc, which is solid white, so the fill shows the
        // plain vertex colours.
        const Rect solid{Vec2(0.5f), Vec2(0.5f)};
        m_Batch.Add({m_Textures.Disc()}, ScreenQuad(area, solid, colorAt(area.Min.y), colorAt(area.Max.y)));
    };
    // The side pieces take the window's full height, and the lower and upper ones just the width
    // between them, so none overlap.
    fill({window.Min, {viewport.Min.x, window.Max.y}});
    fill({{viewport.Max.x, 0}, window.Max});
    fill({{viewport.Min.x, 0}, {viewport.Max.x, viewport.Min.y}});
    fill({{viewport.Min.x, viewport.Max.y}, {viewport.Max.x, window.Max.y}});

    // The game casts a shadow to either side: the two soft edges of the disc.
    const float width = viewport.Size().x * 0.06f;
    const Rgba shadow{0, 0, 0.05f, 0.5f};
    const auto shade = [&](float x, float u) {
        const Rect area{{x, viewport.Min.y}, {x + width, viewport.Max.y}};
        m_Batch.Add({m_Textures.Disc()}, ScreenQuad(area, {{u, 0.5f}, {u + 0.15f, 0.5f}}, shadow, shadow));
    };
    // On the left, u runs from 0 to 0.15, from the disc's clear rim inward, so the shadow deepens
    // toward the game. On the right, 0.85 to 1 mirrors it.
    shade(viewport.Min.x - width, 0);
    shade(viewport.Max.x, 0.85f);
    // The bars are placed in window pixels, while the rest of the frame uses the viewport's
    // matrix, so they cannot wait for the last flush.
    m_Batch.Flush(UseArea(window), m_Stats);
}

Renderer::Renderer() : m_Passes(std::make_unique<Passes>()) {}

Renderer::~Renderer() = default;

DrawStats Renderer::Draw(Vec2 windowSize, Rect viewport) {
    return m_Passes->Draw(windowSize, viewport);
}

void Renderer::KeepUp(int framesRun) {
    // Clamping at 0 keeps a long punctual stretch from offsetting later trouble. From 0, late and
    // punctual pictures in turn go no higher than 1. Once 90 is reached, smoothing stays off for
    // this renderer, and the changed sample count makes `PictureOf` replace its spares.
    m_Lateness = std::clamp(m_Lateness + (framesRun > 1 ? 1 : -1), 0, kTooLate);
    if (m_Lateness == kTooLate)
        m_Passes->Samples = 0;
}

void Renderer::Finish() {
    glFinish();
}

Bitmap Renderer::ReadPixels() const {
    Bitmap bitmap(m_Passes->WindowSize.x, m_Passes->WindowSize.y);
    glReadPixels(0, 0, bitmap.Width, bitmap.Height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.Pixels.data());
    // OpenGL returns the lowest row first, so rows are swapped end for end. Of 5 rows, 0 and 4
    // then 1 and 3 change places, and the middle one stays.
    for (int y = 0; y < bitmap.Height / 2; ++y)
        std::swap_ranges(&bitmap.At(0, y), &bitmap.At(0, y) + bitmap.Width,
                         &bitmap.At(0, bitmap.Height - 1 - y));
    return bitmap;
}

} // namespace Kavren
