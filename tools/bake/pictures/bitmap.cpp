#include "bake/pictures/bitmap.h"

#include <algorithm>
#include <memory>
#include <stdexcept>

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

namespace Kavren::Bake {

Bitmap Bitmap::Blank(int width, int height, int channels) {
    return {width, height, channels, std::vector<std::uint8_t>(width * height * channels)};
}

Bitmap Bitmap::FromPng(const std::string& png) {
    Bitmap bitmap{.channels = 4};
    const std::unique_ptr<stbi_uc, void (*)(void*)> pixels(
        stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(png.data()), static_cast<int>(png.size()),
                              &bitmap.width, &bitmap.height, nullptr, bitmap.channels),
        stbi_image_free);
    if (!pixels)
        throw std::runtime_error("not a PNG picture");
    bitmap.bytes.assign(pixels.get(), pixels.get() + bitmap.width * bitmap.height * bitmap.channels);
    return bitmap;
}

std::string Bitmap::ToPng() const {
    std::string png;
    const auto append = [](void* to, void* data, int size) {
        static_cast<std::string*>(to)->append(static_cast<const char*>(data), size);
    };
    if (!stbi_write_png_to_func(append, &png, width, height, channels, bytes.data(), 0))
        throw std::runtime_error("cannot encode a PNG picture");
    return png;
}

void Bitmap::Paste(const Bitmap& source, int x, int y, int border) {
    for (int row = -border; row < source.height + border; ++row) {
        for (int column = -border; column < source.width + border; ++column) {
            const std::uint8_t* pixel =
                source.At(std::clamp(column, 0, source.width - 1), std::clamp(row, 0, source.height - 1));
            std::copy_n(pixel, channels, At(x + column, y + row));
        }
    }
}

void Bitmap::BleedColours() {
    std::vector<bool> coloured(width * height);
    std::vector<int> queue;
    for (int pixel = 0; pixel < width * height; ++pixel) {
        if (bytes[pixel * 4 + 3] > 0) {
            coloured[pixel] = true;
            queue.push_back(pixel);
        }
    }
    for (std::size_t next = 0; next < queue.size(); ++next) {
        const int x = queue[next] % width;
        const int y = queue[next] / width;
        for (const auto& [toX, toY] : {std::pair(x - 1, y), {x + 1, y}, {x, y - 1}, {x, y + 1}}) {
            if (toX < 0 || toY < 0 || toX >= width || toY >= height || coloured[toY * width + toX])
                continue;
            std::copy_n(At(x, y), 3, At(toX, toY));
            coloured[toY * width + toX] = true;
            queue.push_back(toY * width + toX);
        }
    }
}

} // namespace Kavren::Bake
