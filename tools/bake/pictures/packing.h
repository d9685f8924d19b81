#pragma once

#include "bake/pictures/bitmap.h"

namespace Kavren::Bake {

struct Placement {
    int page = 0;
    int x = 0;
    int y = 0;
};

struct Packing {
    std::vector<Bitmap> pages;
    std::vector<Placement> placements; ///< In the order of the pictures.
};

/// Lays pictures out on pages `side` wide and at most as high, each inside a `border` of its own edge pixels.
/// Every picture must fit on a page with its border; an empty one takes no room.
Packing Pack(const std::vector<Bitmap>& pictures, int side, int border);

} // namespace Kavren::Bake
