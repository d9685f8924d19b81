/*
 * Draws the SVG pictures as bitmaps, packs them onto pages and writes the pages as PNG files with
 * a JSON index of where each sprite lies. Drawing and compressing run in parallel and go through
 * the cache, while packing sees all the pictures at once. The sources, bitmaps and placements
 * share one numbering, so their order must stay the same throughout.
 */
#include "bake/pictures/atlas.h"

#include "bake/core/files.h"
#include "bake/core/process.h"
#include "bake/core/text.h"
#include "bake/pictures/packing.h"

#include <array>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace Kavren::Bake {

namespace {

constexpr int kPageSide = 2048; // the most that every OpenGL ES 3.0 device must take
// Kept free on each side when a picture's size is checked, so the largest is 2048 - 2 * 4 = 2040
// pixels.
constexpr int kBorder = 4;

Bitmap Rasterise(const Context& context, const Source& source) {
    // The key holds the picture's text and a label. If the way of drawing changes, the label must
    // change too, or the cache would go on giving the earlier result.
    const std::string png = context.Cached(Hash().Add("svg 1").Add(source.text), [&] {
        // A copy on its own cannot refer to other files, which the cache key would miss.
        const TempFolder scratch;
        WriteFile(scratch / "picture.svg", source.text);
        try {
            return RunProgram({"rsvg-convert", scratch / "picture.svg"}).out;
        } catch (const std::runtime_error& error) {
            // Thrown again with the source's place, so the message tells which picture failed.
            throw ContentError(source.At(), error.what());
        }
    });
    Bitmap bitmap = Bitmap::FromPng(png);
    if (constexpr int kMost = kPageSide - 2 * kBorder; bitmap.width > kMost || bitmap.height > kMost)
        throw ContentError(source.At(), fmt::format("a picture can be at most {} pixels each way", kMost));
    // Gives transparent pixels near the shape its colours, so that filtering at the edge does not
    // mix in the colour of empty pixels. It reaches 8 pixels.
    bitmap.BleedColours(2 * kBorder);
    return bitmap;
}

/// The margins that do not stretch: `data-slice="left top right bottom"` on the root element.
std::array<int, 4> ReadSlice(const Source& source, const Bitmap& bitmap) {
    constexpr std::string_view kAttribute = "data-slice=\"";
    std::array<int, 4> slice{};
    // This is a plain text search, so the first match in the file counts. Without one the margins
    // are all zero.
    const std::size_t found = source.text.find(kAttribute);
    if (found == std::string::npos)
        return slice;

    const std::string_view rest = std::string_view(source.text).substr(found + kAttribute.size());
    const std::vector<std::string_view> words = Split(rest.substr(0, rest.find('"')), ' ');
    const Location at = source.AtOffset(found);
    for (std::size_t i = 0; i < slice.size(); ++i) {
        // A wrong number of words, a word that is no number and a negative number all end up below
        // zero, so one check reports them all. "8 8 8" fails at the first margin.
        slice[i] = words.size() == slice.size() ? ParseNumber<int>(words[i]).value_or(-1) : -1;
        if (slice[i] < 0)
            throw ContentError(at, "data-slice must be four whole numbers: left top right bottom");
    }
    // Margins may meet but not cross: at width 32, 16 and 16 pass and 16 and 17 fail. Subtracting
    // from the width cannot overflow, as adding two huge margins could.
    if (slice[0] > bitmap.width - slice[2] || slice[1] > bitmap.height - slice[3])
        throw ContentError(at, "the margins of data-slice overlap");
    return slice;
}

Outputs MakeAtlas(const Context& context, const std::vector<Source>& sources) {
    // Sized beforehand so that each parallel task writes only its own element.
    std::vector<Bitmap> pictures(sources.size());
    context.ParallelFor(sources.size(), [&](std::size_t i) { pictures[i] = Rasterise(context, sources[i]); });
    const Packing packing = Pack(pictures, kPageSide, kBorder);

    nlohmann::json index = {{"pages", nlohmann::json::array()}, {"sprites", nlohmann::json::object()}};
    for (std::size_t i = 0; i < sources.size(); ++i) {
        const Placement& placement = packing.placements[i];
        index["sprites"][sources[i].name] = {
            {"page", placement.page},
            {"rect", {placement.x, placement.y, pictures[i].width, pictures[i].height}},
            {"slice", ReadSlice(sources[i], pictures[i])}};
    }

    std::vector<std::string> pngs(packing.pages.size());
    context.ParallelFor(pngs.size(), [&](std::size_t i) {
        const Bitmap& page = packing.pages[i];
        const std::string_view pixels(reinterpret_cast<const char*>(page.bytes.data()), page.bytes.size());
        // The width is in the key because the bytes alone do not tell the shape: 2 by 8 and 4 by 4
        // pixels have equally many.
        pngs[i] = context.Cached(Hash().Add(fmt::format("page 1, {} wide", page.width)).Add(pixels),
                                 [&] { return page.ToPng(); });
    });
    Outputs outputs;
    for (std::size_t i = 0; i < pngs.size(); ++i) {
        // The file is named after the page's index, the same number that a sprite's "page" refers
        // to.
        const std::string name = fmt::format("{}.png", i);
        index["pages"].push_back(name);
        index["pageSizes"].push_back({packing.pages[i].width, packing.pages[i].height});
        outputs["Atlases/" + name] = std::move(pngs[i]);
    }
    outputs["Atlases/atlas.json"] = index.dump();
    return outputs;
}

} // namespace

void BakeAtlas(Context& context) {
    const std::vector<Source> sources = context.Sources("pictures", ".svg");
    // The atlas is one job because each placement may depend on all the pictures. The job keeps
    // its own sources but only a reference to `context`, which must still exist when it runs.
    context.Add(
        {"content/pictures", HashOf(sources), [&context, sources] { return MakeAtlas(context, sources); }});
}

} // namespace Kavren::Bake
