/*
 * Binds gimmick views to their models, changes the models and checks that colliders, sounds and
 * visible parts follow. The barricades and the rocket advance when their system is told that a
 * container was filled, and their colliders are compared with the board's blocked cells along the
 * way, even in mid-animation. Views that have finished remove themselves, which the tests see when
 * a reference to them turns false or the root has no children left. Two further cases check route
 * and anchor geometry without a scene.
 */
#include "app/settings/setting.h"
#include "board_view/frames/frame_glass_view.h"
#include "board_view/gimmicks/barricade_view.h"
#include "board_view/gimmicks/garage_view.h"
#include "board_view/gimmicks/rocket_dock_view.h"
#include "board_view/gimmicks/rocket_route.h"
#include "engine/audio/audio.h"
#include "engine/physics/physics.h"
#include "simulation/board/board_grid.h"
#include "support/engine/engine_test.h"

namespace Pourwell::View
{
namespace
{
using Core::CellPos;
using Core::ColorType;

class GimmickViewsTest : public EngineTest
{
protected:
    GimmickViewsTest()
    {
        Setting::Initialized();
        Audio::Played().Add([this](const AudioPlay& play) { sounds.push_back(play.name); });
    }

    // The returned reference turns false once the view is destroyed, so tests can hold it past the
    // view's end.
    template <typename ViewType, typename Model>
    Ref<ViewType> Show(const std::shared_ptr<Model>& model)
    {
        auto& view = root.CreateChild("View").Add<ViewType>();
        view.Bind(model);
        return view;
    }

    /// A drag must be stopped exactly where the board would refuse the move.
    void ExpectCollidersOnBlockedCells() const
    {
        for (const CellPos cell : Core::CellRect{0, 0, 8, 8}.Cells())
            EXPECT_EQ(!Physics::OverlapPoint(cell.ToVec2()).empty(), board.IsBlocked(cell)) << cell.ToString();
    }

    SceneObject& root = SceneObject::Create("Root");
    Core::BoardGrid board{Core::BoardGeometry(Core::BoardSpec{8, 8})};
    std::vector<std::string> sounds;
};

TEST_F(GimmickViewsTest, BarricadesFollowFillsThatComeFasterThanTheySlide)
{
    const std::vector<Core::BarricadeSpec> specs = {{"left", 5, 1, Core::BarricadeDirection::Left, 3},
                                                    {"down", 7, 6, Core::BarricadeDirection::Down, 2},
                                                    {"stub", 0, 7, Core::BarricadeDirection::Up, 0}};
    Core::BarricadeSystem system(specs, board);
    std::vector<Ref<BarricadeView>> views;
    for (const auto& barricade : system.Barricades())
        views.push_back(Show<BarricadeView>(barricade));
    // Three frames are too short for a slide to finish, so the second fill arrives during the
    // first one's animation.
    for (int fill = 0; fill < 2; ++fill)
    {
        ExpectCollidersOnBlockedCells();
        system.NotifyContainerFilled();
        Step(3);
    }
    ExpectCollidersOnBlockedCells();
    // Both barricades shorten on both fills, yet there is one sound for each fill and not one for
    // each barricade.
    EXPECT_EQ(sounds.size(), 2u);

    RunFor(0.6);
    EXPECT_EQ(views[0]->Object().ChildCount(), 2);
    // The left barricade starts at x = 5 with length 3. Two fills leave length 1, so its tip is at
    // 5 - 1 = 4, while the one of length 2 is used up.
    EXPECT_EQ(views[0]->Object().Find("Tip")->Position(), (Vec2{4.0f, 1.0f}));
    EXPECT_FALSE(views[1]);
}

TEST_F(GimmickViewsTest, ARocketStepsDuringItsEntranceDocksAndLeavesNothingBehind)
{
    const std::vector<Core::RocketDockSpec> specs = {{"rocket", {{1, 1}, {2, 1}, {2, 2}, {2, 3}, {3, 3}}}};
    Core::RocketDockSystem system(specs, board);
    const Ref<RocketDockView> view = Show<RocketDockView>(system.Rockets().front());
    view->PlayEntrance(0.175f);
    for (int fill = 0; fill < 2; ++fill)
    {
        Step(3);
        system.NotifyContainerFilled();
        // No frame runs between the fill and this check, so the colliders have to move with the
        // model and not with the animation.
        ExpectCollidersOnBlockedCells();
    }
    RunFor(0.3);
    // Two fills move the rear from route index 0 to index 2, which is (2, 2). Its scale must still
    // reach 1 although the steps interrupted the entrance.
    EXPECT_EQ(view->Object().Find("Back")->Position(), (Vec2{2.0f, 2.0f}));
    EXPECT_NEAR(view->Object().Find("Back")->LocalScale().x, 1.0f, 1e-4f);
    EXPECT_FALSE(view->Object().Find("Route_1")->IsActiveSelf());

    system.NotifyContainerFilled();
    ExpectCollidersOnBlockedCells();
    RunFor(3.0);
    EXPECT_EQ(root.ChildCount(), 0);
    ASSERT_FALSE(sounds.empty());
    EXPECT_EQ(sounds.back(), "RocketDockLaunch");
}

TEST_F(GimmickViewsTest, ASignalGarageLightsTheMatchingLampAndStopsBlockingAsItOpens)
{
    const auto garage = std::make_shared<Core::GarageModel>("g", Core::CellRect{1, 1, 3, 2}.Cells(),
                                                            std::vector{ColorType::Red, ColorType::Blue});
    const Ref<GarageView> view = Show<GarageView>(garage);
    // Blue is second in the list, so slot 1 lights up although it is consumed first: lamps go by
    // colour, not by order of arrival.
    garage->Consume(ColorType::Blue);
    EXPECT_FALSE(view->IsSlotShownLit(0));
    EXPECT_TRUE(view->IsSlotShownLit(1));
    // This point lies in the garage's far corner cell, (3, 2), so the collider has to cover the
    // whole footprint.
    EXPECT_FALSE(Physics::OverlapPoint({3.4f, 2.4f}).empty());

    view->PlayOpen();
    // The way is free as soon as opening starts, while the view itself stays for another 0.8 to
    // 0.95 s.
    EXPECT_TRUE(Physics::OverlapPoint({3.4f, 2.4f}).empty());
    RunFor(0.8);
    EXPECT_TRUE(view);
    RunFor(0.15);
    EXPECT_FALSE(view);
}

TEST(RocketRouteTest, CornersAreTurnedToJoinTheirNeighbours)
{
    const std::vector<CellPos> loop = {{0, 1}, {1, 1}, {1, 0}, {2, 0}, {2, 1}, {3, 1}};
    std::vector<float> angles;
    for (int index = 1; index <= 4; ++index)
        angles.push_back(RocketRoute::TileAt(loop, index).angle);
    // At angle 0 the corner joins left and below, as (1, 1) does, and angles turn
    // counter-clockwise. (1, 0) joins above and right, half a turn on, hence 180.
    EXPECT_EQ(angles, (std::vector{0.0f, 180.0f, 270.0f, 90.0f}));

    const std::vector<Vec2> line = RocketRoute::CenterLine(loop, 0);
    for (std::size_t index = 1; index < line.size(); ++index)
        EXPECT_LE(Distance(line[index - 1], line[index]), 0.501f) << index;
}

TEST(FrameGlassViewTest, TheCountSitsDeepInsideAFrameWithANotch)
{
    Core::FrameMaskData mask{5, 5, std::vector(25, true)};
    EXPECT_EQ(FrameGlassView::CountAnchor(mask), (Vec2{2.0f, 2.0f}));
    // In rows of five these are (3, 3), (4, 3), (3, 4) and (4, 4), the block at the high end of
    // both axes. (2, 2) now touches the gap diagonally, whereas (2, 1) still has all eight
    // neighbours.
    for (const int cell : {18, 19, 23, 24})
        mask.Cells[cell] = false;
    EXPECT_EQ(FrameGlassView::CountAnchor(mask), (Vec2{2.0f, 1.0f}));
}
} // namespace
} // namespace Pourwell::View
