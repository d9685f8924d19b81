/*
 * Reads the room files into layouts. The constructor parses the shared cast and maps once and
 * keeps the other sources for Read, which parses one of them at a time. For each room the plan is
 * drawn and checked before the waves are read, because monsters are placed on that plan.
 */
#include "bake/rooms/layout.h"

#include "bake/core/text.h"

#include <fmt/core.h>

namespace Kavren::Bake {

namespace {

/// Where a list is expected, a single value may stand for a list of one.
std::vector<Yaml> OneOrMany(const Yaml* value) {
    if (!value)
        return {};
    return value->IsList() ? value->items : std::vector<Yaml>{*value};
}

} // namespace

RoomSources::RoomSources(const Context& context) {
    for (Source& source : context.Sources("rooms", ".yaml")) {
        if (source.name == "cast" || source.name == "maps") {
            (source.name == "cast" ? m_Cast : m_Maps) = source.ParseYaml();
            // BakeRooms adds this to the hash of each layout, so an edit to either shared file
            // changes them all.
            m_SharedText += source.text;
        } else {
            m_Layouts.push_back(std::move(source));
        }
    }
}

Layout RoomSources::Read(const Source& source) const {
    const Yaml file = source.ParseYaml();
    file.AllowKeys({"theme", "rooms"});
    Layout layout{.endless = source.name == "Endless", .theme = file.At("theme").AsString()};
    for (const Yaml& room : file.At("rooms").AsMap()) {
        // After the first numbered room, each later one must carry the next number: after 1 and 2,
        // a name or a 4 is refused. Named rooms before that leave `fights` at 0.
        if (layout.fights > 0 || ParseNumber<int>(room.key)) {
            if (room.key != std::to_string(++layout.fights))
                room.Fail(fmt::format("room {} must come next", layout.fights));
            if (OneOrMany(room.Find("waves")).empty())
                room.Fail("a room with a number needs monsters, or its door never opens");
        }
        layout.rooms.push_back(ReadRoom(room, layout.fights));
    }
    return layout;
}

FloorPlan RoomSources::ReadPlan(const Yaml& room) const {
    FloorPlan plan(room.BoolOr("small", false));
    for (const Yaml& map : OneOrMany(room.Find("map"))) {
        // A map is either written out in the room as rows or named, to be looked up among the
        // shared ones.
        const Yaml* rows = map.IsMap() ? &map : m_Maps.Find(map.AsString());
        if (!rows)
            map.Fail(fmt::format("there is no map '{}'", map.text));
        try {
            plan.Draw(*rows);
        } catch (const ContentError& error) {
            // A shared map may be sound in itself and only wrong for this room.
            map.Fail(fmt::format("the map does not fit: {}", error.what()));
        }
    }
    plan.Check(room.at);
    return plan;
}

Room RoomSources::ReadRoom(const Yaml& source, int number) const {
    source.AllowKeys({"small", "map", "waves"});
    Room room{source.key, source.at, ReadPlan(source)};
    // The wave's index is added so that successive waves of a room get different formations.
    for (const Yaml& wave : OneOrMany(source.Find("waves")))
        room.waves.push_back(ReadWave(wave, m_Cast, room.plan, number + static_cast<int>(room.waves.size())));
    if (room.waves.empty())
        room.waves.emplace_back();
    return room;
}

} // namespace Kavren::Bake
