#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Kavren::Bake {

/// Eight-bit pixels in rows from the top: one channel, or RGBA with straight alpha.
struct Bitmap {
    int width = 0;
    int height = 0;
    int channels = 0;
    std::vector<std::uint8_t> bytes;

    static Bitmap Blank(int width, int height, int channels);
    /// Always RGBA.
    static Bitmap FromPng(const std::string& png);
    std::string ToPng() const;

    std::uint8_t* At(int x, int y) { return &bytes[(y * width + x) * channels]; }
    const std::uint8_t* At(int x, int y) const { return &bytes[(y * width + x) * channels]; }

    /// Copies `source` to (x, y) and repeats its edge pixels `border` times around it.
    void Paste(const Bitmap& source, int x, int y, int border);

    /// Gives the transparent pixels within `reach` of a visible one its colour, so that filtering leaves no
    /// dark fringe.
    void BleedColours(int reach);
};

} // namespace Kavren::Bake
