/*
 * Checks that container views, on their own, in a group or at a portal, draw and move in step with
 * their models. A fixture builds a model, commits it to a cell and hangs its view under a shared
 * root. Tests then change the model directly, advance frames where an animation has to run, and
 * read the result from named child parts, label texts, sorting layers, child counts and a tally of
 * sounds. Two plain geometry tests pin the anchor and mask arithmetic, and one test walks the
 * built-in stages to compare where labels are placed.
 */
#include "app/settings/setting.h"
#include "board_view/containers/container_anchors.h"
#include "board_view/containers/container_art.h"
#include "board_view/containers/container_diru_visibility.h"
#include "board_view/containers/container_group_view.h"
#include "board_view/containers/container_pivot.h"
#include "board_view/containers/container_view.h"
#include "board_view/gimmicks/portal_board_view.h"
#include "board_view/gimmicks/portal_transit_animator.h"
#include "board_view/gimmicks/scissors_rig.h"
#include "engine/audio/audio.h"
#include "engine/physics/physics.h"
#include "engine/render/world_sprite.h"
#include "engine/system/failed_lookups.h"
#include "engine/text/world_text.h"
#include "levels/model/level_repository.h"
#include "levels/sources/level_text_source.h"
#include "simulation/frames/frame_set.h"
#include "simulation/session/game_session.h"
#include "support/puzzle/level_builder.h"
#include "support/services/services_test.h"

namespace Pourwell::View
{
namespace
{
using namespace Core;

const ShapeDef& ShapeOf(std::string_view key)
{
    return *TestShapes().Get(key);
}

class ContainerViewTest : public ServicesTest
{
protected:
    ContainerViewTest()
    {
        Setting::Initialized();
        // Tallies plays by name, so a test can tell a sound that played once from one that was
        // repeated or never started.
        Audio::Played().Add([this](const AudioPlay& play) { ++_sounds[play.name]; });
    }

    void TearDown() override
    {
        // Runs before the base teardown and applies to each test of the fixture: a recorded failed
        // lookup fails the test even when its own expectations passed.
        EXPECT_EQ(FailedLookups::All(), std::vector<std::string>());
        ServicesTest::TearDown();
    }

    // The model is committed before the view is created, so the view starts out at its cell.
    // Positions are centres: "H2" at {3, 1} covers columns 3 and 4 and stands at x = 3.5.
    ContainerView& Show(std::string_view shape, const ContainerGimmickOptions& options = {}, CellPos origin = {})
    {
        auto model = std::make_shared<ContainerModel>(_nextId++, ColorType::Red, ShapeOf(shape), 16, options);
        // Each stage needs 200 grains, the number the pouring tests count on: 199 leave a stage
        // just short and 200 complete it.
        for (int stage = 0; stage < model->StageCount(); ++stage)
            model->ConfigureRequired(stage, 200);
        model->Commit(origin);
        return ContainerView::Create(_root, model);
    }

    // Feeds the model directly and runs no frame, so a test has to step before it reads anything
    // the view updates per frame.
    static void Pour(ContainerView& view, int grains)
    {
        for (int grain = 0; grain < grains; ++grain)
            view.Model().TryReceive(FrameFacing::Down, 0, 0);
    }

    // False both for a part that does not exist and for one that is switched off, so callers need
    // not know which way the view hides it.
    static bool Shows(const ContainerView& view, std::string_view path)
    {
        const Ref<SceneObject> part = view.Object().TryFind(path);
        return part && part->Get<Drawable>()->IsActiveAndEnabled();
    }

    static std::string TextOf(const ContainerView& view, std::string_view path)
    {
        return view.Object().Find<WorldText>(path)->Text();
    }

    static WorldSprite& Part(const ContainerView& view, std::string_view path)
    {
        return *view.Object().Find<WorldSprite>(path);
    }

    /// What the block shows on top of its body, in the world: for an arrow, its heads, shaft and hub.
    static std::vector<Rect> MarksOf(const ContainerView& view)
    {
        // The body, its overlays and the percentage label itself are no marks. Were the label left
        // in, it would always count as hiding its own area.
        static const std::set<std::string, std::less<>> unmarked{"Body", "Stroke", "Diru",
                                                                 "Ice",  "Hidden", "FillPercentageCanvas"};
        std::vector<Rect> marks;
        for (const Ref<WorldSprite>& sprite : view.Object().GetAllInChildren<WorldSprite>())
        {
            const std::string& name = sprite->Object().Name();
            if (unmarked.contains(name) || name.starts_with("Tunnel") || name.starts_with("MultiLayerShell"))
                continue;
            // The whole arrow is one sprite, whose bounds also take in the empty space between its
            // heads and shaft. It is therefore split into parts, each mapped to the world on its
            // own, so that a label in such a gap is not counted as hiding the arrow.
            if (name != "Axis")
            {
                marks.push_back(sprite->WorldBounds());
                continue;
            }
            const ContainerModel& model = view.Model();
            const auto outline =
                ContainerArt::ArrowOutlineOf(model.Shape(), *model.MoveAxis(), model.Gimmicks().HasAxisCountdown());
            for (const Rect& part : ContainerArt::ArrowParts(outline, sprite->LocalBounds()))
                marks.push_back(sprite->Object().WorldMatrix().MapRect(part));
        }
        return marks;
    }

    // Marks that overlap each other are counted twice, so the sum may exceed the area really
    // hidden. Use it to compare with zero or with another sum over the same marks.
    static float HiddenArea(const Rect& badge, const std::vector<Rect>& marks)
    {
        float area = 0.0f;
        for (const Rect& mark : marks)
            area += mark.Intersection(badge).width * mark.Intersection(badge).height;
        return area;
    }

    static bool LiesOnTheBlock(const ContainerView& view, const Rect& badge)
    {
        // A corner exactly on a cell border could round to the neighbouring cell, so the badge is
        // first shrunk by a hundredth on each side.
        const Rect inner = badge.Expanded(-0.01f);
        const auto covered = [&](Vec2 corner) {
            // Local positions are measured from the shape's centre, while cells have their centres
            // on whole numbers. For "H2" the offset is (0.5, 0), so local (0.6, 0) becomes (1.1,
            // 0) and rounds to cell (1, 0).
            const Vec2 local = view.Object().WorldToLocal(corner) + ContainerPivot::CenterOffset(view.Model().Shape());
            const CellPos cell{RoundToInt(local.x), RoundToInt(local.y)};
            return std::ranges::find(view.Model().Shape().Cells, cell) != view.Model().Shape().Cells.end();
        };
        // Testing four corners is enough for a badge smaller than a cell: it can touch at most two
        // columns and two rows, and each cell it touches then holds a corner.
        return covered(inner.Min()) && covered(inner.Max()) && covered({inner.x, inner.YMax()}) &&
               covered({inner.XMax(), inner.y});
    }

    SceneObject& _root = SceneObject::Create("Containers");
    // Takes the parts that tests detach from a container, which keeps them out of the root's child
    // counts.
    SceneObject& _effects = SceneObject::Create("Effects");
    std::map<std::string, int> _sounds;
    int _nextId = 0;
};

TEST(ContainerGeometry, PiecesSitWhereTheShapeHasRoom)
{
    using namespace ContainerAnchors;
    const ShapeDef ell{"L", 2, 3, {{0, 0}, {1, 0}, {0, 1}, {0, 2}}};
    const ShapeDef tee{"T", 3, 2, {{0, 1}, {1, 1}, {2, 1}, {1, 0}}};
    const ShapeDef cee{"C", 2, 3, {{0, 0}, {1, 0}, {0, 1}, {0, 2}, {1, 2}}};
    // Results are relative to the shape's centre. The L is 2 by 3, with its centre at (0.5, 1) in
    // cells, so (-0.5, 0) is cell (0, 1), the middle of its tall column.
    EXPECT_EQ(GimmickIconLocalPosition(ell), (Vec2{-0.5f, 0.0f}));
    EXPECT_EQ(GimmickIconLocalPosition(tee), (Vec2{0.0f, 0.5f}));
    EXPECT_EQ(GimmickIconLocalPosition(ShapeOf("O2")), Vec2());
    EXPECT_EQ(GimmickCountLocalPosition(ShapeOf("O2")), (Vec2{-0.5f, -0.5f}));
    // The C's centre is also (0.5, 1), so (0, 1) is the middle of its full top row. The vertical
    // arrow goes to (-0.5, 0), the middle of its left column, as the right one has a gap.
    EXPECT_EQ(ArrowLocalPosition(cee, ContainerMoveAxis::Horizontal), (Vec2{0.0f, 1.0f}));
    EXPECT_EQ(ArrowLocalPosition(cee, ContainerMoveAxis::Vertical), (Vec2{-0.5f, 0.0f}));
    EXPECT_EQ(ArrowLocalPosition(ShapeOf("O2"), ContainerMoveAxis::Vertical), Vec2());
    // Taking off half of the extra width leaves (2.5, 3.5), a tie on both axes. The expected (2,
    // 4) shows that ties go to the even number, so one rounds down and the other up.
    EXPECT_EQ(ContainerPivot::SnapOrigin({3.0f, 3.5f}, 2, 1), (CellPos{2, 4}));
}

TEST(ContainerGeometry, TheRimFollowsTheOutlineRoundAnInnerCorner)
{
    // Four texels a cell and an inset of 0.25 make a rim one texel wide. The case that matters is
    // row 3, column 3: both cells beside that texel are filled and only the diagonal one is empty,
    // yet it must stay clear for the rim to turn the inner corner.
    const std::vector<bool> mask = ContainerDiruVisibility::Build(ShapeOf("B1").Cells, 2, 2, 4, 0.25f);
    std::string picture;
    // Goes from the top row down, so the string reads as the shape looks. The decrement inside the
    // condition lets the unsigned counter stop at zero.
    for (size_t row = 8; row-- > 0;)
    {
        for (size_t column = 0; column < 8; ++column)
            picture += mask[row * 8 + column] ? '#' : '.';
        picture += ' ';
    }
    EXPECT_EQ(picture, "........ .##..... .##..... .##..... .##..... .######. .######. ........ ");
}

TEST_F(ContainerViewTest, PicturesAreSharedAndFreedWithTheirLastView)
{
    ContainerView& view = Show("O1");
    // Held weakly, so that the test does not itself keep the picture alive. The view must already
    // exist, or the picture would be gone by the end of this statement.
    const std::weak_ptr<const Sprite> picture = ContainerArt::Block(ColorType::Red, ShapeOf("O1"));
    EXPECT_EQ(picture.lock(), Part(view, "Body").GetSprite());
    view.Object().Destroy();
    Step(2);
    EXPECT_TRUE(picture.expired());
}

TEST_F(ContainerViewTest, FillsUpAndPopsOnce)
{
    ContainerView& view = Show("H2", {}, {3, 1});
    EXPECT_EQ(view.Object().Position(), (Vec2{3.5f, 1.0f}));
    Pour(view, 199);
    Step();
    // 199 of 200 is 99.5 per cent and the label shows 99: it rounds down, so an unfinished stage
    // never reads as full.
    EXPECT_EQ(TextOf(view, "FillPercentageCanvas/Text"), "99%");
    EXPECT_TRUE(Shows(view, "Diru"));

    int done = 0;
    view.PlayClearFx([&] { ++done; });
    // Twelve of these thirteen children must be gone half a second later, so pieces of the effect
    // that outlive it would show up in the second count.
    EXPECT_EQ(_root.ChildCount(), 13);
    RunFor(0.5);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(_root.ChildCount(), 1);
}

TEST_F(ContainerViewTest, IceThenLockThenCoverComeOffInTurn)
{
    ContainerView& view = Show("O2", {.IceCount = 1, .HiddenCount = 3, .LockCount = 2, .LockGrade = LockGrade::Silver});
    ContainerGimmicks& gimmicks = view.Model().Gimmicks();
    // Lists the visible parts in a fixed order, then the count or "-" when no count is shown, so
    // one string comparison also catches a part that should have been hidden.
    const auto shown = [&] {
        std::string names;
        for (const std::string name : {"Body", "Ice", "Lock", "Hidden", "FillPercentageCanvas"})
            names += Shows(view, name) ? name + " " : "";
        return names + (Shows(view, "GimmickCountCanvas") ? TextOf(view, "GimmickCountCanvas") : "-");
    };
    // Ice conceals the body, the lock, the cover and the percentage, and the count shown is the
    // ice's 1, not the lock's 2 or the cover's 3.
    EXPECT_EQ(shown(), "Ice 1");

    gimmicks.OnOtherContainerFilled();
    Step();
    EXPECT_EQ(shown(), "Body Lock FillPercentageCanvas 2");
    EXPECT_LT(Part(view, "Body").GetColor().r, 0.6f);

    gimmicks.ApplyKeyToLock();
    gimmicks.ApplyKeyToLock();
    RunFor(0.4);
    // The number comes from the model, so the test holds whether or not earlier steps have already
    // reduced the cover.
    EXPECT_EQ(shown(), "Hidden " + std::to_string(gimmicks.HiddenRemaining()));

    while (gimmicks.IsHidden())
        gimmicks.TryReduceHidden();
    // No frame has run since the last reduction: the body and percentage return at once, while the
    // cover is still there to play its reveal.
    EXPECT_EQ(shown(), "Body Hidden FillPercentageCanvas -");
    RunFor(0.4);
    EXPECT_EQ(shown(), "Body FillPercentageCanvas -");
    EXPECT_EQ(Part(view, "Body").GetColor(), Color::White());
    // Compares the whole tally, so a repeated sound or an unexpected extra one fails too.
    EXPECT_EQ(_sounds, (std::map<std::string, int>{{"IceBreak02", 1}, {"LockOpen", 1}, {"HiddenReveal", 1}}));
}

TEST_F(ContainerViewTest, ThePercentageGivesWayToALockCountInItsCell)
{
    ContainerView& view = Show("O1", {.LockCount = 1, .LockGrade = LockGrade::Gold});
    EXPECT_FALSE(Shows(view, "FillPercentageCanvas"));
    view.Model().Gimmicks().ApplyKeyToLock();
    // Read without a step in between: the label has to come back as part of the unlocking itself.
    EXPECT_TRUE(Shows(view, "FillPercentageCanvas"));
}

TEST_F(ContainerViewTest, ThePercentageMovesClearOfAnArrowsHeadsAndAnIconInItsCorner)
{
    const std::pair<std::string_view, ContainerGimmickOptions> blocks[]{
        {"H2", {.MoveAxis = ContainerMoveAxis::Horizontal}},
        {"B4", {.HasHammerHole = true}},
        {"B4", {.LockCount = 1, .LockGrade = LockGrade::Gold}},
    };
    for (const auto& [shape, options] : blocks)
    {
        SCOPED_TRACE(shape);
        const ContainerView& view = Show(shape, options);
        ASSERT_TRUE(Shows(view, "FillPercentageCanvas"));
        const Rect badge = Part(view, "FillPercentageCanvas").WorldBounds();
        EXPECT_TRUE(LiesOnTheBlock(view, badge));
        EXPECT_EQ(HiddenArea(badge, MarksOf(view)), 0.0f);
    }
}

// A label may leave its corner only for a place that hides no more of the block's marks, and it
// must still lie on the block.
TEST_F(ContainerViewTest, OnEveryBlockOfTheStagesThePercentageHidesNoMoreThanInItsCorner)
{
    const LevelRepository levels(LevelTextSource::ReadBuiltin);
    int moved = 0;
    for (int index = 1; index <= 188; ++index)
    {
        const LevelData stage = levels.Load(index);
        for (int board = 0; board < stage.BoardCount(); ++board)
        {
            const LevelData level = stage.ResolveBoard(board);
            GameSession session(level, levels.Shapes(), StageFrameFactory::Create(level, 1), 1);
            for (const std::shared_ptr<ContainerModel>& model : session.Containers())
            {
                ContainerView& view = ContainerView::Create(_root, model);
                const WorldSprite& label = Part(view, "FillPercentageCanvas");
                const Rect badge = label.WorldBounds();
                // The default place is a quarter of a cell right of and below the centre of the
                // bottom right cell: a cell at (0.5, 0) gives (0.75, -0.25).
                const Vec2 corner =
                    ContainerAnchors::BottomRightCellLocalPosition(model->Shape()) + Vec2{0.25f, -0.25f};
                const Rect atCorner = Rect::FromCenter(view.Object().LocalToWorld(corner), badge.Size());
                const std::vector<Rect> marks = MarksOf(view);
                EXPECT_TRUE(LiesOnTheBlock(view, badge)) << "level " << index << ", " << view.Object().Name();
                EXPECT_LE(HiddenArea(badge, marks), HiddenArea(atCorner, marks) + 0.0001f)
                    << "level " << index << ", " << view.Object().Name();
                moved += badge != atCorner ? 1 : 0;
                // Removed at once, so views do not pile up under the root and none outlives the
                // session that its model came from.
                view.Object().DestroyNow();
            }
        }
    }
    // Without this, the comparison above would also hold if no label ever left its corner.
    EXPECT_GT(moved, 0);
}

TEST_F(ContainerViewTest, LayersShowTheOneBelowAndSurviveTwoAdvancesInOnePeel)
{
    // The outermost layer is first in the list. The badge and shell take its colour, blue, while
    // the body already shows the next one, yellow.
    ContainerView& view = Show("O1", {.MultiLayerColors = {ColorType::Blue, ColorType::Yellow, ColorType::Red}});
    EXPECT_EQ(TextOf(view, "MultiLayerBadgeCanvas/Count"), "3");
    EXPECT_EQ(Part(view, "MultiLayerBadgeCanvas").GetSprite()->name, "MultiLayer_CountBadge_Blue");
    EXPECT_EQ(Part(view, "MultiLayerShell").GetSprite()->name, "Tunnel_Blue_O1");
    EXPECT_EQ(Part(view, "Body").GetSprite()->name, "Block_Yellow_O1");

    Pour(view, 200);
    Step(3);
    // The second layer fills up three frames into the first peel. Both advances must count, taking
    // the badge from 3 to 1, and the view must settle on the last colour without a shell.
    Pour(view, 200);
    RunFor(0.5);
    EXPECT_EQ(TextOf(view, "MultiLayerBadgeCanvas/Count"), "1");
    EXPECT_EQ(Part(view, "MultiLayerBadgeCanvas").GetSprite()->name, "MultiLayer_CountBadge_Red");
    EXPECT_FALSE(Shows(view, "MultiLayerShell"));
    EXPECT_EQ(Part(view, "Body").GetSprite()->name, "Block_Red_O1");
}

TEST_F(ContainerViewTest, RopesCutTogetherSoundOnceAndLeaveNothingBehind)
{
    ContainerView& view = Show("O2", {.Ropes = {{ContainerMoveAxis::Horizontal, ColorType::Blue},
                                                {ContainerMoveAxis::Vertical, ColorType::Yellow}}});
    EXPECT_TRUE(Shows(view, "Ropes/Knot_0_1"));

    view.Model().Gimmicks().CutRope(1);
    EXPECT_TRUE(view.HasVisibleRopes());
    view.Model().Gimmicks().CutRope(0);
    // Turns false as soon as the last rope is cut, although its pieces go on fading for a while,
    // as the alpha check below shows.
    EXPECT_FALSE(view.HasVisibleRopes());
    EXPECT_EQ(_sounds["RopeCut"], 1);

    RunFor(0.65);
    EXPECT_NEAR(Part(view, "Ropes/Rope_0_Blue/HalfStart/Seg0").Alpha(), 0.5f, 0.06f);
    RunFor(0.3);
    EXPECT_EQ(view.Object().Find("Ropes")->ChildCount(), 0);
}

TEST_F(ContainerViewTest, FocusLiftsOnlyWhatIsStillOnTheContainer)
{
    ContainerView& view = Show("O2", {.KeyGrade = LockGrade::Gold, .TimeBonusSeconds = 10}, {4, 4});
    const Ref<SceneObject> key = view.DetachKeyForTransfer(_effects);
    EXPECT_EQ(key->Position(), (Vec2{4.5f, 4.5f}));
    // A key can be handed over once; a second request yields nothing.
    EXPECT_FALSE(view.DetachKeyForTransfer(_effects));

    view.SetTargetFocused(true);
    EXPECT_TRUE(Shows(view, "Stroke"));
    EXPECT_EQ(Part(view, "TimeClock/Clock").SortingLayer(), "OverBox");
    // The detached key has left the container, so focus must not raise it with the parts that
    // stayed.
    EXPECT_EQ(key->Get<WorldSprite>()->SortingLayer(), "Box");
    view.SetTargetFocused(false);
    EXPECT_FALSE(Shows(view, "Stroke"));
    EXPECT_EQ(Part(view, "Body").SortingLayer(), "Box");
}

TEST_F(ContainerViewTest, FocusLiftsTheRopesKnotsAndScissorsWithTheBlock)
{
    ContainerView& view = Show("O2", {.Ropes = {{ContainerMoveAxis::Horizontal, ColorType::Blue},
                                                {ContainerMoveAxis::Vertical, ColorType::Yellow}},
                                      .ScissorsColor = ColorType::Green});
    // Collects the distinct layers in use, so a single part left behind shows up as a second
    // entry. The stroke is left out of the comparison.
    const auto layers = [&view] {
        std::set<std::string, std::less<>> seen;
        for (const Ref<WorldSprite>& sprite : view.Object().GetAllInChildren<WorldSprite>())
        {
            if (sprite->Object().Name() != "Stroke")
                seen.emplace(sprite->SortingLayer());
        }
        return seen;
    };

    view.SetTargetFocused(true);
    EXPECT_EQ(layers(), (std::set<std::string, std::less<>>{"OverBox"}));
    view.SetTargetFocused(false);
    EXPECT_EQ(layers(), (std::set<std::string, std::less<>>{"Box"}));
}

TEST_F(ContainerViewTest, ScissorsSnipOnTheirWayAndArriveOpen)
{
    const Ref<SceneObject> scissors =
        Show("O1", {.ScissorsColor = ColorType::Blue}).DetachScissorsForTransfer(_effects);
    ScissorsRig& rig = *scissors->Get<ScissorsRig>();
    rig.PlayFlight(1.0f, 2);
    int snips = 0;
    // One snip is a dip of the angle below -10 and back above it. The loop ends when a crossing
    // fails to come within the time limit, which is how the end of the flight is noticed.
    while (RunUntil([&] { return rig.Angle() < -10.0f; }, 1.0) && RunUntil([&] { return rig.Angle() > -10.0f; }, 1.0))
        ++snips;
    EXPECT_EQ(snips, 2);
    EXPECT_FLOAT_EQ(rig.Angle(), ScissorsRig::OpenAngle);
}

TEST_F(ContainerViewTest, AGroupTakesItsMembersPhysicsAndBreaksOnlyTheTriggersSeams)
{
    const std::vector<Ref<ContainerView>> members{Show("V2", {}, {1, 1}), Show("V2", {}, {2, 1}),
                                                  Show("O1", {}, {3, 1})};
    ContainerList models;
    for (const Ref<ContainerView>& member : members)
    {
        // Given to the members first, so that there is something for the group to take away.
        member->Object().Add<BoxCollider>(Vec2{1.0f, 1.0f});
        member->Object().Add<DragComponent>();
        models.push_back(member->Models().front());
    }
    auto& group = ContainerGroupView::Create(_root, std::make_shared<ContainerLinkGroup>("a", models), members);
    Step();
    // The members cover columns 1 to 3 and rows 1 to 2, so the group stands at the centre of that
    // area. Joining it must not move a member in the world.
    EXPECT_EQ(group.Object().Position(), (Vec2{2.0f, 1.5f}));
    EXPECT_EQ(members[2]->Object().Position(), (Vec2{3.0f, 1.0f}));
    // Three members and three seam markers, one for each cell edge where members meet: two between
    // the tall blocks and one between the second block and the single cell.
    EXPECT_EQ(group.Object().ChildCount(), 3 + 3);
    EXPECT_FALSE(group.Object().GetInChildren<BoxCollider>() || group.Object().GetInChildren<DragComponent>());

    group.PlayMarkerBreak(0);
    Step();
    EXPECT_EQ(group.Object().ChildCount(), 3);
    // The group itself plus two breaking pieces, for the two edges that member 0 shares. The third
    // marker leaves the group as well, but without a piece of its own.
    EXPECT_EQ(_root.ChildCount(), 1 + 2);
    EXPECT_EQ(_sounds["IceBreak00"], 1);
}

TEST_F(ContainerViewTest, APortalEndShowsBlockedWhileAContainerStandsInItsPartner)
{
    const LevelData level = LevelBuilder(6, 8)
                                .SolidArt({2, 5}, 2, ColorType::Red)
                                .Block(ColorType::Red, "O2", {0, 0})
                                .Portal({PortalWall::Left, {0, 0}, 2}, {PortalWall::Bottom, {3, 0}, 2})
                                .Build();
    GameSession session(level, TestShapes(), StageFrameFactory::Create(level, 1), 1);
    ContainerView& view = ContainerView::Create(_root, session.Containers().front());
    auto& portals = _root.CreateChild("Portals").Add<PortalBoardView>();
    portals.Bind(session.Portals(), session.Board());
    Step();
    EXPECT_FALSE(portals.IsBlockedShown(0, 0));
    // The block stands at the left end, so it is the other end, on the bottom wall, that shows
    // blocked: nothing could come out on the far side.
    EXPECT_TRUE(portals.IsBlockedShown(0, 1));

    view.PickUp(session);
    EXPECT_FALSE(view.CanPlace(session, {-1, 0}));
    ASSERT_TRUE(view.TryCommit(session, {0, 1}));
    Step();
    EXPECT_EQ(view.Object().Position(), (Vec2{0.5f, 1.5f}));
    EXPECT_FALSE(portals.IsBlockedShown(0, 1));
    // The views and the portal board are bound to the local session, so they have to go before it
    // does at the end of the test.
    _root.DestroyNow();
}

TEST_F(ContainerViewTest, APortalTripOwnsThePositionAndGivesItBackEvenWhenKilled)
{
    ContainerView& view = Show("R1", {}, {0, 5});
    SceneObject& object = view.Object();
    Vec2 popPosition;
    int done = 0;
    const auto travel = [&] {
        return PortalTransitAnimator::Play(
            object, view, PortalWall::Bottom, PortalWall::Left, {4.0f, 0.5f}, {1.0f, 5.5f}, 3, 2,
            [&] { popPosition = object.Position(); }, [&] { ++done; });
    };
    travel();
    RunFor(0.4);
    // When it emerges, the block is still 1.5 cells left of its destination at x = 1, outside the
    // left wall, and slides in from there.
    EXPECT_EQ(popPosition, (Vec2{-0.5f, 5.5f}));
    EXPECT_EQ(done, 1);

    const Tween trip = travel();
    RunFor(0.14);
    EXPECT_LT(object.Position().y, 3.0f);
    // Killed midway, the trip must still finish its duties: report completion, end the transit
    // state, restore the scale and put the block at its destination. Otherwise it would stay stuck
    // between the two ends.
    trip.Kill();
    EXPECT_EQ(done, 2);
    EXPECT_FALSE(view.IsPortalTransit());
    EXPECT_EQ(object.LocalScale(), (Vec2{1.0f, 1.0f}));
    EXPECT_EQ(object.Position(), (Vec2{1.0f, 5.5f}));
}
} // namespace
} // namespace Pourwell::View
