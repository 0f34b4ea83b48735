/*
 * Plays a small two-bone figure, supplied as an overridden resource, and checks where its hand
 * ends up, which events and completions are heard, and which sprites its slots show. The
 * constructor loads the data and subscribes to both signals, which append to one list, so the
 * order between events and completions is checked too. Failed lookups go into a shared record that
 * the tests empty with Take. The last test goes through the rigs found in the resources instead of
 * the figure.
 */
#include "engine/animation/world_rig.h"
#include "engine/system/failed_lookups.h"
#include "engine/system/resources.h"
#include "support/engine/engine_test.h"

namespace Pourwell
{
namespace
{
using Names = std::vector<std::string>;

// At rest the hand is at 10 + 100 = 110 on the x axis. Raise turns the arm evenly to 90 degrees
// within one second, Idle lasts half a second without moving a bone, and Pose has no length at
// all.
constexpr const char* Figure = R"({
    "art": "particles",
    "values": {"look": "dot"},
    "bones": [{"name": "arm", "position": [10, 0]}, {"name": "hand", "parent": "arm", "position": [100, 0]}],
    "slots": [{"name": "arm", "sprite": "{look}"}, {"name": "hand"}],
    "skins": {"Starry": {"values": {"look": "star"}}, "Holding": {"slots": {"hand": {"sprite": "shard"}}}},
    "clips": {
        "Raise": {"bones": {"arm": {"turn": [[1, 90, "linear"]]}}, "events": [[0, "begin"], [0.5, "half"]]},
        "Idle": {"duration": 0.5},
        "Pose": {}
    }
})";

class RigTest : public EngineTest
{
protected:
    RigTest()
    {
        Resources::Override("rigs/figure", Figure);
        _rig.SetData(RigData::Load("figure"));
        _rig.ClipEvent.Add([this](const std::string& name) { _heard.push_back(name); });
        _rig.ClipCompleted.Add([this](const std::string& name) { _heard.push_back(name); });
    }

    void ExpectHandAt(Vec2 position) { EXPECT_LT(Distance(_rig.BoneMatrix("hand").value().origin, position), 0.1f); }

    Rig& _rig = SceneObject::Create("Figure").Add<WorldRig>();
    Names _heard;
};

TEST_F(RigTest, BonesFollowTheirParentsAndStayWhereAClipEnds)
{
    _rig.Play("Raise");
    _rig.Advance(0.5f);
    // Half of the turn is 45 degrees, so the hand is at 10 + 100 * 0.7071 = 80.71 across and 70.71
    // up.
    ExpectHandAt({80.71f, 70.71f});
    RunFor(2.0);
    ExpectHandAt({10.0f, 100.0f});
    // The clip's time runs on past its one second, 0.5 + 2.0, while the pose stays at the last
    // key.
    EXPECT_NEAR(_rig.ClipTime(), 2.5f, 0.02f);
    EXPECT_EQ(_heard, (Names{"begin", "half", "Raise"}));

    // The last argument blends from the pose held so far: after 0.1 of 0.2 seconds the arm is
    // halfway from 90 degrees to 0, at 45 again, and after 0.2 it is at rest.
    _rig.Play("Idle", true, 0.2f);
    _rig.Advance(0.1f);
    ExpectHandAt({80.71f, 70.71f});
    _rig.Advance(0.1f);
    ExpectHandAt({110.0f, 0.0f});
}

TEST_F(RigTest, ALongStepLosesNoEventOfLoopsOrQueuedClips)
{
    _rig.Play("Idle");
    _rig.Queue("Raise", true);
    // Idle uses up 0.5 seconds, the first round of Raise 1.0, and the remaining 0.7 reach past the
    // second round's event at 0.5 but not its end.
    _rig.Advance(2.2f);
    EXPECT_EQ(_heard, (Names{"Idle", "begin", "half", "Raise", "begin", "half"}));

    _heard.clear();
    // A looping clip without length must not repeat endlessly within one step: it completes once
    // for the whole advance.
    _rig.Play("Pose", true);
    _rig.Advance(1.0f);
    EXPECT_EQ(_heard, Names{"Pose"});
}

TEST_F(RigTest, AHandlerMayChangeTheClipOrTheWholeRig)
{
    // Playing a clip from inside the completion signal wins over the queued Pose.
    _rig.ClipCompleted.Add([this](const std::string&) { _rig.Play("Raise"); });
    _rig.Play("Idle");
    _rig.Queue("Pose");
    _rig.Advance(0.6f);
    EXPECT_EQ(_rig.ClipName(), "Raise");

    // The data is dropped while the first event of Raise is being handled, so neither "half" nor
    // the completion is heard, although five seconds are left to advance.
    _rig.ClipEvent.Add([this](const std::string&) { _rig.SetData(nullptr); });
    _rig.Advance(5.0f);
    EXPECT_EQ(_heard, (Names{"Idle", "begin"}));
}

TEST_F(RigTest, SkinsCombineAndReplaceWhatWasSetByHand)
{
    EXPECT_EQ(_rig.Attachment("arm")->sprite->name, "dot");
    // Starry changes the value that the arm's "{look}" stands for, and Holding gives the hand a
    // sprite, so both show at once.
    _rig.SetSkins({"Starry", "Holding"});
    EXPECT_EQ(_rig.Attachment("arm")->sprite->name, "star");
    EXPECT_EQ(_rig.Attachment("hand")->sprite->name, "shard");

    _rig.SetAttachment("hand", {Sprites::White()});
    EXPECT_FALSE(_rig.SetSkin("Absent"));
    EXPECT_FALSE(_rig.Play("Absent"));
    // The unknown skin and the unknown clip are each recorded, and neither disturbs the attachment
    // set by hand.
    EXPECT_EQ(FailedLookups::Take().size(), 2u);
    EXPECT_EQ(_rig.Attachment("hand")->sprite, Sprites::White());
    _rig.SetSkin("Starry");
    // Starry says nothing about the hand, so applying it brings back the slot's own empty state.
    EXPECT_FALSE(_rig.Attachment("hand")->sprite);
}

TEST_F(RigTest, ARigMayExtendAnotherAndMistakesAreRefused)
{
    const RigData rig = RigData::Parse(
        Json::Parse(R"({"extends": "figure", "slots": [{"name": "x", "bone": "arm", "behind": "hand"}]})"));
    // The new slot goes in just behind the hand, which gives the order arm, x, hand and moves the
    // hand from index 1 to 2.
    EXPECT_EQ(rig.FindSlot("hand"), 2);
    EXPECT_TRUE(rig.clips.contains("Raise"));

    Resources::Override("rigs/circle", R"({"extends": "circle"})");
    // In turn: a rig that extends itself, a bone whose parent does not exist, and a key that has a
    // time but no value.
    for (const char* text : {R"({"extends": "circle"})", R"({"bones": [{"name": "a", "parent": "b"}]})",
                             R"({"extends": "figure", "clips": {"A": {"bones": {"arm": {"turn": [[1]]}}}}})"})
        EXPECT_THROW(RigData::Parse(Json::Parse(text)), FormatError) << text;
}

TEST_F(RigTest, EveryShippedRigFindsTheSpritesOfAllItsSkins)
{
    for (const std::string& name : Resources::List("rigs"))
    {
        Rig rig(RigData::Load(name));
        // Applying each skin makes its sprites be looked up; a missing one shows in the record
        // checked after the loop.
        for (const std::string& skin : rig.SkinNames())
            rig.SetSkin(skin);
    }
    EXPECT_EQ(FailedLookups::Take(), Names());
}
} // namespace
} // namespace Pourwell
