/*
 * Converts between PNG data and a `Bitmap` in memory, and holds the implementation of both stb
 * libraries, which a program may compile only once.
 */
#include "platform/render/bitmap.h"

#include "platform/core/errors.h"
#include "platform/core/files.h"

#include <cstring>

#define STBI_ONLY_PNG
#define STBI_NO_STDIO
#define STBI_NO_LINEAR
#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

namespace Kavren {

// The width is widened before the multiplication, so the product cannot overflow an `int`. The
// pixels start as transparent black.
Bitmap::Bitmap(int width, int height)
    : Width(width), Height(height), Pixels(static_cast<std::size_t>(width) * height) {}

Bitmap Bitmap::Load(const std::string& assetPath) {
    const std::string bytes = ReadAsset(assetPath);
    int width = 0;
    int height = 0;
    // The final 4 asks for four channels whatever the file holds, which matches the size of
    // `Pixel`.
    stbi_uc* decoded = stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()),
                                             static_cast<int>(bytes.size()), &width, &height, nullptr, 4);
    if (!decoded)
        throw AssetError(assetPath, std::string("not a readable PNG: ") + stbi_failure_reason());
    Bitmap bitmap(width, height);
    std::memcpy(bitmap.Pixels.data(), decoded, bitmap.Pixels.size() * sizeof(Pixel));
    stbi_image_free(decoded);
    return bitmap;
}

void Bitmap::SavePng(const std::filesystem::path& file) const {
    // A row stride of 0 means tightly packed rows.
    if (!stbi_write_png(file.c_str(), Width, Height, 4, Pixels.data(), 0))
        throw std::runtime_error("cannot write " + file.string());
}

} // namespace Kavren
