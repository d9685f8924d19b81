/*
 * Packs pictures page by page: sizes are rounded up to grid cells, stb_rect_pack places what fits
 * on one page, the placed pictures are pasted with their borders, and the rest wait for the next
 * page. A rectangle's id is the picture's index, which ties it back to its placement. Empty
 * pictures are not queued and keep the default placement.
 */
#include "bake/pictures/packing.h"

#include <algorithm>
#include <bit>
#include <stdexcept>

#include <stb/stb_rect_pack.h>

namespace Kavren::Bake {

namespace {

/// Cells start on multiples of this, so that a picture's first mip levels do not mix with its neighbour's.
constexpr int kGrid = 4;

// Rounds up: with a grid of 4, 34 pixels take 9 cells, or 36 pixels.
int Cells(int pixels) {
    return (pixels + kGrid - 1) / kGrid;
}

} // namespace

Packing Pack(const std::vector<Bitmap>& pictures, int side, int border) {
    std::vector<stbrp_rect> waiting;
    for (int i = 0; i < std::ssize(pictures); ++i) {
        if (!pictures[i].bytes.empty())
            waiting.push_back(
                {i, Cells(pictures[i].width + 2 * border), Cells(pictures[i].height + 2 * border)});
    }

    Packing packing{.placements = std::vector<Placement>(pictures.size())};
    std::vector<stbrp_node> nodes(Cells(side));
    while (!waiting.empty()) {
        stbrp_context packer;
        stbrp_init_target(&packer, Cells(side), Cells(side), nodes.data(), Cells(side));
        stbrp_pack_rects(&packer, waiting.data(), static_cast<int>(waiting.size()));

        const int pageIndex = static_cast<int>(packing.pages.size());
        Bitmap& page =
            packing.pages.emplace_back(Bitmap::Blank(side, side, pictures[waiting[0].id].channels));
        unsigned bottom = 0;
        for (const stbrp_rect& cell : waiting) {
            if (!cell.was_packed)
                continue;
            const Placement placement{pageIndex, cell.x * kGrid + border, cell.y * kGrid + border};
            page.Paste(pictures[cell.id], placement.x, placement.y, border);
            packing.placements[cell.id] = placement;
            bottom = std::max<unsigned>(bottom, (cell.y + cell.h) * kGrid);
        }
        // Placed pictures leave the list here. A pass that placed none would repeat forever, so it
        // throws.
        if (std::erase_if(waiting, [](const stbrp_rect& cell) { return cell.was_packed; }) == 0)
            throw std::runtime_error("a picture is larger than a page");
        // Rows run from the top, so a lower height drops only rows below the last cell: a bottom
        // of 68 leaves 128.
        page.height = static_cast<int>(std::bit_ceil(bottom));
        page.bytes.resize(page.width * page.height * page.channels);
    }
    return packing;
}

} // namespace Kavren::Bake
