/*
 * Prepares the atlas pages, the font's field and a generated disc as textures. The disc is made at
 * construction, the others on first request, and they are kept from then on. Pages are read,
 * premultiplied and halved into mip levels by tasks that touch no OpenGL; the uploads follow on
 * the calling thread, in page order.
 */
#include "platform/render/textures.h"

#include "platform/core/errors.h"
#include "platform/core/files.h"
#include "platform/core/math.h"
#include "platform/render/bitmap.h"

#include <fmt/core.h>

#include <future>

namespace Kavren {
namespace {

/// As many as the border between an atlas's pictures keeps apart.
constexpr int kAtlasLevels = 3;

#ifdef __EMSCRIPTEN__
// A deferred read runs inside `get`, on the calling thread, and so needs no other thread.
constexpr std::launch kReadPolicy = std::launch::deferred;
#else
constexpr std::launch kReadPolicy = std::launch::async;
#endif

Gl::Texture MakeDisc() {
    constexpr int kSide = 64;
    Bitmap disc(kSide, kSide);
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            // Maps 0 to 63 onto -1 to 1, so the radius is 1 at the middle of a side and about 1.41
            // in the corners, where the disc is clear.
            const float radius = length(Vec2(x, y) * (2.f / (kSide - 1)) - 1.f);
            // The same value in all four channels is white already premultiplied by its alpha.
            disc.At(x, y).fill(static_cast<std::uint8_t>(255 * (1 - glm::smoothstep(0.5f, 1.f, radius))));
        }
    }
    return Gl::MakeTexture(GL_RGBA8, kSide, kSide, disc.Pixels.data());
}

std::string PagePath(std::size_t page) {
    return fmt::format("Assets/GameMain/Atlases/{}.png", page);
}

Bitmap Halved(const Bitmap& source) {
    // An odd last row or column is left out: 5 by 4 pixels become 2 by 2.
    Bitmap half(source.Width / 2, source.Height / 2);
    for (int y = 0; y < half.Height; ++y) {
        const Bitmap::Pixel* upper = &source.At(0, y * 2);
        const Bitmap::Pixel* lower = &source.At(0, y * 2 + 1);
        for (int x = 0; x < half.Width; ++x, upper += 2, lower += 2) {
            Bitmap::Pixel mean;
            for (int c = 0; c < 4; ++c)
                mean[c] = static_cast<std::uint8_t>(
                    (upper[0][c] + upper[1][c] + lower[0][c] + lower[1][c] + 2) / 4);
            half.At(x, y) = mean;
        }
    }
    return half;
}

/// A page and its mip levels, premultiplied.
std::vector<Bitmap> ReadPage(const std::string& path) {
    std::vector<Bitmap> levels;
    for (Bitmap::Pixel& pixel : levels.emplace_back(Bitmap::Load(path)).Pixels) {
        for (int channel = 0; channel < 3; ++channel)
            pixel[channel] = static_cast<std::uint8_t>((pixel[channel] * pixel[3] + 127) / 255);
    }
    while (levels.size() < kAtlasLevels)
        levels.push_back(Halved(levels.back()));
    return levels;
}

/// All at once: side by side it takes no longer than one, and no page stalls a later frame.
std::vector<Gl::Texture> LoadPages() {
    std::vector<std::future<std::vector<Bitmap>>> reads;
    // Pages must be numbered from 0 without a gap, because the first missing number ends the
    // search. A page's number is also its place in the list.
    while (AssetExists(PagePath(reads.size())))
        reads.push_back(std::async(kReadPolicy, ReadPage, PagePath(reads.size())));

    std::vector<Gl::Texture> pages;
    for (auto& read : reads) {
        // Waits for this page, and throws here whatever its reading threw.
        const std::vector<Bitmap> levels = read.get();
        pages.push_back(Gl::MakeTexture(GL_RGBA8, levels[0].Width, levels[0].Height, nullptr, kAtlasLevels));
        for (int level = 0; level < kAtlasLevels; ++level) {
            // Writes to the bound texture, so it relies on `MakeTexture` leaving the new one
            // bound.
            glTexSubImage2D(GL_TEXTURE_2D, level, 0, 0, levels[level].Width, levels[level].Height, GL_RGBA,
                            GL_UNSIGNED_BYTE, levels[level].Pixels.data());
        }
    }
    return pages;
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
    if (m_Pages.empty())
        m_Pages = LoadPages();
    // As an unsigned number a negative page is huge, so it is refused too. The error names the
    // first page not found: with 3 pages, asking for 5 reports page 3.
    if (static_cast<std::size_t>(page) >= m_Pages.size())
        throw AssetError(PagePath(m_Pages.size()), "the file is missing");
    return m_Pages[page];
}

GLuint Textures::Glyphs() {
    if (!m_Glyphs)
        m_Glyphs.emplace(LoadGlyphs());
    return *m_Glyphs;
}

} // namespace Kavren
