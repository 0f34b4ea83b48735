/*
 * Runs planned claims, rises and sinks through the choreography player and reads which clip each
 * rig is on. The fixture hands the player a submarine rig, a lookup that knows a chest only at
 * index 1, and a sound sink that notes what was played. Tests start a plan, run a little to catch
 * the clip in motion, then run past its end to see the resting clip.
 */
#include "engine/animation/ui_rig.h"
#include "engine/canvas/canvas.h"
#include "events/coral_garden/ui/coral_garden_choreography_player.h"
#include "support/engine/canvas_test.h"

#include <memory>
#include <vector>

namespace Pourwell::CoralGarden
{
namespace
{
// Keeps the kinds in the order they were played, so a test can check that a sound was made and
// also that no other was.
struct RecordingSfx final : ICoralGardenSfx
{
    void Play(CoralGardenSfxKind kind) override { played.push_back(kind); }

    std::vector<CoralGardenSfxKind> played;
};

class CoralGardenChoreographyPlayerTest : public CanvasTest
{
protected:
    CoralGardenChoreographyPlayerTest()
    {
        player.Configure({.submarine = submarine,
                          .submarineRect = submarineRect,
                          .chestAnimationAt = [this](int index) { return index == 1 ? chest.Get() : nullptr; },
                          .sfx = sfx});
    }

    UiRect& root = Canvas::Create("Tower").GetRect();
    UiRect& submarineRect = root.CreateChild("Submarine");
    Ref<UiRig> submarine = submarineRect.CreateChild("Rig").Add<UiRig>("submarine");
    Ref<UiRig> chest = root.CreateChild("Chest").Add<UiRig>("coral_chest");
    std::shared_ptr<RecordingSfx> sfx = std::make_shared<RecordingSfx>();
    CoralGardenChoreographyPlayer& player = root.Object().Add<CoralGardenChoreographyPlayer>();
};

TEST_F(CoralGardenChoreographyPlayerTest, AClaimOpensTheChestThenLeavesItOpenAndTheSubmarineIdle)
{
    // Starting from the closed clip makes sure that the open clips seen later come from the
    // player.
    chest->Play("Close", true);
    const std::vector<int> rows{1, 3};
    player.Play(CoralGardenChoreographer::PlanClaims(rows), [] {});
    RunFor(0.1);
    EXPECT_EQ(chest->ClipName(), "Open_Ani");
    EXPECT_FALSE(chest->IsLooping());

    // The opening clip plays once. After its duration the chest must move on to the looping open
    // pose, or it would freeze on the last frame.
    RunFor(CoralGardenPresentationTiming::ChestOpen);
    EXPECT_EQ(chest->ClipName(), "Open");
    EXPECT_TRUE(chest->IsLooping());
    EXPECT_EQ(submarine->ClipName(), "C_Idle");

    // A chest opened on its own does the same; a row without a chest is left alone.
    chest->Play("Close", true);
    sfx->played.clear();
    player.PlayChestOpen(1);
    // Row 0 has no chest, and it must not make a sound either: exactly one is recorded for the two
    // calls.
    player.PlayChestOpen(0);
    EXPECT_EQ(chest->ClipName(), "Open_Ani");
    EXPECT_THAT(sfx->played, testing::ElementsAre(CoralGardenSfxKind::ChestOpen));
    RunFor(CoralGardenPresentationTiming::ChestOpen + 0.05);
    EXPECT_EQ(chest->ClipName(), "Open");
    EXPECT_TRUE(chest->IsLooping());
}

TEST_F(CoralGardenChoreographyPlayerTest, TheSubmarineCheersOnARiseAndShuddersOnASink)
{
    player.Play(CoralGardenChoreographer::PlanRise(0, 3), [] {});
    RunFor(0.1);
    EXPECT_EQ(submarine->ClipName(), "C_Success");
    EXPECT_TRUE(submarine->IsLooping());
    // Added to the 0.1 already run, this passes the end of the plan.
    RunFor(CoralGardenChoreographer::PlanRise(0, 3).TotalDuration);
    EXPECT_EQ(submarine->ClipName(), "C_Idle");

    player.Play(CoralGardenChoreographer::Plan(7, 5, {}, 5), [] {});
    // Stops early in the sink, so ResetPose below has to interrupt a shudder that is still going
    // on and clear its tilt as well as its clip.
    RunFor(0.1);
    EXPECT_EQ(submarine->ClipName(), "C_Fail");
    EXPECT_FALSE(submarine->IsLooping());

    // Putting the tower back stands the submarine upright in its idle swim.
    player.ResetPose();
    EXPECT_EQ(submarine->ClipName(), "C_Idle");
    EXPECT_FLOAT_EQ(submarineRect.Object().LocalRotation(), 0.0f);
}
} // namespace
} // namespace Pourwell::CoralGarden
