/*
 * Draws a fatal error message with GL clears alone. Wrap breaks the text into lines that fit the
 * page, stb_easy_font turns it into rectangles, and DrawErrorScreen scales these to the window and
 * clears each one through the scissor.
 */
#include "platform/host/error_screen.h"

#include <GLES3/gl3.h>
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#include <stb/stb_easy_font.h>
#pragma GCC diagnostic pop

#include <algorithm>
#include <vector>

namespace Kavren {

namespace {

// In the font's own pixels.
constexpr int kPageWidth = 180;
constexpr int kMargin = 10;

/// Printable ASCII, which is all the font has, in lines that end after a blank or a slash where possible.
std::string Wrap(const std::string& message) {
    std::string wrapped;
    std::string line;
    for (const char letter : message) {
        if (letter == '\n') {
            wrapped += line + '\n';
            line.clear();
            continue;
        }
        line += letter >= ' ' && letter <= '~' ? letter : '?';
        // The limit is 160 font pixels, the page less both margins.
        if (stb_easy_font_width(line.data()) <= kPageWidth - 2 * kMargin)
            continue;
        const std::size_t gap = line.find_last_of(" /");
        // The line is now one letter too long. It is cut after its last blank or slash, or,
        // without one, before the newest letter; the rest starts the next line.
        const std::size_t length = gap == std::string::npos ? line.size() - 1 : gap + 1;
        wrapped += line.substr(0, length) + '\n';
        line.erase(0, length);
    }
    return wrapped + line;
}

} // namespace

void DrawErrorScreen(Vec2 windowSize, const std::string& message) {
    // Must match the 16-byte vertex that stb_easy_font writes: three floats and four colour bytes.
    struct Corner {
        float X, Y, Z;
        unsigned char Color[4];
    };
    constexpr std::size_t kMostCornersPerLetter = 64;
    std::string text = Wrap("Kavren cannot go on.\n\n" + message);
    std::vector<Corner> corners(text.size() * kMostCornersPerLetter);
    const int strokes = stb_easy_font_print(kMargin, 4 * kMargin, text.data(), nullptr, corners.data(),
                                            static_cast<int>(corners.size() * sizeof(Corner)));

    // The error may have struck in the middle of drawing, so a leftover framebuffer or scissor
    // must not catch the clear.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0.11f, 0.14f, 0.28f, 1);
    glClear(GL_COLOR_BUFFER_BIT);

    // The font's strokes are upright rectangles, so clearing through a scissor draws them.
    const int scale = std::max(1, static_cast<int>(std::min(windowSize.x, windowSize.y)) / kPageWidth);
    glEnable(GL_SCISSOR_TEST);
    glClearColor(1, 0.95f, 0.84f, 1);
    for (int i = 0; i < strokes; ++i) {
        // Four corners make a stroke; the first is its top left and the third its bottom right.
        const glm::ivec2 from = glm::ivec2(corners[4 * i].X, corners[4 * i].Y) * scale;
        const glm::ivec2 to = glm::ivec2(corners[4 * i + 2].X, corners[4 * i + 2].Y) * scale;
        // The font counts y downwards and glScissor upwards, so the stroke's lower edge gives the
        // origin.
        glScissor(from.x, static_cast<int>(windowSize.y) - to.y, to.x - from.x, to.y - from.y);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    glDisable(GL_SCISSOR_TEST);
}

} // namespace Kavren
