/*
 * Checks that each chapter has its room assets and that the room layouts agree with the chapter
 * and monster tables. CheckRooms takes the layouts one at a time: monsters are checked in each,
 * the room count where the layout is endless or belongs to a chapter, and the boss banner against
 * a chapter's last room. A layout is tied to its chapter by name alone, C1 to row 1.
 */
#include "verify/checks.h"

#include "bake/rooms/layout.h"

namespace Kavren::Bake {

namespace {

constexpr int kRingRooms = 100;
/// The two rooms of the tutorial come before the start room.
constexpr int kRoomsBeforeFirstChapter = 3;

void CheckCounts(Content& content, const Source& source, const Layout& layout, int before, int fights) {
    const Cell cell{source.At(), "rooms"};
    content.Need(cell, layout.fights == fights, fmt::format("the rooms must run from 1 to {}", fights));
    // ssize is signed, so fewer rooms than fights gives a negative number here and not a huge one.
    // Chapter 1 with a MaxLevel of 30 needs 33 rooms, as 33 - 30 = 3.
    content.Need(cell, std::ssize(layout.rooms) - layout.fights == before,
                 fmt::format("{} without a number must come first", before));
}

void CheckMonsters(Content& content, const Room& room) {
    for (const Wave& wave : room.waves) {
        for (const SpawnPoint& point : wave)
            content.NeedRow<DRMonster>({room.at, "waves"}, point.monsterRow);
    }
}

void CheckBanner(Content& content, const SourceRow<DRLevelData>& chapter, const Room& last) {
    bool appears = chapter.ShowBoss == "0";
    const auto& monsters = content.Table<DRMonster>();
    for (const Wave& wave : last.waves) {
        for (const SpawnPoint& point : wave) {
            // A plain search, since CheckMonsters has already noted the rows that do not exist.
            const auto monster = monsters.find(point.monsterRow);
            // ShowBoss is matched as text against the PrefabId, not against the monster's row id.
            appears |=
                monster != monsters.end() && std::to_string(monster->second.PrefabId) == chapter.ShowBoss;
        }
    }
    content.Need({chapter.at, "ShowBoss"}, appears, "that boss is not in the chapter's last room");
}

} // namespace

void CheckRooms(Content& content) {
    for (const auto& [id, chapter] : content.Table<DRLevelData>()) {
        for (const std::string& name :
             {fmt::format("SpawnPoint/C{}", id), fmt::format("ScenePrefab/{}01", id),
              fmt::format("ScenePrefab/{}02", id), fmt::format("GameSceneModel/DynamicScene{}", id)})
            content.NeedAsset({chapter.at, "Id"}, "Entities/" + name + ".json");
    }

    const RoomSources sources(content.GetContext());
    for (const Source& source : sources.Layouts()) {
        const Layout layout = sources.Read(source);
        for (const Room& room : layout.rooms)
            CheckMonsters(content, room);
        if (layout.endless)
            CheckCounts(content, source, layout, 0, kRingRooms);
        for (const auto& [id, chapter] : content.Table<DRLevelData>()) {
            if (source.name != fmt::format("C{}", id))
                continue;
            CheckCounts(content, source, layout, id == 1 ? kRoomsBeforeFirstChapter : 1, chapter.MaxLevel);
            // back() needs a room; the count check has already spoken for an empty layout.
            if (!layout.rooms.empty())
                CheckBanner(content, chapter, layout.rooms.back());
        }
    }
}

} // namespace Kavren::Bake
