#include "events/ded_ozava/ui/ded_ozava_fishing_line.h"

#include "engine/animation/ui_rig.h"
#include "events/ded_ozava/ui/ded_ozava_main_popup.h"
#include "events/ded_ozava/ui/ded_ozava_popups.h"
#include "events/ded_ozava/ui/ded_ozava_reward_slots.h"
#include "support/engine/canvas_test.h"

#include <algorithm>

namespace Pourwell::DedOzava
{
namespace
{
/// Two vertices for each of the rod line's two points and the curve's 25, four of them a point, and 19 for each of
/// the four round caps.
constexpr std::size_t FullMeshVertices = 4 * (2 + 25) + 4 * 19;
/// The rod line's points come first, then its caps, then the curve's points.
constexpr std::size_t CurveStart = 2 * 4 + 2 * 19;

/// The middle of the two solid vertices of a point.
Vec2 PointAt(const Mesh& mesh, std::size_t first)
{
    return (mesh.vertices[first + 1].position + mesh.vertices[first + 2].position) / 2.0f;
}

class DedOzavaFishingLineTest : public CanvasTest
{
protected:
    DedOzavaFishingLineTest()
    {
        UiRect& lane = root.CreateChild("Lane").Place({0, 0}, {600, 600});
        UiRect& lineRect = lane.CreateChild("Line").Stretch();
        bobber = lane.CreateChild("Bobber").Place({0, 0}, {50, 50});
        hook = lane.CreateChild("Hook").Place({40, -200}, {8, 8});
        line = lineRect.Add<DedOzavaFishingLine>(bobber, hook, DedOzavaFishingLine::Settings{.rodTip = {-150, 120}});
        Step();
    }

    Mesh Drawn()
    {
        Mesh mesh;
        line->FillMesh(mesh);
        return mesh;
    }

    /// The farthest that the curve's middle lies to the side of the straight way from the bobber to the hook.
    float Bend()
    {
        const Mesh mesh = Drawn();
        const Vec2 centre = PointAt(mesh, CurveStart + 12 * 4);
        const Vec2 start = line->Object().WorldToLocal(bobber->Object().Position());
        const Vec2 end = line->Object().WorldToLocal(hook->Object().Position());
        const float straightX = 0.5f * (start.x + end.x);
        return centre.x - straightX;
    }

    UiRect& root = Canvas::Create("Screen").GetRect();
    Ref<UiRect> bobber;
    Ref<UiRect> hook;
    Ref<DedOzavaFishingLine> line;
};

TEST_F(DedOzavaFishingLineTest, ItDrawsTheRodLineAndTheCurveWithRoundCapsAndFadedEdges)
{
    const Mesh mesh = Drawn();
    ASSERT_EQ(mesh.vertices.size(), FullMeshVertices);
    // The rod line runs from the tip of the rod to the bobber's top, and the curve ends at the hook.
    EXPECT_NEAR(PointAt(mesh, 0).x, -150.0f, 0.01f);
    const std::size_t hookPoint = CurveStart + 24 * 4;
    EXPECT_NEAR(PointAt(mesh, hookPoint).y, -200.0f, 0.01f);
    // The outer vertices of a point are clear, the inner ones solid; under water the line takes the tint.
    EXPECT_EQ(mesh.vertices[0].color.a, 0);
    EXPECT_EQ(mesh.vertices[1].color.a, 255);
    EXPECT_NEAR(mesh.vertices[hookPoint + 1].color.a, 0.55f * 255.0f, 1.0f);
    EXPECT_LT(mesh.vertices[hookPoint + 1].color.r, mesh.vertices[1].color.r);

    auto& withoutHook =
        root.CreateChild("Lonely").Add<DedOzavaFishingLine>(bobber, nullptr, DedOzavaFishingLine::Settings{});
    Mesh nothing;
    withoutHook.FillMesh(nothing);
    EXPECT_TRUE(nothing.IsEmpty());
}

TEST_F(DedOzavaFishingLineTest, ATugTakesTheBendOutAndItComesBackAsTheLineSlackens)
{
    EXPECT_LT(Bend(), -12.0f);
    line->Tug();
    Step();
    EXPECT_NEAR(Bend(), 0.0f, 4.0f);
    RunFor(0.75);
    EXPECT_EQ(line->Tension(), 0.0f);
    EXPECT_LT(Bend(), -12.0f);
}

TEST_F(DedOzavaFishingLineTest, AHoistLiftsTheBobberPartOfTheWayToTheHookAndAResetPutsItBack)
{
    const Vec2 rest = bobber->Object().Position();
    line->Hoist();
    RunFor(0.5);
    EXPECT_EQ(line->HoistAmount(), 1.0f);
    const Vec2 rodTip = line->Object().LocalToWorld(line->RodTipNow());
    const Vec2 expected = rodTip + (hook->Object().Position() - rodTip) * 0.45f;
    EXPECT_NEAR(bobber->Object().Position().x, expected.x, 0.5f);
    EXPECT_NEAR(bobber->Object().Position().y, expected.y, 0.5f);

    line->ResetHoist();
    Step();
    EXPECT_NEAR(bobber->Object().Position().x, rest.x, 0.5f);
    EXPECT_NEAR(bobber->Object().Position().y, rest.y, 4.5f);
    EXPECT_EQ(line->SurfaceAnchoredY(), 0.0f);
}

TEST_F(DedOzavaFishingLineTest, TheLineStartsAtTheRodsTipAndFollowsTheRodAsTheOtterMoves)
{
    UiRect& place = root.CreateChild("Otter").Place({-200, -160}, {});
    place.Object().SetLocalScale(0.34f);
    UiRig& otter = place.Add<UiRig>(DedOzavaOtterSkeleton::Rig);
    const Vec2 rest{-150, 120};
    line->FollowRod(otter);
    Step();
    EXPECT_NEAR((line->RodTipNow() - rest).Length(), 0.0f, 0.01f);

    // The catch pulls the rod up, and the line's start stays on the same point of the rod.
    const std::string& rod = DedOzavaFishingLineSettings{}.rodBone;
    const Vec2 onRod =
        otter.RestBoneMatrix(rod)->Inverse().MapPoint(otter.Object().WorldToLocal(line->Object().LocalToWorld(rest)));
    otter.Play(DedOzavaOtterSkeleton::Catch, false, 0.0f);
    otter.SetClipTime(0.28f);
    otter.SetSpeed(0.0f);
    Step();
    const Vec2 tip = line->Object().WorldToLocal(otter.Object().LocalToWorld(otter.BoneMatrix(rod)->MapPoint(onRod)));
    EXPECT_GT((line->RodTipNow() - rest).Length(), 5.0f);
    EXPECT_NEAR((line->RodTipNow() - tip).Length(), 0.0f, 0.01f);

    // An otter without a rod leaves the line where the template put it.
    UiRig& plain = root.CreateChild("Plain").Add<UiRig>("otter");
    line->FollowRod(plain);
    Step();
    EXPECT_NEAR((line->RodTipNow() - rest).Length(), 0.0f, 0.01f);
}

TEST(DedOzavaRigsTest, TheOttersAndTheChestsHaveTheSkinsClipsAndRodThatTheRaceNames)
{
    const RigDataPtr otter = RigData::Load(DedOzavaOtterSkeleton::Rig);
    ASSERT_TRUE(otter);
    EXPECT_TRUE(otter->FindBone(DedOzavaFishingLineSettings{}.rodBone));
    for (const std::string& skin : DedOzavaOtterSkeleton::Skins())
        EXPECT_TRUE(otter->skins.Contains(skin)) << skin;
    for (const std::string_view clip : {DedOzavaOtterSkeleton::Idle, DedOzavaOtterSkeleton::Catch,
                                        DedOzavaOtterSkeleton::Win, DedOzavaOtterSkeleton::Lose})
        EXPECT_TRUE(otter->clips.contains(clip)) << clip;

    const RigDataPtr chest = RigData::Load(DedOzavaMilestoneChest::Rig);
    ASSERT_TRUE(chest);
    for (const std::string_view skin : DedOzavaMilestoneChest::Skins)
        EXPECT_TRUE(chest->skins.Contains(std::string(skin))) << skin;
    for (const std::string_view clip :
         {DedOzavaRewardPopup::ChestIdle, DedOzavaRewardPopup::ChestOpen, DedOzavaRewardPopup::ChestOpenIdle})
        EXPECT_TRUE(chest->clips.contains(clip)) << clip;
    // The rewards come out once the lid stands open.
    EXPECT_GE(chest->clips.find(DedOzavaRewardPopup::ChestOpen)->second.duration, 0.95f);
}

TEST_F(DedOzavaFishingLineTest, APolylineOfOnePlaceHasNoBandToSeeAndNoCaps)
{
    // Without bend, sway or waver, a hook on a flat bobber's pivot puts the whole curve on one point.
    line->SetActive(false);
    hook->Object().SetPosition(bobber->Object().Position());
    bobber->SetSizeDelta({0, 0});
    auto& still = root.CreateChild("Still").Stretch().Add<DedOzavaFishingLine>(
        bobber, hook,
        DedOzavaFishingLine::Settings{
            .rodTip = {-150, 120}, .bulge = 0, .bobAmplitude = 0, .swayAmplitude = 0, .refractAmplitude = 0});
    Step();
    Mesh mesh;
    still.FillMesh(mesh);
    EXPECT_EQ(mesh.vertices.size(), FullMeshVertices - 2 * 19);
    const Vec2 point = still.Object().WorldToLocal(bobber->Object().Position());
    for (std::size_t i = CurveStart; i < CurveStart + 25 * 4; ++i)
        EXPECT_NEAR((mesh.vertices[i].position - point).Length(), 0.0f, 0.01f) << i;
}
} // namespace
} // namespace Pourwell::DedOzava
