/*
 * Holds pixels row by row without gaps and moves them to and from PNG through libpng's simplified
 * interface. Reading makes four channels whatever the file holds; writing takes one channel as
 * grey and otherwise expects four. The other methods work in place on the pixels to prepare
 * pictures for filtering: one repeats a picture's edge around it, the other spreads colour into
 * transparent parts.
 */
#include "bake/pictures/bitmap.h"

#include <algorithm>
#include <stdexcept>

#include <png.h>

namespace Kavren::Bake {

Bitmap Bitmap::Blank(int width, int height, int channels) {
    // The vector starts as zeros, so with four channels the bitmap is transparent black.
    return {width, height, channels, std::vector<std::uint8_t>(width * height * channels)};
}

Bitmap Bitmap::FromPng(const std::string& png) {
    png_image image{.version = PNG_IMAGE_VERSION};
    if (!png_image_begin_read_from_memory(&image, png.data(), png.size()))
        throw std::runtime_error(image.message);
    // Set between the two calls: the first has read the size from the header, and the second
    // converts the pixels to this format.
    image.format = PNG_FORMAT_RGBA;
    Bitmap bitmap = Blank(static_cast<int>(image.width), static_cast<int>(image.height), 4);
    if (!png_image_finish_read(&image, nullptr, bitmap.bytes.data(), 0, nullptr))
        throw std::runtime_error(image.message);
    return bitmap;
}

// libpng rather than stb, which compresses less: the atlas is the largest part of the web download.
std::string Bitmap::ToPng() const {
    png_image image{.version = PNG_IMAGE_VERSION,
                    .width = static_cast<png_uint_32>(width),
                    .height = static_cast<png_uint_32>(height),
                    .format = channels == 1 ? PNG_FORMAT_GRAY : PNG_FORMAT_RGBA};
    // An upper bound for any content. Writing sets `size` to the bytes used, and the string is
    // then cut to that.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    std::string png(size, '\0');
    if (!png_image_write_to_memory(&image, png.data(), &size, false, bytes.data(), 0, nullptr))
        throw std::runtime_error(image.message);
    png.resize(size);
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

void Bitmap::BleedColours(int reach) {
    // Steps from the nearest visible pixel, or -1 while not reached. All visible pixels start in
    // the queue, so colour spreads from them evenly, one ring at a time.
    std::vector<int> distance(width * height, -1);
    std::vector<int> queue;
    for (int pixel = 0; pixel < width * height; ++pixel) {
        if (bytes[pixel * 4 + 3] > 0) {
            distance[pixel] = 0;
            queue.push_back(pixel);
        }
    }
    // The queue is ordered by distance, so the first pixel at `reach` ends the walk. It grows
    // meanwhile, hence the index. A wholly transparent picture leaves it empty and stays as it is.
    for (std::size_t next = 0; next < queue.size() && distance[queue[next]] < reach; ++next) {
        const int x = queue[next] % width;
        const int y = queue[next] / width;
        for (const auto& [toX, toY] : {std::pair(x - 1, y), {x + 1, y}, {x, y - 1}, {x, y + 1}}) {
            if (toX < 0 || toY < 0 || toX >= width || toY >= height || distance[toY * width + toX] >= 0)
                continue;
            // Three channels only: the alpha stays 0, so the picture looks the same.
            std::copy_n(At(x, y), 3, At(toX, toY));
            distance[toY * width + toX] = distance[queue[next]] + 1;
            queue.push_back(toY * width + toX);
        }
    }
}

} // namespace Kavren::Bake
