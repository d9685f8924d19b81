/*
 * Checks how rooms drawn as rows of marks, with waves of monsters in a short notation, are read,
 * refused and baked into a tree of nodes. The fixture supplies a cast, a named map and tiny parts;
 * a test adds one layout through WriteRoom. Eight marks make a row, one unit wide each and centred
 * on x = 0, and the row's number is its z. The tests look at errors, at the parsed Layout and at
 * the baked JSON.
 */
#include "bake/rooms/rooms.h"

#include "bake/bake_fixture.h"
#include "bake/rooms/layout.h"

#include <nlohmann/json.hpp>

namespace Kavren::Bake {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class RoomsTest : public BakeFixture {
protected:
    // The obstacle and the saw write their parameters into their scale, so a test can read the
    // computed sizes from the baked nodes. The block has no scale, which tells it apart.
    RoomsTest() {
        Write("rooms/cast.yaml", "blob: {row: 1, elite: 37}\narcher: {row: 4, back: true}\n");
        Write("rooms/maps.yaml", "bar: {8: '..####..'}\n");
        Write("parts/rooms/obstacle.yaml", "{name: Obstacle, scale: [${width}, 1, ${depth}]}");
        Write("parts/rooms/block.yaml", "name: ${model}");
        Write("parts/rooms/saw.yaml", "{name: Saw, scale: ${length}, rotation: [0, ${turn}, 0]}");
    }

    // The room is pasted in as text after its number, so it may carry a line break and a further
    // room, as the case with room 3 does.
    void WriteRoom(const std::string& room, const std::string& layout = "C2") {
        Write("rooms/" + layout + ".yaml", "theme: dunes\nrooms:\n  start: {}\n  1: " + room + "\n");
    }
};

TEST_F(RoomsTest, RefusesRoomsThatCannotBePlayed) {
    // A few rules are easy to miss. Half walls in neighbouring rows, '####....' and '....####',
    // touch at a corner and leave no way through. A place given for two monsters also stands for
    // its mirror image, so 3.5:8 needs -3.5:8 free as well, and three monsters cannot share it. A
    // monster at z = 8.7 is refused because the bar ends at 8.5, too close for its body.
    const std::pair<const char*, const char*> cases[] = {
        {"{map: {8: '########'}, waves: blob}", "no way"},
        {"{map: {8: '###.^^^^'}, waves: blob}", "no way"},
        {"{map: {8: '.======.'}, waves: blob}", "no way"},
        {"{map: {8: '####....', 9: '....####'}, waves: blob}", "no way"},
        {"{map: {14: '...#....'}, waves: blob}", "no way"},
        {"{map: {14: '.#......', 13: '#.......'}, waves: blob}", "column 1 of row 14 is walled in"},
        {"{map: {1: '...^....'}, waves: blob}", "too near the start"},
        {"{small: true, map: {4: '...==...'}, waves: blob}", "too near the start"},
        {"{small: true, map: {1: '#.......'}, waves: blob}", "rows of this room are 2 to 14"},
        {"{map: {8: '=.......'}, waves: blob}", "no track"},
        {"{map: {8: '..#'}, waves: blob}", "eight of the marks"},
        {"{map: [bar, bar], waves: blob}", "taken by another map"},
        {"{map: maze, waves: blob}", "no map 'maze'"},
        {"{map: bar}", "needs monsters"},
        {"{map: bar, waves: blob@0:8.7}", "in an obstacle"},
        {"{map: {8: '#.......'}, waves: 2 blob@3.5:8}", "-3.5:8 is outside the room or in an obstacle"},
        {"{waves: elite blob@3.5:8}", "outside the room"},
        {"{small: true, waves: blob@0:5}", "too near the start"},
        {"{waves: blob@5}", "@x:z"},
        {"{waves: 3 blob@1:8}", "mirror images"},
        {"{waves: 2 blob + blib}", "no 'blib'"},
        {"{waves: elite archer}", "has no elite"},
        {"{waves: 0 blob}", "does not read as"},
        {"{waves: 200 blob}", "no space"},
        {"{waves: blob}\n  3: {waves: blob}", "room 2 must come next"},
    };
    for (const auto& [room, reason] : cases) {
        WriteRoom(room);
        EXPECT_THAT(Errors(BakeRooms), testing::AllOf(HasSubstr("rooms/C2.yaml:"), HasSubstr(reason)))
            << room;
    }
}

TEST_F(RoomsTest, MonstersWithoutAPlaceKeepClearOfBlocksAndEachOther) {
    // The anchor and its two aliases give three waves with the same content: 7 + 4 + 1 = 12
    // monsters, of which one has a given place.
    WriteRoom("{map: bar, waves: [&w 7 blob + 4 archer + archer@2:9.5, *w, *w]}");
    const RoomSources sources{Context(m_Options)};
    const Layout layout = sources.Read(sources.Layouts().at(0));

    for (const Wave& wave : layout.rooms.at(1).waves) {
        ASSERT_EQ(wave.size(), 12u);
        for (const SpawnPoint& point : wave) {
            // The bar covers columns 2 to 5, so x from -2 to 2 and z from 7.5 to 8.5. With 0.5
            // kept clear around it, a monster needs an x of at least 2.5 or a z at least 1 away
            // from 8. The place's y holds the z of the room.
            EXPECT_TRUE(std::abs(point.place.x) >= 2.5f || std::abs(point.place.y - 8) >= 1);
            for (const SpawnPoint& other : wave)
                EXPECT_TRUE(&point == &other || distance(point.place, other.place) >= 1);
        }
    }
}

TEST_F(RoomsTest, BakesTheNodesThatTheGameLooksFor) {
    // The layout's name matters: Endless is the one expected to get the endless components.
    WriteRoom("{small: true, map: {9: '##.....|', 8: '##..#..|'}, waves: elite blob@1:12}", "Endless");
    ASSERT_EQ(Errors(BakeRooms), "");
    const auto root = nlohmann::json::parse(Baked("Entities/SpawnPoint/Endless.json"));
    EXPECT_TRUE(root["components"].contains("EndlessCheckPointManager"));
    // Even a room without monsters starts a wave.
    EXPECT_TRUE(root["children"][0]["children"].back()["components"].contains("EndlessCheckPointWave"));

    const auto& nodes = root["children"][1]["children"];
    std::vector<std::string> placed;
    for (const auto& node : nodes) {
        if (node.contains("scale"))
            placed.push_back(node["position"].dump() + " " + node["scale"].dump());
    }
    // The marks in columns 0 and 1 of rows 8 and 9 merge into one obstacle of 2 by 2 around (-3,
    // 8.5). The single mark in column 4 is centred at 4 - 3.5 = 0.5. The track runs between the
    // centres of its two marks, from 8 to 9, so its length is 1.
    EXPECT_THAT(placed, ElementsAre("[-3,0,8.5] [2,1,2]", "[0.5,0,8] [1,1,1]", "[3.5,0,8] 1"));
    EXPECT_EQ(nodes.front()["children"][0]["position"].dump(), "[0,0,2.5]");
    // The wave is the last node of the room. An elite is named by the elite number of its kind, 37
    // for the blob, not by its row.
    const auto& spawn = nodes.back()["children"][0];
    EXPECT_EQ(spawn["name"], "37");
    EXPECT_EQ(spawn["tag"], "MonsterSpawnPoint");
    EXPECT_EQ(spawn["position"].dump(), "[1,0,12]");
}

} // namespace
} // namespace Kavren::Bake
