/*
 * Probes report the callbacks of their nodes, and most tests compare that report with the calls a
 * change to the tree should cause. Watch writes the calls into m_Log and TakeLog reads and clears
 * it, so a test alternates between changing nodes, driving the phases of Scene and taking the log.
 * Destroy works in two steps: the node is disabled and leaves its parent at once, but its destroy
 * callback waits for Scene::LateUpdate, and the tests use references to it until then.
 */
#include "platform/scene/scene_fixture.h"

#include "platform/core/random.h"

#include <utility>

namespace Kavren {
namespace {

/// Passes the name of each of its callbacks to a function.
struct Probe : Component {
    // Must be set before the probe joins a node: Awake can run inside AddComponent, and calling an
    // empty std::function throws.
    std::function<void(const std::string&)> Heard;

    void Awake() override { Heard("awake"); }
    void OnEnable() override { Heard("enable"); }
    void Start() override { Heard("start"); }
    void FixedUpdate() override { Heard("fixed"); }
    void Update() override { Heard("update"); }
    void LateUpdate() override { Heard("late"); }
    void OnDisable() override { Heard("disable"); }
    void OnDestroy() override { Heard("destroy"); }
};

class NodeTest : public SceneFixture {
protected:
    // Probes still write to m_Log when they are destroyed, and this body runs while that member
    // exists. Left to the base destructor, they would append to a dead string.
    ~NodeTest() override {
        m_Scene.DestroyChildren();
        Scene::LateUpdate();
    }

    static Probe& Listen(Node& node, std::function<void(const std::string&)> heard) {
        auto probe = std::make_unique<Probe>();
        probe->Heard = std::move(heard);
        return static_cast<Probe&>(node.AddComponent(std::move(probe)));
    }

    /// Logs every callback, and runs `action` in the one called `when`.
    Probe& Watch(Node& node, std::string when = "", std::function<void()> action = {}) {
        // The default `when` matches no callback, so the empty default action is not called.
        return Listen(node, [=, this, &node](const std::string& call) {
            m_Log += (m_Log.empty() ? "" : " ") + node.Name() + '.' + call;
            if (call == when)
                action();
        });
    }

    std::string TakeLog() { return std::exchange(m_Log, ""); }

    std::string m_Log;
};

TEST_F(NodeTest, CallbacksFollowTheLifeOfANode) {
    Node& a = Node::Create("a");
    a.SetActive(false);
    Node& b = Node::Create("b", &a);
    Node& hidden = Node::Create("hidden", &a);
    hidden.SetActive(false);
    Watch(b);
    Watch(a);
    Watch(hidden);
    // A component added under an inactive node stays asleep until the node is first active in the
    // hierarchy.
    EXPECT_EQ(TakeLog(), "");

    a.SetActive(true);
    // Both nodes wake, parent first, before either is enabled. The hidden node stays asleep
    // because its own flag is still off.
    EXPECT_EQ(TakeLog(), "a.awake b.awake a.enable b.enable");
    Scene::FixedUpdate();
    Scene::Update();
    Scene::LateUpdate();
    // Start precedes the first fixed update. Here b leads a, which is the order in which the
    // components were added, not that of the hierarchy.
    EXPECT_EQ(TakeLog(), "b.start a.start b.fixed a.fixed b.update a.update b.late a.late");

    b.SetActive(false);
    Scene::Update();
    b.SetActive(true);
    Scene::Update();
    // Reactivation repeats neither awake nor start, and b keeps its place ahead of a.
    EXPECT_EQ(TakeLog(), "b.disable a.update b.enable b.update a.update");

    a.Destroy();
    a.Destroy();
    EXPECT_EQ(TakeLog(), "a.disable b.disable");
    Scene::LateUpdate();
    EXPECT_EQ(TakeLog(), "a.destroy b.destroy");
}

TEST_F(NodeTest, AnUpdateSkipsWhatWasDestroyedOrCreatedDuringIt) {
    Node& a = Node::Create("a");
    Node& b = Node::Create("b");
    Watch(a, "update", [&] {
        b.Destroy();
        Watch(Node::Create("c"));
        a.Destroy();
    });
    Watch(b);
    TakeLog();

    Scene::Update();
    // Destroying b costs it the update it was due, while c is enabled at once but waits for the
    // next phase to start.
    EXPECT_EQ(TakeLog(), "a.start b.start a.update b.disable c.awake c.enable a.disable");
    Scene::LateUpdate();
    EXPECT_EQ(TakeLog(), "c.start c.late b.destroy a.destroy");
}

TEST_F(NodeTest, HandlesReadEmptyEvenWhenTakenAfterDestroy) {
    Node& window = Node::Create("window");
    Node& button = Node::Create("button", &window);
    auto& component = button.Add<Component>();
    const Handle<Node> early = &button;
    window.Destroy();

    EXPECT_FALSE(early);
    EXPECT_EQ(m_Scene.ChildCount(), 0);
    // The references still work because LateUpdate has not run. A child or component added below a
    // destroyed node counts as destroyed from the beginning.
    Node& orphan = Node::Create("orphan", &button);
    for (Object* object :
         std::initializer_list<Object*>{&window, &button, &component, &orphan, &window.Add<Component>()}) {
        object->ExpireHandles();
        EXPECT_FALSE(Handle<Object>(object));
    }
}

TEST_F(NodeTest, CallbacksStayPairedWhateverTheyDoToTheTree) {
    // The fixed seed makes a failing run repeatable.
    Random random(7);
    int budget = 0;
    int awake = 0;
    int calls = 0;
    // Declared ahead of its body because probes call it and it adds probes.
    std::function<void()> meddle;
    const auto anyNode = [&]() -> Node& {
        const std::vector<Node*> all = m_Scene.FindAllWithTag("");
        return *all[random.Range(0, static_cast<int>(all.size()))];
    };
    const auto addProbe = [&](Node& node) {
        // Each probe carries its own `enabled` flag. It is updated before meddle runs, as meddle
        // can set off another callback of the same probe.
        Listen(node, [&, enabled = false](const std::string& call) mutable {
            const bool needsDisabled = call == "awake" || call == "enable" || call == "destroy";
            EXPECT_NE(enabled, needsDisabled) << call;
            enabled = call == "enable" || (enabled && call != "disable");
            awake += (call == "awake") - (call == "destroy");
            ++calls;
            meddle();
        });
    };
    meddle = [&] {
        // The callbacks lead back here, so the budget is what ends the recursion.
        if (budget-- <= 0)
            return;
        Node& node = anyNode();
        Node& other = anyNode();
        // Range excludes its upper bound, giving 0 to 11. The scene itself only receives new
        // children, so it is not hidden, moved or destroyed.
        const int action = &node == &m_Scene ? 0 : random.Range(0, 12);
        // 0 to 3 create, 4 hides, 5 and 6 show, 7 destroys and 8 reparents, while 9, 10 and 11
        // destroy, enable and disable a probe. A descendant's path is longer than its ancestor's,
        // so requiring a shorter path keeps SetParent from closing a cycle. An 8 that fails this
        // test falls through and disables the probe.
        if (action < 4)
            addProbe(Node::Create("n", &node));
        else if (action < 7)
            node.SetActive(action != 4);
        else if (action == 7)
            node.Destroy();
        else if (action == 8 && other.Path().size() < node.Path().size())
            node.SetParent(other);
        else if (Probe* probe = node.Get<Probe>())
            action == 9 ? probe->Destroy() : probe->SetEnabled(action == 10);
    };

    for (int frame = 0; frame < 300; ++frame) {
        budget = random.Range(1, 30);
        meddle();
        RunFrames(1);
        for (const Probe* probe : m_Scene.GetAllInChildren<Probe>())
            EXPECT_EQ(probe->IsLive(), probe->Enabled() && probe->GetNode().ActiveInHierarchy());
    }
    // The teardown belongs here because the probes refer to locals of this test. Without budget
    // they change nothing during it.
    budget = 0;
    m_Scene.DestroyChildren();
    RunFrames(1);
    EXPECT_GT(calls, 3000);
    EXPECT_EQ(awake, 0);
}

TEST_F(NodeTest, GlobalSearchesSkipInactiveNodesAndPathsDoNot) {
    Node& room = Node::Create("Room");
    Node& door = Node::Create("Door", &room);
    door.SetTag("Exit");
    EXPECT_EQ(Scene::FindWithTag("Exit"), &door);
    room.SetActive(false);
    EXPECT_EQ(Scene::FindWithTag("Exit"), nullptr);
    EXPECT_EQ(Scene::Find("Door"), nullptr);
    EXPECT_EQ(m_Scene.Find("Room/Door"), &door);
    EXPECT_THROW(room.SetParent(door), std::logic_error);
}

TEST_F(NodeTest, WorldPlacementFollowsEveryChangeAbove) {
    Node& parent = Node::Create("parent");
    Node& child = Node::Create("child", &Node::Create("middle", &parent));
    child.SetLocalPosition(kForward);
    EXPECT_THAT(child.Position(), IsAt(kForward));
    parent.SetLocalRotation(Euler({0, 90, 0}));
    EXPECT_THAT(child.Position(), IsAt(kRight));
    parent.SetLocalScale(Vec3(2));
    EXPECT_THAT(child.Position(), IsAt(Vec3(2, 0, 0)));
    parent.SetPosition(kUp);
    // The child is at (2, 1, 0), and one unit forward in its space is two to the right in the
    // world.
    EXPECT_THAT(Vec3(child.DrawMatrix() * Vec4(kForward, 1)), IsAt(Vec3(4, 1, 0)));

    child.SetPosition({0, 1, 4});
    child.LookAlong(-kForward);
    EXPECT_THAT(child.Forward(), IsAt(-kForward));
    child.SetParent(m_Scene);
    // SetParent keeps the local position. The child was 4 forward of a parent with scale 2 and a
    // quarter turn, which is (-2, 0, 0) locally.
    EXPECT_THAT(child.Position(), IsAt(Vec3(-2, 0, 0)));
}

TEST_F(NodeTest, WhatPhysicsStepsMoveIsDrawnAtAnEvenSpeed) {
    Node& bullet = Node::Create("bullet");
    const Node& glow = Node::Create("glow", &bullet);
    Listen(bullet, [&bullet](const std::string& call) {
        if (call == "fixed")
            bullet.Translate(kForward * 30.f * Time::Delta());
    });
    RunThroughNextStep();
    for (int frame = 0; frame < 12; ++frame) {
        const Vec3 before = glow.DrawPosition();
        RunFrames(1);
        // 30 units a second over 60 frames is 0.5 a frame, whether or not a step fell into that
        // frame.
        EXPECT_THAT(glow.DrawPosition() - before, IsAt(kForward * 0.5f));
    }

    bullet.SetPosition({9, 0, 0});
    EXPECT_THAT(glow.DrawPosition(), IsAt(Vec3(9, 0, 0)));

    // A pooled object that is shown and placed within a step must not glide in from where it was hidden.
    bullet.SetActive(false);
    Listen(Node::Create("gun"), [&bullet](const std::string& call) {
        if (call == "fixed") {
            bullet.SetActive(true);
            bullet.SetPosition({8, 0, 0});
        }
    });
    RunThroughNextStep();
    EXPECT_THAT(glow.DrawPosition(), IsAt(Vec3(8, 0, 0)));
}

} // namespace
} // namespace Kavren
