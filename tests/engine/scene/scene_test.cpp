/*
 * Checks the life of scene objects: the order of component callbacks, destruction, templates,
 * placement in the world, copies, scene loading, shutdown and clocks. Probe components write each
 * callback into one shared list, which the tests empty with Take and compare in order. Step runs
 * whole frames, and much of what is tested depends on it, since ordinary destruction and scene
 * loads take effect there and not at the call. Expected lists are exact, so an extra or missing
 * callback fails as well as a wrong order.
 */
#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"
#include "engine/system/application.h"
#include "engine/system/failed_lookups.h"
#include "support/engine/engine_test.h"

#include <gmock/gmock.h>

namespace Pourwell
{
namespace
{
using testing::ElementsAre;
using testing::IsEmpty;
using Calls = std::vector<std::string>;

/// Notes its callbacks, and runs an action in one of them.
class Probe : public Component
{
public:
    explicit Probe(Calls& calls) : _calls(calls) {}

    // Keyed by the bare callback name, such as "update", without the object's name that the notes
    // carry.
    std::map<std::string, std::function<void()>> actions;

    void Note(const std::string& call)
    {
        // The note is written before the action runs, so whatever the action causes is listed
        // after it. A destroy action that destroys more objects therefore shows the outer callback
        // first.
        _calls.push_back(Name() + " " + call);
        if (actions.contains(call))
            actions[call]();
    }

private:
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnUpdate() override { Note("update"); }
    void OnLateUpdate() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnApplicationFocus(bool focused) override { Note(focused ? "focus" : "blur"); }
    void OnApplicationPause(bool paused) override { Note(paused ? "pause" : "resume"); }
    void OnApplicationQuit() override { Note("quit"); }

    // A reference to the fixture's list: all probes of a test write to the same one, which keeps
    // their callbacks in a common order.
    Calls& _calls;
};

/// Has a late update and no other.
class LateNote : public Component
{
public:
    explicit LateNote(Calls& calls) : _calls(calls) {}

private:
    void OnLateUpdate() override { _calls.push_back(Name() + " late"); }

    Calls& _calls;
};

// A component with no updates, which can be copied. CopyTo adds a fresh Picture to the copy; Probe
// does not override it and so is left out of copies.
struct Picture : Component
{
    void CopyTo(SceneObject& copy) const override { copy.Add<Picture>(); }
};

class SceneTest : public EngineTest
{
protected:
    // Without a parent the object becomes a root. On a live object, adding the probe runs its
    // create and enable callbacks at once, so tests that do not care about these call Take
    // afterwards.
    Probe& AddProbe(std::string name, Ref<SceneObject> parent = {})
    {
        return SceneObject::Create(std::move(name), std::move(parent)).Add<Probe>(calls);
    }

    // Empties the list in place, as the probes hold a reference to it.
    Calls Take() { return std::exchange(calls, {}); }

    Calls calls;
};

TEST_F(SceneTest, CallbacksComeInOrderAndDestructionWaitsForTheFrameEnd)
{
    const Ref<Probe> probe = AddProbe("a");
    EXPECT_THAT(Take(), ElementsAre("a create", "a enable"));

    probe->actions["update"] = [&] { probe->Object().Destroy(); };
    Step(2);
    // The update asks for destruction, but the late update of the same frame still comes; disable
    // and destroy follow at its end. The second step adds nothing.
    EXPECT_THAT(Take(), ElementsAre("a start", "a update", "a late", "a disable", "a destroy"));
    EXPECT_FALSE(probe);
    // The Ref notices that its target is gone: it tests false, and using it throws instead of
    // reaching a dead object.
    EXPECT_THROW(probe->Name(), InvalidOperationError);
}

TEST_F(SceneTest, EachUpdateReachesTheComponentsThatHaveItInTheOrderInWhichTheyWereEnabled)
{
    Probe& first = AddProbe("first");
    SceneObject::Create("still").Add<Picture>();
    SceneObject::Create("settle").Add<LateNote>(calls);
    AddProbe("last");
    Take();

    Step(2);
    // Starts of all components come before the first update, and all updates before the first late
    // update. Nothing starts again in the second frame.
    EXPECT_THAT(Take(),
                ElementsAre("first start", "last start", "first update", "last update", "first late", "settle late",
                            "last late", "first update", "last update", "first late", "settle late", "last late"));

    first.SetEnabled(false);
    Step();
    // Enabling again puts the component at the end of the order, behind those that stayed enabled,
    // and does not start it a second time.
    first.SetEnabled(true);
    Take();
    Step();
    EXPECT_THAT(Take(), ElementsAre("last update", "first update", "settle late", "last late", "first late"));
}

TEST_F(SceneTest, TemplatesComeAliveWhenBuiltAndInactiveChildrenWhenShown)
{
    Templates::Register("Popup", [&](SceneObject& root) {
        root.Add<Probe>(calls);
        AddProbe("shown", root);
        AddProbe("hidden", root).SetActive(false);
        // While the template is being built its components are silent, so a builder can finish the
        // whole tree before any callback sees it.
        EXPECT_THAT(calls, IsEmpty());
    });
    // Registered as plain "Popup": the folders in front do not matter.
    const Ref<SceneObject> popup = Templates::Instantiate("Prefabs/UI/Popup");
    // Children come alive before the root, and the inactive child stays silent until it is shown.
    EXPECT_THAT(Take(), ElementsAre("shown create", "shown enable", "Popup create", "Popup enable"));
    EXPECT_EQ(popup->GetAllInChildren<Probe>().size(), 2u);
    EXPECT_EQ(popup->GetAllInChildren<Probe>(Search::IncludeInactive).size(), 3u);
    EXPECT_FALSE(Scenes::Find("Popup/hidden"));

    // Finding a child through its parent also reaches inactive ones, unlike the search through the
    // scenes above.
    popup->Find("hidden")->SetActive(true);
    EXPECT_THAT(Take(), ElementsAre("hidden create", "hidden enable"));
    EXPECT_TRUE(Scenes::Find("Popup/hidden"));

    popup->Find("absent");
    popup->TryFind("optional");
    Templates::Instantiate("Nothing");
    // The failed Find and the unknown template are noted; TryFind, meant for children that may be
    // absent, is not.
    EXPECT_THAT(FailedLookups::All(), ElementsAre("child: Popup/absent", "template: Nothing"));
}

TEST_F(SceneTest, AFailingCallbackIsLoggedAndTheFrameGoesOn)
{
    AddProbe("a").actions["update"] = [] { throw Error("boom"); };
    AddProbe("b");
    Step();
    // The exception ends the callback of the first probe only; the second still gets its update in
    // the same frame.
    EXPECT_THAT(calls, testing::Contains("b update"));
    EXPECT_TRUE(TakeError("boom"));
}

TEST_F(SceneTest, AListenerThatDiesDuringARaiseIsNotCalled)
{
    Event<> clicked;
    Probe& first = AddProbe("first");
    Probe& second = AddProbe("second");
    // The first argument ties the listener to a component's life, so it falls silent when the
    // component dies.
    clicked.Add(&first, [&] {
        first.Object().DestroyNow();
        second.Object().DestroyNow();
        // DestroyNow has already run the callbacks, but the component must remain usable until the
        // running listener returns.
        first.Note("still usable");
    });
    clicked.Add(&second, [&] { second.Note("clicked"); });
    Take();

    clicked.Raise();
    Step();
    // Both owners are dead, so this second raise adds nothing to the list.
    clicked.Raise();
    EXPECT_THAT(Take(), ElementsAre("first disable", "first destroy", "second disable", "second destroy",
                                    "first still usable"));
}

TEST_F(SceneTest, DestroyCallbacksMayRescueChildrenAndDestroyParents)
{
    const Ref<SceneObject> top = SceneObject::Create("top");
    Probe& middle = AddProbe("middle", top);
    const Ref<Probe> rescued = AddProbe("rescued", middle.Object());
    // The callback changes the tree while it is being torn down: it moves a child out and destroys
    // the parent of the object that is already dying.
    middle.actions["destroy"] = [&] {
        rescued->Object().SetParent(nullptr);
        top->DestroyNow();
    };
    middle.Object().Destroy();
    Step();
    EXPECT_FALSE(top);
    EXPECT_TRUE(rescued->IsActiveAndEnabled());
    // Destroying the parent reaches the middle object again, which must not be told a second time.
    EXPECT_EQ(std::ranges::count(calls, "middle destroy"), 1);
}

TEST_F(SceneTest, ReparentingKeepsTheWorldPlacementOnRequestAndRefusesCycles)
{
    SceneObject& parent = SceneObject::Create("parent");
    parent.SetLocalPosition({10.0f, 0.0f});
    parent.SetLocalRotation(90.0f);
    parent.SetLocalScale(2.0f);
    parent.CreateChild("first");
    SceneObject& child = SceneObject::Create("child");
    child.SetLocalPosition({10.0f, 4.0f});

    child.SetParent(parent, Keep::World);
    // The child stays at (10, 4) in the world. Relative to the parent that is (0, 4), turned back
    // by 90 degrees (4, 0), and halved for the scale (2, 0).
    EXPECT_LT(Distance(child.LocalPosition(), {2.0f, 0.0f}), 1e-5f);
    EXPECT_EQ(child.LocalScale(), (Vec2{0.5f, 0.5f}));
    EXPECT_EQ(child.LocalRotation(), -90.0f);
    EXPECT_EQ(child.SiblingIndex(), 1);
    child.SetAsFirstSibling();
    EXPECT_EQ(parent.Child(1).Name(), "first");
    // The child is already below this parent, so the move would close a loop.
    EXPECT_THROW(parent.SetParent(child), ArgumentError);
}

/// The world matrix as the product of the local ones up to the root, found anew.
Affine ChainedMatrix(const SceneObject& object)
{
    const Ref<SceneObject> parent = object.Parent();
    // The parent's matrix stands on the left, so the local placement is applied first. The
    // recursion ends at a root, whose local matrix is its world matrix.
    return parent ? ChainedMatrix(*parent) * object.LocalMatrix() : object.LocalMatrix();
}

/// Moves its object as it likes, without telling the object.
class FreePosition final : public Component, public PositionSource
{
public:
    Vec2 position;

    Vec2 ReadLocalPosition() const override { return position; }
    void WriteLocalPosition(Vec2 written) override { position = written; }

private:
    void OnAttach() override { Object().SetPositionSource(this); }
    // Clearing the source keeps the object from reading a component that is gone.
    void OnDetach() override { Object().SetPositionSource(nullptr); }
};

TEST_F(SceneTest, AWorldPlacementFollowsEveryChangeAboveIt)
{
    SceneObject& top = SceneObject::Create("top");
    SceneObject& middle = top.CreateChild("middle");
    SceneObject& child = middle.CreateChild("child");
    SceneObject& elsewhere = SceneObject::Create("elsewhere");
    elsewhere.SetLocalPosition({-3.0f, 7.0f});
    child.SetLocalPosition({1.0f, 2.0f});

    // The changes build on one another and run in this order on the same four objects. Moving the
    // old parent, for example, makes sense only after the child has left it.
    const std::vector<std::pair<std::string, std::function<void()>>> changes{
        {"top moves", [&] { top.SetLocalPosition({5.0f, -1.0f}); }},
        {"top turns", [&] { top.SetLocalRotation(30.0f); }},
        {"top scales", [&] { top.SetLocalScale({2.0f, 0.5f}); }},
        {"middle is placed in the world", [&] { middle.SetPosition({4.0f, 4.0f}); }},
        {"middle is turned in the world", [&] { middle.SetRotation(-45.0f); }},
        {"the child moves", [&] { child.SetLocalPosition({0.0f, 3.0f}); }},
        {"the child changes parent", [&] { child.SetParent(elsewhere); }},
        {"its new parent moves", [&] { elsewhere.SetLocalPosition({2.0f, 2.0f}); }},
        {"its old parent moves", [&] { top.SetLocalPosition({9.0f, 9.0f}); }},
        {"middle joins it", [&] { middle.SetParent(elsewhere, Keep::World); }},
        {"the child goes back", [&] { child.SetParent(middle, Keep::World); }},
        {"the child becomes a root", [&] { child.SetParent({}); }},
    };
    for (const auto& [change, apply] : changes)
    {
        // Read first, so that a placement kept from before the change would show.
        (void)child.WorldMatrix();
        (void)middle.Position();
        apply();
        EXPECT_EQ(child.WorldMatrix(), ChainedMatrix(child)) << change;
        EXPECT_EQ(child.Position(), ChainedMatrix(child).origin) << change;
        EXPECT_EQ(middle.WorldMatrix(), ChainedMatrix(middle)) << change;
    }
}

TEST_F(SceneTest, AWorldPlacementBelowAPositionSourceFollowsIt)
{
    SceneObject& top = SceneObject::Create("top");
    SceneObject& anchored = top.CreateChild("anchored");
    SceneObject& child = anchored.CreateChild("child");
    child.SetLocalPosition({1.0f, 0.0f});
    (void)child.WorldMatrix();

    FreePosition& source = anchored.Add<FreePosition>();
    source.position = {0.0f, 6.0f};
    // The source's (0, 6) plus the child's own (1, 0). The position was written straight into the
    // field, so a placement kept from the earlier read would be wrong.
    EXPECT_EQ(child.Position(), (Vec2{1.0f, 6.0f}));
    source.position = {2.0f, 6.0f};
    EXPECT_EQ(child.Position(), (Vec2{3.0f, 6.0f}));

    source.DestroyComponent();
    // The component is destroyed at the end of the frame, and only then does the object have its
    // own position again.
    EngineTest::Step();
    anchored.SetLocalPosition({0.0f, 0.0f});
    (void)child.WorldMatrix();
    top.SetLocalPosition({0.0f, 1.0f});
    // With the source gone, a move of the top object must still reach the child, even though its
    // matrix has just been read.
    EXPECT_EQ(child.Position(), (Vec2{1.0f, 1.0f}));
}

TEST_F(SceneTest, ACopyHoldsOnlyWhatIsSeen)
{
    SceneObject& original = AddProbe("card").Object();
    original.CreateChild("icon").Add<Picture>();
    original.CreateChild("hidden").SetActive(false);

    const SceneObject& copy = original.CopyVisuals(original);
    // The probe is a behaviour with nothing to show, and the inactive child is not seen either, so
    // neither is copied.
    EXPECT_FALSE(copy.Get<Probe>());
    EXPECT_EQ(copy.ChildCount(), 1);
    EXPECT_TRUE(copy.Find<Picture>("icon"));
}

TEST_F(SceneTest, ASecondCopyOfASceneWaitsForActivationAndTakesOver)
{
    const Ref<Probe> kept = AddProbe("kept");
    kept->Object().KeepAcrossScenes();
    const Ref<Probe> dropped = AddProbe("dropped");
    Scenes::Register("Game", [&](Scene&) { AddProbe("board"); });
    Scenes::Load("Game");
    Step();
    // An ordinary load replaces the scene and what is in it; the kept object survives.
    EXPECT_FALSE(dropped);
    const Ref<Scene> first = Scenes::Active();

    const auto load = Scenes::Load("Game", LoadMode::Additive);
    // Set before the next frame, while the load has not yet had the chance to activate the scene.
    load->allowActivation = false;
    Step(3);
    EXPECT_EQ(load->progress, SceneLoad::ReadyProgress);
    // The kept probe and the first board: the second board does not count until its scene is
    // activated.
    EXPECT_EQ(Scenes::FindAll<Probe>().size(), 2u);

    load->allowActivation = true;
    Step();
    EXPECT_EQ(Scenes::FindAll<Probe>().size(), 3u);
    // An additive scene does not become the active one while the earlier one is loaded; it takes
    // over once that is unloaded.
    EXPECT_EQ(&Scenes::Active(), first.Get());

    Await(Scenes::Unload(first));
    EXPECT_EQ(&Scenes::Active(), load->scene.Get());
    EXPECT_EQ(Scenes::Active().Roots().size(), 1u);
    EXPECT_TRUE(kept);
}

TEST_F(SceneTest, WhatANewSceneMakesAsItComesAliveOutlivesTheOldScene)
{
    Ref<SceneObject> made;
    Scenes::Register("Game",
                     [&](Scene&) { AddProbe("root").actions["create"] = [&] { made = SceneObject::Create("made"); }; });
    const Ref<Scene> old = Scenes::Active();
    Scenes::Load("Game", LoadMode::Additive);
    Step();
    Await(Scenes::Unload(old));
    EXPECT_TRUE(made);
}

TEST_F(SceneTest, ShutdownLosesFocusAndPausesBeforeQuitting)
{
    AddProbe("a");
    Take();
    Application::SetFocused(true);
    Application::Shutdown();
    // The list starts with the blur, so setting the focus to true beforehand added no note.
    EXPECT_THAT(Take(), ElementsAre("a blur", "a pause", "a quit", "a disable", "a destroy"));
    EXPECT_TRUE(Application::ExitToken().stop_requested());
}

TEST_F(SceneTest, TheTimeScaleStopsOnlyTheScaledClockAndTheFixedSteps)
{
    int fixedSteps = 0;
    FrameLoop::On(FramePhase::FixedStep).Add([&] { ++fixedSteps; });
    RunFor(1.0);
    Time::SetScale(0.0f);
    RunFor(1.0);
    // Fifty steps in the first second, so one every 0.02 seconds, and none in the second one while
    // the scale is zero.
    EXPECT_EQ(fixedSteps, 50);
    EXPECT_FLOAT_EQ(Time::Now(), 1.0f);
    EXPECT_FLOAT_EQ(Time::UnscaledNow(), 2.0f);
    // The wall clock follows the unscaled time, so both seconds count.
    EXPECT_EQ(WallClock::UtcNow(), StartTime().AddSeconds(2));
}
} // namespace
} // namespace Pourwell
