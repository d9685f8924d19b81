#pragma once

#include "bake/core/context.h"
#include "bake/rooms/waves.h"

namespace Kavren::Bake {

struct Room {
    std::string name;
    Location at;
    FloorPlan plan;
    /// Never none: a room without monsters has one empty wave.
    std::vector<Wave> waves;
};

/// The rooms of a chapter or of the endless ring, in the order of play.
struct Layout {
    bool endless = false;
    /// The folder of its obstacles, below models/arenas/.
    std::string theme;
    std::vector<Room> rooms;
    /// How many of the rooms, at the end, are fights with a number. The tutorial and the start come before.
    int fights = 0;
};

/// The files of content/rooms/: the layouts, and the cast and the maps that they share.
class RoomSources {
public:
    explicit RoomSources(const Context& context);

    const std::vector<Source>& Layouts() const { return m_Layouts; }
    /// All that a layout depends on besides its own file.
    const std::string& SharedText() const { return m_SharedText; }

    /// Refuses a layout with a room that cannot be played.
    Layout Read(const Source& layout) const;

private:
    FloorPlan ReadPlan(const Yaml& room) const;
    Room ReadRoom(const Yaml& room, int number) const;

    std::vector<Source> m_Layouts;
    Yaml m_Cast;
    Yaml m_Maps;
    std::string m_SharedText;
};

} // namespace Kavren::Bake
