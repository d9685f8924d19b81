#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace Kavren {

/// A picture in memory: red, green, blue and alpha bytes, rows from the top down.
struct Bitmap {
    using Pixel = std::array<std::uint8_t, 4>;

    Bitmap() = default;
    Bitmap(int width, int height);
    /// A PNG asset; a grey one has its value in red, green and blue. Throws `AssetError`.
    static Bitmap Load(const std::string& assetPath);

    Pixel& At(int x, int y) { return Pixels[y * Width + x]; }
    const Pixel& At(int x, int y) const { return Pixels[y * Width + x]; }
    /// Throws `std::runtime_error` when the file cannot be written.
    void SavePng(const std::filesystem::path& file) const;

    int Width = 0;
    int Height = 0;
    std::vector<Pixel> Pixels;
};

} // namespace Kavren
