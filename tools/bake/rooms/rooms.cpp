/*
 * Turns each layout into a spawn point template, with one job per layout. The nodes of a room are
 * written as text from its plan and waves, parsed back as YAML and passed to TemplateJson along
 * with the parts that the include nodes refer to. The jobs share ownership of the room sources and
 * the parts, so both outlive BakeRooms for as long as a job is kept.
 */
#include "bake/rooms/rooms.h"

#include "bake/rooms/layout.h"
#include "bake/templates/templates.h"

#include <memory>

#include <fmt/format.h>

namespace Kavren::Bake {

namespace {

/// Nodes are put together as one-line YAML, and then take the same road as any template.
using Nodes = std::vector<std::string>;

std::string Position(Vec2 point) {
    return fmt::format("position: [{}, 0, {}]", point.x, point.y);
}

std::string Children(const Nodes& nodes) {
    return fmt::format("children: [{}]", fmt::join(nodes, ", "));
}

std::string Part(std::string_view name, Vec2 point, std::string_view arguments = "") {
    // Doubled braces print as single ones, so the result is itself a YAML map, and empty arguments
    // come out as `with: {}`.
    return fmt::format("{{include: rooms/{}, {}, with: {{{}}}}}", name, Position(point), arguments);
}

void AddObstacles(const FloorPlan& plan, const std::string& theme, Nodes& nodes) {
    for (const auto& [first, last] : plan.Areas(FloorPlan::kBlock)) {
        // The corners are cell centres, so one unit is added to reach the outer edges: centres at
        // x -0.5 and 1.5 make a width of 3.
        const Vec2 size = last - first + 1.0f;
        // One obstacle spans the whole rectangle, centred between its corners, while the block
        // models are set cell by cell below.
        nodes.push_back(
            Part("obstacle", (first + last) / 2.0f, fmt::format("width: {}, depth: {}", size.x, size.y)));
        const std::string look =
            fmt::format("model: arenas/{}/{}", theme, first == last ? "lone_block" : "block");
        // The centres are whole or half numbers, which floats hold exactly, so steps of 1 land on
        // the last one without rounding.
        for (float z = first.y; z <= last.y; ++z) {
            for (float x = first.x; x <= last.x; ++x)
                nodes.push_back(Part("block", {x, z}, look));
        }
    }
}

void AddTraps(const FloorPlan& plan, Nodes& nodes) {
    for (const Vec2 cell : plan.Cells(FloorPlan::kNeedles))
        nodes.push_back(Part("needles", cell));

    // Every second saw starts at the other end of its track and is turned by 180, so it still
    // covers the same cells: a reversed saw along z starts at `last` with a turn of 90 instead of
    // -90. The flag carries over from one mark to the next.
    bool reversed = false;
    for (const FloorPlan::Mark mark : {FloorPlan::kSawAcross, FloorPlan::kSawAlong}) {
        for (const auto& [first, last] : plan.Areas(mark)) {
            const int turn = (mark == FloorPlan::kSawAlong ? -90 : 0) + (reversed ? 180 : 0);
            const std::string track = fmt::format("length: {}, turn: {}", distance(first, last), turn);
            nodes.push_back(Part("saw", reversed ? last : first, track));
            reversed = !reversed;
        }
    }
}

std::string RoomNode(const Layout& layout, const Room& room) {
    // Goes in front of the component names, which gives CheckPoint or EndlessCheckPoint.
    const char* mode = layout.endless ? "Endless" : "";
    Nodes nodes{
        fmt::format("{{name: spawnPoint, children: [{{name: player, {}}}]}}", Position(room.plan.Start()))};
    AddObstacles(room.plan, layout.theme, nodes);
    AddTraps(room.plan, nodes);
    // Each point is named after its monster's row. An empty wave still becomes a Wave node, only
    // without children.
    for (const Wave& wave : room.waves) {
        Nodes points;
        for (const auto& [row, place] : wave)
            points.push_back(fmt::format("{{name: {}, tag: MonsterSpawnPoint, {}}}", row, Position(place)));
        nodes.push_back(
            fmt::format("{{name: Wave, active: false, components: {{{}CheckPointWave: {{}}}}, {}}}", mode,
                        Children(points)));
    }
    return fmt::format("{{name: Room {}, active: false, components: {{{}CheckPoint: {{}}}}, {}}}", room.name,
                       mode, Children(nodes));
}

/// Makes later complaints about a generated node name the line that it came from.
void Blame(Yaml& value, const Location& at) {
    value.at = at;
    for (Yaml& item : value.items)
        Blame(item, at);
}

Outputs BakeLayout(const Source& source, const RoomSources& sources, const std::vector<Source>& parts) {
    const Layout layout = sources.Read(source);
    Yaml root =
        Yaml::Parse(fmt::format("{{name: {}, components: {{{}CheckPointManager: {{}}}}, children: []}}",
                                source.name, layout.endless ? "Endless" : ""),
                    source.file);
    // `children` is the last key in the text above, so back() is that list. A key added after it
    // would send the rooms to the wrong place.
    std::vector<Yaml>& rooms = root.items.back().items;
    for (const Room& room : layout.rooms)
        Blame(rooms.emplace_back(Yaml::Parse(RoomNode(layout, room), source.file)), room.at);
    return {{"Entities/SpawnPoint/" + source.name + ".json", TemplateJson(root, parts)}};
}

} // namespace

void BakeRooms(Context& context) {
    const auto sources = std::make_shared<const RoomSources>(context);
    const auto parts = std::make_shared<const std::vector<Source>>(context.Sources("parts", ".yaml"));
    const Hash partsHash = HashOf(*parts);
    for (const Source& source : sources->Layouts()) {
        // Each key starts from a copy of the parts' hash and adds the shared text and the layout's
        // own, so a change in one layout leaves the keys of the others alone.
        context.Add({source.file, Hash(partsHash).Add(sources->SharedText()).Add(source.text),
                     [source, sources, parts] { return BakeLayout(source, *sources, *parts); }});
    }
}

} // namespace Kavren::Bake
