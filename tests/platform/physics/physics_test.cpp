/*
 * Builds small scenes from boxes and capsule actors and checks rays, overlaps, the movement of
 * bodies and trigger reports. A test asks for a move with SetPosition, runs frames, and then reads
 * where the body was allowed to end up. Queries need no frame in between, as they see changes to
 * the scene at once. The last test works on bare shapes without a scene.
 */
#include "platform/scene/scene_fixture.h"

#include "platform/core/random.h"
#include "platform/physics/body.h"

#include <cmath>

namespace Kavren {
namespace {

struct Visits : Component {
    std::string Log;
    std::function<void()> Entered = [] {};

    void OnTriggerEnter(Collider& other) override {
        Log += '+' + other.GetNode().Name();
        // Called after the entry is logged, so a test can destroy the trigger in the middle of the
        // report.
        Entered();
    }
    void OnTriggerExit(Collider& other) override { Log += '-' + other.GetNode().Name(); }
};

class PhysicsTest : public SceneFixture {
protected:
    static BoxCollider& Box(const std::string& tag, Vec3 position, Vec3 size) {
        Node& node = Node::Create(tag);
        // The tag matters to moving bodies as well as to the log: the tests expect a "Wall" to
        // hold them at any height, a "Block" to let them leap over, and a "Rock" not to stop them.
        node.SetTag(tag);
        node.SetPosition(position);
        auto& box = node.Add<BoxCollider>();
        box.Size = size;
        return box;
    }

    /// Half a unit in radius and two high, standing on `position`.
    static Node& Actor(Vec3 position) {
        Node& node = Node::Create("Actor");
        // Raises the middle by one, which puts the foot of the capsule at the node's own position.
        node.Add<CapsuleCollider>().Center = kUp;
        // Places the body without a walk, which blocks and walls could stop.
        node.Add<Body>().Teleport(position);
        return node;
    }

    /// Thin walls around x and z from -4 to 4.
    static void Room() {
        for (const float side : {-4.1f, 4.1f}) {
            Box("Wall", {side, 0, 0}, {0.2f, 2, 9});
            Box("Wall", {0, 0, side}, {9, 2, 0.2f});
        }
    }

    static Vec3 MoveAndSettle(Node& actor, Vec3 position) {
        // Only a request. The body is checked against its surroundings during the frame, so the
        // position is read again afterwards.
        actor.SetPosition(position);
        RunFrames(1);
        return actor.Position();
    }
};

TEST_F(PhysicsTest, ARayGivesTheNearestSurfaceThatItEnters) {
    Box("Road", {0, -0.51f, 0}, {50, 1, 50});
    // The trigger and the disabled box lie in the way of the forward rays, which must pass through
    // both.
    Box("Trap", {0, 0, 1}, kOne).IsTrigger = true;
    Box("Off", {0, 0, 2}, kOne).SetEnabled(false);
    Box("Wall", {0, 1, 10}, {9, 4, 2});
    Box("Turned", {10, 0, 0}, {2, 2, 20}).GetNode().SetRotation(Euler({0, 45, 0}));
    Actor({0, -0.2f, 5});

    const float diagonal = std::sqrt(0.5f);
    // A ray that starts inside a shape ignores it, as in the fourth and sixth cases. In the
    // second, the ray passes 0.3 below the centre of the capsule's lower ball, so with a radius of
    // 0.5 it enters 0.4 before the middle, at 4.6, with the normal (0, -0.6, -0.8). The first
    // direction is three units long, which must not change the distances.
    const struct {
        Vec3 Origin;
        Vec3 Direction;
        std::string Target;
        Vec3 Point;
        Vec3 Normal;
    } cases[] = {
        {kUp, kForward * 3.f, "Actor", {0, 1, 4.5f}, -kForward},
        {kZero, kForward, "Actor", {0, 0, 4.6f}, {0, -0.6f, -0.8f}},
        {{0, 9, 5}, -kUp, "Actor", {0, 1.8f, 5}, kUp},
        {{0, 1, 5}, kForward, "Wall", {0, 1, 9}, -kForward},
        {{0.6f, 0, 0}, kForward, "Wall", {0.6f, 0, 9}, -kForward},
        {{0, 1, 10}, -kUp, "Road", {0, -0.01f, 10}, kUp},
        {kZero, kRight, "Turned", {10 - 2 * diagonal, 0, 0}, {-diagonal, 0, diagonal}},
    };
    for (const auto& c : cases) {
        const std::optional<RaycastHit> hit = Physics::Raycast(c.Origin, c.Direction, INFINITY);
        ASSERT_TRUE(hit) << c.Target;
        EXPECT_EQ(hit->Target->GetNode().Name(), c.Target);
        EXPECT_THAT(hit->Point, IsAt(c.Point));
        EXPECT_THAT(hit->Normal, IsAt(c.Normal));
        // A ray that ends just short of the surface hits nothing, so Distance is in world units
        // whatever the length of the direction.
        EXPECT_FALSE(Physics::Raycast(c.Origin, c.Direction, hit->Distance - 0.01f));
    }
}

TEST_F(PhysicsTest, OverlapsComeInCreationOrderAndSeeChangesAtOnce) {
    BoxCollider& first = Box("First", kRight, kOne);
    BoxCollider& second = Box("Second", -kRight, kOne);
    // Its nearest edge is at (0.8, 0.8), about 1.13 away, so the sphere misses it although their
    // bounding boxes overlap.
    BoxCollider& corner = Box("Corner", {1.3f, 0, 1.3f}, kOne);
    Box("Trap", kZero, kOne).IsTrigger = true;
    // Switching it off and on must not move it behind the second box, since the order is that of
    // creation.
    first.SetEnabled(false);
    first.SetEnabled(true);
    EXPECT_THAT(Physics::OverlapSphere(kZero, 1), testing::ElementsAre(&first, &second));

    corner.Size = Vec3(2);
    second.GetNode().Destroy();
    EXPECT_THAT(Physics::OverlapSphere(kZero, 1), testing::ElementsAre(&first, &corner));
    // Moving the parent carries the colliders along, without a frame in between.
    m_Scene.SetPosition({0, 5, 0});
    EXPECT_THAT(Physics::OverlapSphere(kZero, 1), testing::IsEmpty());
}

TEST_F(PhysicsTest, ABodyGlidesAlongARowOfBlocksInEveryFrame) {
    for (int i = 0; i < 10; ++i)
        Box("Block", {i, 0.5f, 1}, kOne);
    Node& actor = Actor(kZero);
    // Stands right in the path to show that bodies do not block each other.
    Actor({1, 0, 0});
    for (int frame = 1; frame <= 200; ++frame) {
        // Each move pushes 0.2 into the row and 0.03 along it. The push must be lost and the slide
        // kept, without catching on the seams between the blocks.
        MoveAndSettle(actor, actor.Position() + Vec3(0.03f, 0, 0.2f));
        ASSERT_THAT(actor.DrawPosition(), IsAt(Vec3(0.03f * frame, 0, 0)));
    }
}

TEST_F(PhysicsTest, BlocksStopAWalkButNotALeapOrABurrow) {
    Box("Block", {0, 0.5f, 0}, {6, 1, 0.2f});
    Node& actor = Actor({0, 0, -0.7f});
    // The block's face is at -0.1 and the radius is 0.5, so the walk stops at -0.6.
    EXPECT_THAT(MoveAndSettle(actor, {0, 0, 0.7f}), IsAt(Vec3(0, 0, -0.6f)));
    EXPECT_THAT(MoveAndSettle(actor, {0, 2, 0.1f}), IsAt(Vec3(0, 2, 0.1f)));
    // Coming down inside the block, the body is pushed out on the side that is nearer, which is
    // now the far one.
    EXPECT_THAT(MoveAndSettle(actor, {0, 0, 0.1f}), IsAt(Vec3(0, 0, 0.6f)));
    EXPECT_THAT(MoveAndSettle(actor, {0, 0, -3}), IsAt(Vec3(0, 0, -3)));
}

TEST_F(PhysicsTest, ABodyNeverLeavesTheRoomOrRestsInABlock) {
    Room();
    // Against a wall, in a corner, and with a gap too narrow to stand in.
    for (const Vec3 place : {Vec3(3.5f, 0, 0), Vec3(3.5f, 0, 1), Vec3(-3.3f, 0, 3.3f), Vec3(2, 0, 0.5f)})
        Box("Block", place, {1, 2, 1});
    Node& actor = Actor(kZero);
    Random random(3);
    for (int move = 0; move < 5000; ++move) {
        // Mostly short steps, with a longer one every third move and a huge one every fiftieth, to
        // try walks as well as leaps.
        const float reach = move % 50 == 0 ? 5000 : move % 3 == 0 ? 6 : 0.7f;
        const Vec3 step = Heading(random.Range(0.f, 360.f)) * random.Range(0.f, reach);
        const Vec3 end = MoveAndSettle(actor, Flat(actor.Position()) + step + kUp * (move % 4 ? 0.f : 20.f));
        // The walls' inner faces are at 4 and the radius is 0.5, which leaves 3.5 and a little for
        // rounding. This also holds for the moves that go 20 up, far above the walls.
        ASSERT_LE(std::max(std::abs(end.x), std::abs(end.z)), 3.501f) << move;
        // A ball slightly thinner than the body must find the body's own collider and nothing
        // else.
        ASSERT_EQ(Physics::OverlapSphere(end + kUp * 0.5f, 0.49f).size(), 1u) << move;
    }
    const Vec3 before = actor.Position();
    // A position that is not a number is refused, as it would spoil every later calculation.
    EXPECT_THAT(MoveAndSettle(actor, Vec3(NAN)), IsAt(before));
}

TEST_F(PhysicsTest, ATeleportOrANewUseCrossesWallsAndANewWallPushesTheShortWay) {
    Room();
    Node& actor = Actor(kZero);
    actor.Require<Body>().Teleport({0, 0, 9});
    RunFrames(2);
    EXPECT_THAT(actor.Position(), IsAt(Vec3(0, 0, 9)));
    // Switching the node off and on starts a new use, so the next position is taken as a placement
    // and may lie across a wall.
    actor.SetActive(false);
    actor.SetActive(true);
    EXPECT_THAT(MoveAndSettle(actor, kRight), IsAt(kRight));

    // The wall appears around a body at rest and reaches from -0.3 to 0.7 in z. The short way out
    // is to -0.3 - 0.5 = -0.8, while the other side would be at 1.2.
    Box("Wall", {0, 0, 0.2f}, {8, 2, 1});
    RunThroughNextStep();
    EXPECT_THAT(actor.Position(), IsAt(Vec3(1, 0, -0.8f)));
}

TEST_F(PhysicsTest, TriggersReportEachVisitOnceToBothSides) {
    BoxCollider& trap = Box("Trap", kZero, kOne);
    trap.IsTrigger = true;
    Box("Rock", kZero, kOne);
    // The corner of the trap is about 0.57 away, just over the radius, so only the bounding boxes
    // touch and nothing may be reported.
    Node& actor = Actor({0.9f, 0, 0.9f});
    const auto& atTrap = trap.GetNode().Add<Visits>();
    auto& atActor = actor.Add<Visits>();
    RunFrames(5);
    EXPECT_EQ(atActor.Log, "");

    // At 0.9 the body already reaches into the trap, and going on to 0 is the same visit. Leaving
    // for 2 and coming back makes the second one.
    for (const float x : {0.9f, 0.f, 2.f, 0.f}) {
        actor.SetPosition({x, 0, 0});
        RunFrames(5);
    }
    EXPECT_EQ(atActor.Log, "+Trap-Trap+Trap");
    EXPECT_EQ(atTrap.Log, "+Actor-Actor+Actor");

    atActor.Log.clear();
    // Switching the trap off reports no exit, or the cleared log would begin with "-Trap".
    // Switching it on again starts a new visit.
    trap.SetEnabled(false);
    RunFrames(5);
    trap.SetEnabled(true);
    BoxCollider& next = Box("Next", kZero, kOne);
    next.IsTrigger = true;
    // Destroys both triggers during the first report. The entry into the second must then not be
    // reported, nor an exit from either.
    atActor.Entered = [&] {
        trap.GetNode().Destroy();
        next.GetNode().Destroy();
    };
    RunFrames(5);
    EXPECT_EQ(atActor.Log, "+Trap");
}

TEST(Shape, TurnedBoxesOverlapOnlyWhereTheyReallyDo) {
    const Shape beam = Shape::Box(kZero, Euler({0, 45, 0}), {0.2f, 1, 8});
    EXPECT_TRUE(beam.Overlaps(Shape::Box({2, 0, 2}, kIdentity, kOne)));
    // This box lies within the beam's bounding box but off its diagonal, so only a test along the
    // beam's own axes can tell them apart.
    EXPECT_FALSE(beam.Overlaps(Shape::Box({-2, 0, 2}, kIdentity, kOne)));
}

} // namespace
} // namespace Kavren
