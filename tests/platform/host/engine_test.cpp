/*
 * Runs a whole Engine on silent audio and a temporary folder, and checks the order in which it
 * calls entities, forms, procedures and load callbacks. The small logic types below append a word
 * to s_Calls for each call, and TakeCalls hands over the list and empties it between checks. Most
 * requests are made through the Framework, and Engine::Frame then delivers events, finishes loads,
 * updates the logic and saves.
 */
#include "platform/host/engine.h"

#include "bake/core/files.h"
#include "platform/audio/silent_audio_device.h"
#include "platform/core/files.h"
#include "platform/host/file_save_store.h"
#include "platform/scene/scene.h"
#include "platform/tween/tween.h"

#include <gmock/gmock.h>

#include <utility>

namespace Kavren {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

std::vector<std::string> s_Calls;

std::vector<std::string> TakeCalls() {
    // Leaves the list empty, so the next check sees only what happened since this one.
    return std::exchange(s_Calls, {});
}

struct Ping {};

struct Actor : EntityLogic {
    void OnInit() override { s_Calls.emplace_back("init"); }
    void OnShow(const std::shared_ptr<ShowData>&) override { s_Calls.emplace_back("show"); }
    void OnUpdate(float, float) override { s_Calls.push_back("update " + std::to_string(Id())); }
    void OnHide() override { s_Calls.emplace_back("hide"); }
};

struct Sheet : FormLogic {
    void Note(const std::string& call) { s_Calls.push_back(call + ' ' + std::to_string(Number)); }
    // The number given to Open tells the forms apart in the list of calls. Any other type of data
    // would make std::get throw.
    void OnInit(const FormData& data) override { Number = std::get<int>(data); }
    void OnOpen(const FormData&) override { Note("open"); }
    void OnClose() override { Note("close"); }
    void OnPause() override { Note("pause"); }
    void OnResume() override { Note("resume"); }
    void OnUpdate(float, float) override { Note("update"); }
    void OnDepthChanged(int, int depth) override { Depth = depth; }

    int Number = 0;
    int Depth = 0;
};

struct Second : Procedure {
    void OnEnter() override { s_Calls.emplace_back("enter second"); }
};

struct First : Procedure {
    void OnEnter() override {
        // Subscribes under the procedure itself and never unsubscribes, because leaving the
        // procedure has to end it.
        Framework::Get().Events.Subscribe<Ping>(this, [](const Ping&) { s_Calls.emplace_back("ping"); });
    }
    void OnUpdate(float, float) override { ChangeState<Second>(); }
    void OnLeave() override { s_Calls.emplace_back("leave first"); }
};

class EngineTest : public testing::Test {
protected:
    EngineTest() {
        // The list outlives each test, so calls from the one before are cleared here.
        s_Calls.clear();
        SetAssetRoot(m_Folder.Path());
        Bake::WriteFile(m_Folder / "actor.json", R"({"name": "Actor", "children": [{"name": "Limb"}]})");
        Bake::WriteFile(m_Folder / "sheet.json", R"({"name": "Sheet", "components": {"Sheet": {}}})");
        // Makes the type known by name, so that the "Sheet" component in sheet.json can be
        // created.
        Scene::Components().Add<Sheet>();
        m_Framework.Forms.AddGroup("Default", 0, Node::Create("Forms"));
    }

    EntityLogic& Show(int id) {
        return m_Framework.Entities.Show(id, EntityClass::Of<Actor>(), "actor.json", "Actors", nullptr);
    }
    Sheet& Open(int number, bool pauseCovered) {
        return static_cast<Sheet&>(m_Framework.Forms.Open("sheet.json", "Default", pauseCovered, number));
    }

    Bake::TempFolder m_Folder;
    SilentAudioDevice m_Audio;
    // The order of these members matters: the engine uses the folder and the audio device, and the
    // framework reference is taken only once the engine exists.
    Engine m_Engine{m_Audio, std::make_unique<FileSaveStore>(m_Folder.Path(), false)};
    Framework& m_Framework = Framework::Get();
    Object m_Owner;
};

TEST_F(EngineTest, APooledEntityCarriesNothingOfItsLastUse) {
    EntityLogic& first = Show(1);
    const Handle<EntityLogic> handle = &first;
    m_Framework.Events.Subscribe<Ping>(&first, [](const Ping&) { FAIL(); });
    // The delay is shorter than one frame at sixty a second, so it would fire in the next frame if
    // hiding the entity did not cancel it.
    Tween::Delay(first.GetNode().Require("Limb"), 0.01f, [] { FAIL(); });
    m_Framework.Entities.Hide(first);
    // The second call must do nothing, and the list below has just one "hide".
    m_Framework.Entities.Hide(first);
    // A hidden entity returns to the pool only with the next frame, so this needs a new one with
    // its own "init".
    EXPECT_NE(&Show(2), &first) << "reused in the frame in which it was hidden";
    m_Engine.Frame();

    // The same object comes back, shown but not initialised again.
    EXPECT_EQ(&Show(3), &first);
    m_Framework.Events.Fire(Ping{});
    m_Engine.Frame();
    // The handle belonged to the earlier use, so it stays empty even though the object at that
    // address is in use again.
    EXPECT_FALSE(handle);
    EXPECT_EQ(m_Framework.Entities.Find(1), nullptr);
    EXPECT_THAT(TakeCalls(), ElementsAre("init", "show", "hide", "init", "show", "update 2", "show",
                                         "update 2", "update 3"));
}

TEST_F(EngineTest, ReleasingThePoolsDestroysRidersAndCarriersAlike) {
    // One full round before counting, so that nodes which the pools keep for good are part of the
    // baseline.
    m_Framework.Entities.Hide(Show(1));
    m_Framework.Entities.ReleaseUnused();
    m_Engine.Frame();
    const int nodes = Scene::NodeCount();

    EntityLogic& carrier = Show(2);
    // Entity 3 now hangs below a child of entity 2, so hiding the carrier must hide the rider too
    // and take it off the limb. If it stayed there, it would share the fate of a node that is no
    // longer its own.
    Show(3).GetNode().SetParent(carrier.GetNode().Require("Limb"));
    m_Framework.Entities.Hide(carrier);
    EXPECT_THAT(m_Framework.Entities.All(), IsEmpty());
    EXPECT_EQ(carrier.GetNode().Require("Limb").ChildCount(), 0);
    m_Framework.Entities.ReleaseUnused();
    m_Engine.Frame();
    EXPECT_EQ(Scene::NodeCount(), nodes);
}

TEST_F(EngineTest, AFormPausesThoseBelowItUntilItCloses) {
    Open(1, false);
    // Only this form pauses what it covers. The third does not, so forms 2 and 3 both go on
    // updating.
    Sheet& pausing = Open(2, true);
    const Sheet& top = Open(3, false);
    m_Engine.Frame();
    EXPECT_EQ(top.Depth, 3);
    EXPECT_THAT(TakeCalls(), ElementsAre("open 1", "resume 1", "open 2", "resume 2", "pause 1", "open 3",
                                         "resume 3", "update 2", "update 3"));

    m_Framework.Forms.Close(pausing);
    // Closing twice counts once. Form 1 resumes, and the depth of the top form drops from 3 to 2.
    m_Framework.Forms.Close(pausing);
    m_Engine.Frame();
    EXPECT_EQ(top.Depth, 2);
    EXPECT_THAT(TakeCalls(), ElementsAre("close 2", "resume 1", "update 1", "update 3"));
}

TEST_F(EngineTest, AProcedureStopsListeningWhenItIsLeft) {
    m_Framework.Procedures.ChangeState<First>();
    for (int frame = 0; frame < 2; ++frame) {
        // The first ping arrives before the update that changes the procedure. The second finds
        // nobody listening, so "ping" appears once.
        m_Framework.Events.Fire(Ping{});
        m_Engine.Frame();
    }
    EXPECT_THAT(TakeCalls(), ElementsAre("ping", "leave first", "enter second"));
    EXPECT_EQ(m_Framework.Procedures.CurrentName(), "Second");
}

TEST_F(EngineTest, LoadsFinishInOrderUnlessTheirOwnerIsGoneAndAFailureNamesTheFile) {
    const auto load = [this](Object& owner, const std::string& note) {
        m_Framework.Resources.LoadBytes("actor.json", owner,
                                        [note](const auto&) { s_Calls.push_back(note); });
    };
    Object gone;
    load(m_Owner, "first");
    load(gone, "dropped");
    load(m_Owner, "last");
    // Acts as the owner's death while its load is still pending. The other two must keep their
    // order around the gap.
    gone.ExpireHandles();
    EXPECT_THAT(s_Calls, IsEmpty());
    m_Engine.Frame();
    EXPECT_THAT(TakeCalls(), ElementsAre("first", "last"));

    // The request itself does not fail. The error comes out of the frame that carries out the
    // load.
    m_Framework.Scenes.Load("missing.json");
    EXPECT_THAT([this] { m_Engine.Frame(); }, testing::ThrowsMessage<AssetError>(HasSubstr("missing.json")));
}

TEST_F(EngineTest, WhatIsMadeInASceneGoesWithIt) {
    m_Framework.Scenes.Load("actor.json");
    m_Engine.Frame();
    // Created while actor.json is the only scene loaded, so it belongs to that scene and not to
    // the one loaded after it. Unloading destroys it at once, without waiting for a frame.
    const Handle<Node> stray = &Node::Create("Stray");
    m_Framework.Scenes.Load("sheet.json");
    m_Engine.Frame();
    m_Framework.Scenes.Unload("actor.json");
    EXPECT_FALSE(stray);
    EXPECT_THAT(m_Framework.Scenes.LoadedNames(), ElementsAre("sheet.json"));
}

TEST_F(EngineTest, APurchaseAndWhatItBoughtAreCommittedTogetherAlsoAtQuit) {
    Settings& save = m_Framework.Settings;
    // The goods are handed over in an event handler, after the price was recorded. A commit
    // between the two would save a payment with nothing bought, so the queued events must be
    // delivered before the file is written.
    m_Framework.Events.Subscribe<Ping>(&m_Owner,
                                       [&](const Ping&) { save.SetInt("Got", save.GetInt("Paid")); });
    const auto buy = [&](int price) {
        save.SetInt("Paid", price);
        m_Framework.Events.Fire(Ping{});
    };
    buy(1);
    m_Engine.Frame();
    EXPECT_THAT(Bake::ReadFile(m_Folder / "save.json"), HasSubstr(R"("Got": 1)"));
    buy(2);
    // No frame runs here, so SaveNow has to deliver the waiting event itself.
    m_Engine.SaveNow();
    EXPECT_THAT(Bake::ReadFile(m_Folder / "save.json"), HasSubstr(R"("Got": 2)"));
}

} // namespace
} // namespace Kavren
