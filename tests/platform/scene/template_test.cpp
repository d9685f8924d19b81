/*
 * Templates are built from JSON text, instantiated and inspected, with Linked as a component whose
 * fields cover node lists, nested entries, a peer component and another template. The first test
 * follows references through instances and their clones, the second pairs faulty input with the
 * start of its error message, and the third resizes a parent to see where anchored rectangles end
 * up. Registering Linked in the fixture's constructor is what lets the JSON name it.
 */
#include "platform/scene/scene_fixture.h"

#include "platform/core/errors.h"
#include "platform/scene/fields.h"
#include "platform/scene/rect_transform.h"
#include "platform/scene/template.h"

namespace Kavren {
namespace {

struct Linked : Component {
    struct Entry {
        int Count = 0;
        void Bind(Fields& fields) { fields.Required("count", Count); }
    };

    std::vector<Node*> Nodes;
    std::vector<Entry> Entries;
    Linked* Peer = nullptr;
    const Template* Item = nullptr;
    bool PeerWasBoundAtAwake = false;

    void Bind(Fields& fields) override {
        fields.Optional("nodes", Nodes);
        fields.Optional("entries", Entries);
        fields.Optional("peer", Peer);
        fields.Optional("item", Item);
    }
    // Awake of the root runs after the fields of its peer deeper in the tree are filled. A missing
    // peer gives false.
    void Awake() override { PeerWasBoundAtAwake = Peer && !Peer->Nodes.empty(); }
};

class TemplateTest : public SceneFixture {
protected:
    TemplateTest() { Scene::Components().Add<Linked>(); }
};

TEST_F(TemplateTest, FieldsAndClonesFindTheirNodes) {
    const Template& shop = Template::FromJson(R"({
        "components": {"Linked": {"peer": "List/Card"}},
        "children": [
            {"name": "Icon"},
            {"name": 7},
            {"name": "List", "children": [
                {"name": "Card", "active": false, "position": [1, 2, 3], "children": [{"name": "Icon"}],
                 "components": {"Linked": {"nodes": [".", "@Icon", "@7", "../../Icon"], "enabled": false}}}]}]})",
                                              "UI/Shop.json");
    // This first instance stays in the scene, so a lookup that strayed outside its own tree could
    // find a node of the same name here.
    shop.Instantiate();
    Node& root = shop.Instantiate();
    // The name comes from the file part of the source path, without folder and extension.
    EXPECT_EQ(root.Name(), "Shop(Clone)");
    EXPECT_TRUE(root.Require<Linked>().PeerWasBoundAtAwake);

    Node& seven = root.Require("7");
    Node& prototype = root.Require("List/Card");
    // Changes only the live prototype. The copy checked below still has (1, 2, 3), so a clone
    // takes its position from the template's data.
    prototype.SetLocalPosition(kZero);
    // Moves the node out of the tree and expires the handles of those left in it. Clones must
    // still find their references afterwards.
    seven.SetParent(m_Scene);
    root.ForEach([](Node& node) { node.ExpireHandles(); });
    Node& copy = prototype.Clone(&m_Scene);
    for (Node* card : {&prototype, &copy, &copy.Clone(nullptr)}) {
        // "." is the card itself, "@Icon" its own icon rather than the root's, "@7" a node outside
        // the card, and "../../Icon" climbs through List to the root. In a clone the first two
        // point into the clone and the others at the nodes the prototype uses.
        EXPECT_THAT(card->Require<Linked>().Nodes,
                    testing::ElementsAre(card, card->Find("Icon"), &seven, root.Find("Icon")));
        EXPECT_FALSE(card->ActiveSelf() || card->Require<Linked>().Enabled());
    }
    EXPECT_THAT(copy.LocalPosition(), IsAt(Vec3(1, 2, 3)));

    seven.Destroy();
    RunFrames(1);
    // The card refers to a node that no longer exists, so cloning fails instead of yielding a null
    // entry.
    EXPECT_THROW(prototype.Clone(nullptr), AssetError);
}

TEST_F(TemplateTest, ErrorsNameTheSourceAndLeaveNothingBehind) {
    const auto linked = [](const std::string& fields) {
        return R"({"$at": "a.yaml:1", "components": {"Linked": {"$at": "a.yaml:5", )" + fields + "}}}";
    };
    // A message begins with the nearest "$at", as with part.yaml inside a.json, or with the file
    // name if there is none. Text that cannot be parsed has just the file name checked.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"name": "Cut)", "a.json: "},
        {"[]", "a.json: node: expected a map"},
        {R"({"children": [{"$at": "part.yaml:3", "colour": 1}]})",
         "part.yaml:3: node: unknown key \"colour\""},
        {R"({"$at": "a.yaml:1", "position": [1, 2]})", "a.yaml:1: node: position: expected 3 numbers"},
        {R"({"$at": "a.yaml:1", "rect": {"anchor": "up"}})", "a.yaml:1: rect: anchor: unknown anchor"},
        {R"({"$at": "a.yaml:1", "rect": {"width": 3}})", "a.yaml:1: rect: unknown key \"width\""},
        {R"({"$at": "a.yaml:1", "components": {"Lost": null}})", "a.yaml:1: Lost: unknown component"},
        {linked(R"("speed": 1)"), "a.yaml:5: Linked: unknown key \"speed\""},
        {linked(R"("entries": [{}])"), "a.yaml:5: Linked: the field \"count\" is required"},
        {linked(R"("entries": [{"count": 1.5}])"), "a.yaml:5: Linked: count: expected a whole number"},
        {linked(R"("nodes": [".."])"), "a.yaml:5: Linked: nodes: there is no node \"..\""},
        {linked(R"("item": "No/Such")"), "a.yaml:5: Linked: item: Assets/GameMain/No/Such.json"},
    };
    for (const auto& [json, message] : cases) {
        const auto make = [text = json] { Template::FromJson(text, "a.json").Instantiate(); };
        EXPECT_THAT(make, testing::ThrowsMessage<AssetError>(testing::StartsWith(message)));
    }
    // Some cases fail while components are being bound, and their half-built nodes must be gone as
    // well.
    EXPECT_EQ(m_Scene.ChildCount(), 0);
}

TEST_F(TemplateTest, RectanglesKeepToTheirAnchorsWhenTheParentChanges) {
    struct Case {
        std::string Shorthand;
        Vec3 Min;
        Vec3 Max;
    };
    // Expected corners are for a parent of 1000 by 600 with its origin at the bottom left. Size is
    // added to the span between the anchors: anchors at 0 and 0.5 span 500, and -20 leaves 480,
    // centred from 10 to 490. Insets run left, top, right, bottom, so [10, 20, 30, 40] gives 10 to
    // 970 across and 40 to 580 up. With "stretch-x" the vertical insets have no effect and the
    // default height of 100 remains.
    const Case cases[] = {
        {R"({})", {450, 250, 0}, {550, 350, 0}},
        {R"({"anchor": "top", "pos": [0, -50], "size": [200, 80]})", {400, 510, 0}, {600, 590, 0}},
        {R"({"anchor": "bottom-right", "pivot": [1, 0], "size": 40})", {960, 0, 0}, {1000, 40, 0}},
        {R"({"anchor": "stretch"})", {0, 0, 0}, {1000, 600, 0}},
        {R"({"anchor": [0, 0, 0.5, 0], "size": [-20, 60]})", {10, -30, 0}, {490, 30, 0}},
        {R"({"inset": [10, 20, 30, 40], "pivot": [0.2, 1]})", {10, 40, 0}, {970, 580, 0}},
        {R"({"anchor": "stretch-x", "inset": [10, 20, 30, 40]})", {10, 250, 0}, {970, 350, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Shorthand);
        Node& parent =
            Template::FromJson(R"({"rect": {"pivot": 0}, "children": [{"rect": )" + c.Shorthand + "}]}")
                .Instantiate();
        const Node& child = parent.Child(0);
        const Vec3 before = child.Position();
        // The child was placed under the old size, and its position must follow without a frame
        // being run.
        parent.GetRect()->SizeDelta = {1000, 600};
        EXPECT_NE(child.Position(), before);
        const Rect rect = child.GetRect()->LocalRect();
        EXPECT_THAT(child.TransformPoint(Vec3(rect.Min, 0)), IsAt(c.Min));
        EXPECT_THAT(child.TransformPoint(Vec3(rect.Max, 0)), IsAt(c.Max));
    }
}

} // namespace
} // namespace Kavren
