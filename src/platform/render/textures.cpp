#include "platform/render/textures.h"

#include "platform/core/math.h"
#include "platform/render/bitmap.h"

#include <fmt/core.h>

namespace Kavren {
namespace {

/// As many as the border between an atlas's pictures keeps apart.
constexpr int kAtlasLevels = 3;

Gl::Texture MakeDisc() {
    constexpr int kSide = 64;
    Bitmap disc(kSide, kSide);
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            const float radius = length(Vec2(x, y) * (2.f / (kSide - 1)) - 1.f);
            disc.At(x, y).fill(static_cast<std::uint8_t>(255 * (1 - glm::smoothstep(0.5f, 1.f, radius))));
        }
    }
    return Gl::MakeTexture(GL_RGBA8, kSide, kSide, disc.Pixels.data());
}

Gl::Texture LoadPage(int page) {
    Bitmap bitmap = Bitmap::Load(fmt::format("Assets/GameMain/Atlases/{}.png", page));
    for (Bitmap::Pixel& pixel : bitmap.Pixels) {
        for (int channel = 0; channel < 3; ++channel)
            pixel[channel] = static_cast<std::uint8_t>((pixel[channel] * pixel[3] + 127) / 255);
    }
    return Gl::MakeTexture(GL_RGBA8, bitmap.Width, bitmap.Height, bitmap.Pixels.data(), kAtlasLevels);
}

Gl::Texture LoadGlyphs() {
    const Bitmap bitmap = Bitmap::Load("Assets/GameMain/Fonts/font.png");
    std::vector<std::uint8_t> field;
    field.reserve(bitmap.Pixels.size());
    for (const Bitmap::Pixel& pixel : bitmap.Pixels)
        field.push_back(pixel[0]);
    return Gl::MakeTexture(GL_R8, bitmap.Width, bitmap.Height, field.data());
}

} // namespace

Textures::Textures() : m_Disc(MakeDisc()) {}

GLuint Textures::AtlasPage(int page) {
    auto found = m_Pages.find(page);
    if (found == m_Pages.end())
        found = m_Pages.emplace(page, LoadPage(page)).first;
    return found->second;
}

GLuint Textures::Glyphs() {
    if (!m_Glyphs)
        m_Glyphs.emplace(LoadGlyphs());
    return *m_Glyphs;
}

} // namespace Kavren
