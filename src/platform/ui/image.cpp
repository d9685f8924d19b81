/*
 * Turns images into quads for the painter. `Image::Paint` picks the sprite, fits the area to it,
 * and hands both to `PaintRadial` for a partial radial fill or else to `PaintSliced`. Slicing cuts
 * each axis in three with `CutAxis` and offers nine quads, of which `Painter::Add` drops the empty
 * ones. A raw image is one quad that samples a camera's texture.
 */
#include "platform/ui/image.h"

#include "platform/core/errors.h"
#include "platform/scene/camera.h"
#include "platform/scene/fields.h"
#include "platform/ui/painter.h"

#include <algorithm>

namespace Kavren {
namespace {

/// The middle of the white picture, away from its filtered edge.
Sprite PlainSprite() {
    const Sprite* white = Sprite::Find("kit/white");
    if (!white)
        throw AssetError("kit/white", "an image without a sprite needs this picture");
    // Both texture corners are the same point, so the colour is flat. The size of 1 by 1 makes
    // `keepAspect` give a square.
    return {white->Page, {white->Uv.Center(), white->Uv.Center()}, Vec2(1)};
}

Rect WithAspectOf(const Rect& area, Vec2 size) {
    const Vec2 scales = area.Size() / size;
    // The smaller scale fits both sides: a 50 by 50 sprite in 200 by 100 has scales 4 and 2 and
    // becomes 100 by 100, centred.
    const Vec2 half = size * std::min(scales.x, scales.y) * 0.5f;
    return {area.Center() - half, area.Center() + half};
}

/// Where the three slices of one axis begin and end, on the screen and in the texture.
struct Cuts {
    std::array<float, 4> Places;
    std::array<float, 4> Uvs;

    /// Drops what lies beyond `limit`.
    void EndAt(float limit) {
        // Works from the far end inwards. With places 0, 10, 90, 100 and a limit of 50, the last
        // slice shrinks to nothing and the middle one ends at 50, with its texture cut at the same
        // half.
        for (size_t i = 3; i > 0 && Places[i] > limit; --i) {
            if (Places[i - 1] < limit)
                Uvs[i] = glm::mix(Uvs[i - 1], Uvs[i], (limit - Places[i - 1]) / (Places[i] - Places[i - 1]));
            Places[i] = limit;
        }
    }
};

/// `places`, `uvs` and `borders` each run from the left or bottom to the right or top.
Cuts CutAxis(Vec2 places, Vec2 uvs, Vec2 borders, float spriteSize, float borderScale) {
    // Borders shrink together when they don't fit: two of 20 in a length of 30 get scale 0.75 and
    // meet at 15. The 1 keeps a sprite without borders from dividing by zero.
    const float scale =
        std::min(borderScale, (places[1] - places[0]) / std::max(borders[0] + borders[1], 1.f));
    // Negative for the vertical axis, whose `uvs` run from high to low, so the same sums serve
    // both axes.
    const float uvPerPixel = (uvs[1] - uvs[0]) / spriteSize;
    return {{places[0], places[0] + borders[0] * scale, places[1] - borders[1] * scale, places[1]},
            {uvs[0], uvs[0] + borders[0] * uvPerPixel, uvs[1] - borders[1] * uvPerPixel, uvs[1]}};
}

} // namespace

void Image::Bind(Fields& fields) {
    Graphic::Bind(fields);
    fields.Optional("sprite", Picture);
    fields.Optional("keepAspect", m_KeepAspect);
    fields.Optional("borderScale", m_BorderScale);
    fields.Choice("fill", m_Fill, {"horizontal", "radial"});
    fields.Optional("amount", FillAmount);
}

Tween Image::TweenFill(float amount, float seconds) {
    m_FillTween.Kill();
    m_FillTween = Tween::Run(*this, seconds, [this, from = FillAmount, amount](float t) {
        FillAmount = glm::mix(from, amount, t);
    });
    return m_FillTween;
}

void Image::Paint(Painter& painter, const Rect& area) const {
    // Written so that the NaN of a ratio 0 / 0 shows as empty too.
    if (!(FillAmount > 0))
        return;
    const Sprite* picture = painter.StandIn() ? painter.StandIn() : Picture;
    const Sprite sprite = picture ? *picture : PlainSprite();
    const Rect shown = m_KeepAspect ? WithAspectOf(area, sprite.Size) : area;
    if (m_Fill == Fill::Radial && FillAmount < 1)
        PaintRadial(painter, sprite, shown, FillAmount);
    else
        PaintSliced(painter, sprite, shown, std::min(FillAmount, 1.f));
}

void Image::PaintSliced(Painter& painter, const Sprite& sprite, Rect area, float amount) const {
    const Vec2 bordersX(sprite.Slice[0], sprite.Slice[2]);
    const Vec2 bordersY(sprite.Slice[3], sprite.Slice[1]);
    // Must be taken from the full area, before its right side is moved. With borders, `EndAt` then
    // finds nothing left to cut.
    const float end = glm::mix(area.Min.x, area.Max.x, amount);
    // A picture with borders is shortened and keeps its round end; any other is cut off.
    if (bordersX != Vec2(0))
        area.Max.x = end;

    const Rect& uv = sprite.Uv;
    Cuts x = CutAxis({area.Min.x, area.Max.x}, {uv.Min.x, uv.Max.x}, bordersX, sprite.Size.x, m_BorderScale);
    const Cuts y =
        CutAxis({area.Min.y, area.Max.y}, {uv.Max.y, uv.Min.y}, bordersY, sprite.Size.y, m_BorderScale);
    x.EndAt(end);
    for (size_t row = 0; row < 3; ++row)
        for (size_t column = 0; column < 3; ++column)
            painter.Add({.Page = sprite.Page},
                        {{x.Places[column], y.Places[row]}, {x.Places[column + 1], y.Places[row + 1]}},
                        {{x.Uvs[column], y.Uvs[row + 1]}, {x.Uvs[column + 1], y.Uvs[row]}}, Color);
}

void Image::PaintRadial(Painter& painter, const Sprite& sprite, const Rect& area, float amount) const {
    const auto vertex = [&](Vec2 fromCenter) {
        return UiVertex{area.Center() + fromCenter * area.Size() * 0.5f,
                        sprite.Uv.Center() + fromCenter * sprite.Uv.Size() * Vec2(0.5f, -0.5f), Color};
    };
    const auto onEdge = [&](float degrees) {
        // Clamping to the fill's angle folds up the last quad: at 0.6 the limit is 216 degrees, so
        // the quad that starts at 180 has its last two corners together there.
        const Vec3 heading = Heading(std::min(degrees, amount * 360));
        // Dividing by the larger part pushes the point from the circle out to the square's edge,
        // so 45 degrees lands on a corner.
        return vertex(Vec2(heading.x, heading.z) / std::max(std::abs(heading.x), std::abs(heading.z)));
    };
    for (float start = 0; start < amount * 360; start += 90)
        painter.Add({.Corners = {vertex(Vec2(0)), onEdge(start), onEdge(start + 45), onEdge(start + 90)},
                     .Page = sprite.Page});
}

void RawImage::Bind(Fields& fields) {
    Graphic::Bind(fields);
    Camera* camera = nullptr;
    fields.Optional("camera", camera);
    Source = camera;
}

void RawImage::Paint(Painter& painter, const Rect& area) const {
    if (Source && Source->IsLive())
        painter.Add({.From = UiQuad::Source::CameraTexture, .Texture = Source.Get()}, area, {{0, 1}, {1, 0}},
                    Color);
}

} // namespace Kavren
