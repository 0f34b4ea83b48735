/*
 * Builds the views of a board, its frames, pipes, pellets, containers and walls, and checks their
 * geometry and how they follow the simulation. The fixture compiles one small level and runs a
 * real session on it. Frame views measure the contacts of a block, the session takes these in and
 * draws grains during its update, and the views then show the outcome.
 */
#include "app/settings/setting.h"
#include "board_view/board/board_view.h"
#include "board_view/board/stage_content_bounds.h"
#include "board_view/containers/container_view.h"
#include "board_view/diru/pellet_view.h"
#include "board_view/diru/pipe_view.h"
#include "board_view/frames/frame_view.h"
#include "board_view/frames/frame_wall_view.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/system/failed_lookups.h"
#include "simulation/frames/frame_model.h"
#include "simulation/frames/frame_set.h"
#include "simulation/session/game_session.h"
#include "support/puzzle/level_builder.h"
#include "support/services/services_test.h"

namespace Pourwell::View
{
namespace
{
using namespace Core;

/// A frame over cells (2, 0) to (3, 1) with a pipe below it, and a block that touches its left side.
LevelData PipedLevel()
{
    return LevelBuilder(6, 8)
        .SolidArt({2, 0}, 2, ColorType::Red)
        .Pipe({"pipe", "art0", FrameFacing::Down, 2, 3, {ColorType::Red}})
        .Block(ColorType::Red, "O1", {1, 0})
        .Block(ColorType::Red, "O3", {0, 4})
        .Build();
}

class BoardViewsTest : public ServicesTest
{
protected:
    BoardViewsTest() { Setting::Initialized(); }

    void TearDown() override
    {
        // A path or asset that was not found is recorded rather than thrown, so each test ends by
        // checking that nothing was.
        EXPECT_EQ(FailedLookups::All(), std::vector<std::string>());
        ServicesTest::TearDown();
    }

    template <typename T>
    T& Make()
    {
        return SceneObject::Create("View").Add<T>();
    }

    // The view is bound to the frame model and the first boundary map of the session, so it shows
    // what the session changes.
    FrameView& ShowFrame()
    {
        FrameView& view = Make<FrameView>();
        view.Bind("art0", _session->Frames().Get("art0"), 6, 8, &_session->FrameBoundariesSet()->Maps()[0]);
        return view;
    }

    static void ExpectCollider(const Component& view, std::string_view path, Vec2 center, Vec2 size)
    {
        const Rect bounds = view.Object().Find<BoxCollider>(path)->CoreBounds();
        // The errors in centre and size are added up, so neither can be off by more than the
        // tolerance.
        EXPECT_LT(Distance(bounds.Center(), center) + Distance(bounds.Size(), size), 1e-4f) << path;
    }

    LevelData _level = PipedLevel();
    // Members are initialised in the order they are declared, and the session is made from the
    // level, so _level has to stay above it.
    std::unique_ptr<GameSession> _session =
        std::make_unique<GameSession>(_level, TestShapes(), StageFrameFactory::Create(_level, 1), 1);
};

TEST_F(BoardViewsTest, ARectangleHasFloorAroundItsFramesAndFourWalls)
{
    BoardView& board = Make<BoardView>();
    board.Build({.width = 4, .height = 4, .topExtension = 2.4f, .extendWallsToTop = true}, StageDifficulty::Normal);
    // The walls reach 4 + 2.4 = 6.4 cells up, which is tiled as 6 and logged. The top right tile
    // is therefore 3_5.
    EXPECT_TRUE(board.Object().TryFind("Walls/InnerWall_3_5/InnerWall_InCorner_00"));
    EXPECT_TRUE(Logged("벽 타일 높이를 6셀로"));

    board.Build({.width = 6, .height = 8, .frameBoundarySet = &*_session->FrameBoundariesSet()},
                StageDifficulty::Normal);
    // Build is called a second time on the same view, and parts left over from the first would
    // raise this count.
    EXPECT_EQ(board.Object().ChildCount(), 3);
    EXPECT_TRUE(board.Object().TryFind("Cells/Cell_1_0"));
    // Cell 2,0 lies under the frame and gets no floor.
    EXPECT_FALSE(board.Object().TryFind("Cells/Cell_2_0"));
    // Cells are centred on whole numbers, so eight rows end at 7.5. The wall is 0.1 thick and
    // centred at 7.57, which leaves a gap of 0.02, and it reaches 0.1 past the board at both ends.
    ExpectCollider(board, "EdgeColliders/Wall_Top", {2.5f, 7.57f}, {6.2f, 0.1f});
    ExpectCollider(board, "EdgeColliders/Wall_Left", {-0.57f, 3.5f}, {0.1f, 8.2f});
}

TEST_F(BoardViewsTest, AShapedBoardIsWalledInTheSkinOfItsDifficulty)
{
    const BoardGeometry geometry(LevelBuilder(6, 8).Hole({2, 4, 1, 1}).Build().Board);
    BoardView& board = Make<BoardView>();
    // The boundary set comes from the level of the session, not from this geometry, and Build
    // refuses the pair.
    EXPECT_THROW(board.Build(geometry, &*_session->FrameBoundariesSet(), StageDifficulty::Normal), ArgumentError);

    for (const auto& [difficulty, name] : {std::pair{StageDifficulty::Normal, "Wall_InCorner_01"},
                                           {StageDifficulty::Hard, "Wall_H_InCorner_01"},
                                           {StageDifficulty::VeryHard, "Wall_VH_InCorner_01"}})
    {
        board.Build(geometry, nullptr, difficulty);
        // The object keeps the same name at every difficulty, so only its sprite tells the skins
        // apart.
        EXPECT_EQ(board.Object().Find<WorldSprite>("Walls/Wall_2_4/Wall_InCorner_01")->GetSprite()->name, name);
    }
    // This is the upper side of cell 2,3, below the hole, one cell long. Inner boundaries are 0.02
    // shorter at each end, which gives 0.96 here and 7.96 for the eight cells on the left.
    ExpectCollider(board, "BoundaryColliders/Boundary_Up_2_3_1", {2.0f, 3.57f}, {0.96f, 0.1f});
    ExpectCollider(board, "BoundaryColliders/Boundary_Left_0_0_8", {-0.57f, 3.5f}, {0.1f, 7.96f});
}

TEST_F(BoardViewsTest, ThePreviewAnimatesOnlyTheCellsThatChange)
{
    BoardView& board = Make<BoardView>();
    board.Build(_session->Geometry(), &*_session->FrameBoundariesSet(), StageDifficulty::Normal);
    const auto part = [&](std::string path) { return board.Object().Find<WorldSprite>("Cells/Cell_" + path); };
    const Color red{1, 0, 0};
    const Color blue{0, 0, 1};

    // Cell 2,0 belongs to the frame and has no floor, so the preview has to pass over it.
    board.SetPreview(std::vector<Vec2Int>{{0, 0}, {1, 0}, {2, 0}}, red);
    RunFor(0.3);
    board.SetPreview(std::vector<Vec2Int>{{1, 0}, {1, 1}}, blue);
    RunFor(0.3);
    EXPECT_FALSE(part("0_0/Preview_Fill")->IsActiveAndEnabled());
    EXPECT_FALSE(part("0_0/Floor_Sit")->IsEnabled());
    // Cell 1,0 is in both previews, so it is not animated again and stays red, while the new cell
    // 1,1 turns blue.
    EXPECT_EQ(part("1_0/Preview_Fill")->GetColor(), red);
    EXPECT_EQ(part("1_1/Preview_Fill")->GetColor(), blue);
    EXPECT_EQ(part("1_1/Floor_Sit")->Object().LocalScale().x, 0.75f);

    board.ClearPreview();
    Step(3);
    // Cell 1,1 is taken up again only three steps after the clearing. The fade begun there must
    // not hide it later, although it still has to hide 1,0.
    board.SetPreview(std::vector<Vec2Int>{{1, 1}}, red);
    RunFor(0.3);
    EXPECT_TRUE(part("1_1/Preview_Fill")->IsActiveAndEnabled());
    EXPECT_FALSE(part("1_0/Preview_Fill")->IsActiveAndEnabled());
}

TEST_F(BoardViewsTest, APlacedFrameKnowsItsGrainsAndWhoTouchesIt)
{
    const FrameView& frame = ShowFrame();
    // A cell has 16 grains, each 0.0625 wide, and the frame starts at 1.5. The centre of grain 0
    // is 1.5 + 0.03125, and row 16 is the first of the second cell.
    EXPECT_EQ(frame.GrainToWorld({0, 16}), (Vec2{1.53125f, 0.53125f}));
    // Positions beyond the frame are held to its first and last column, 0 and 31.
    EXPECT_EQ(frame.GridXFromWorldX(-9.0f), 0);
    EXPECT_EQ(frame.GridXFromWorldX(9.0f), 31);
    ExpectCollider(frame, "BoundaryColliders/Left_0_1", {1.57f, 1.0f}, {0.1f, 0.96f});

    std::vector<FrameContact> contacts;
    frame.GetContacts(*_session->Containers()[0], {1.0f, 0.0f}, contacts);
    ASSERT_EQ(contacts.size(), 1u);
    EXPECT_EQ(contacts[0].Facing, FrameFacing::Left);
    EXPECT_EQ(contacts[0].ArtId, "art0");
    // The vector still holds the earlier contact, so finding it empty also shows that the call
    // clears it. A gap of 0.1 is too wide to count as touching.
    frame.GetContacts(*_session->Containers()[0], {0.9f, 0.0f}, contacts);
    EXPECT_TRUE(contacts.empty());
}

TEST_F(BoardViewsTest, AFrameWithoutAMaskStandsOnTheBoardAndIsTouchedFromBelow)
{
    const PixelArtData picture{40, 10, std::vector(400, ColorType::Red)};
    FrameView& frame = Make<FrameView>();
    frame.Bind("", std::make_shared<FrameModel>(picture, 1), 10, 8, nullptr);
    EXPECT_FLOAT_EQ(frame.GrainWorldSize(), 0.06015625f);
    EXPECT_FLOAT_EQ(frame.BottomY(), 7.75f);

    const ContainerModel block(1, ColorType::Red, *TestShapes().Get("O2"), 16);
    std::vector<FrameContact> contacts;
    frame.GetContacts(block, {0.5f, 6.5f}, contacts);
    // The block has 16 grains to a cell, and each cell along its upper side gives its own contact,
    // with the ranges 0 to 15 and 16 to 31.
    EXPECT_EQ(contacts, (std::vector<FrameContact>{{"", FrameFacing::Down, 0, 46, 0, 3, 0, 15},
                                                   {"", FrameFacing::Down, 0, 46, 0, 3, 16, 31}}));
    // Being 0.03 lower is enough to lose touch.
    frame.GetContacts(block, {0.5f, 6.47f}, contacts);
    EXPECT_TRUE(contacts.empty());
}

TEST_F(BoardViewsTest, APipeHangsFromItsMouthAndReachesPastTheCamera)
{
    PipeView& pipe = Make<PipeView>();
    const std::shared_ptr<PipeModel> model = _session->Pipes().Pipes()[0];
    pipe.Bind(model, *PipeView::FindTargetFrame(_level, "art0"));
    EXPECT_LT(Distance(pipe.WorldBounds().Center(), {2.0f, -1.71f}), 1e-4f);
    // The pipe is one cell wide and three long, so at 16 grains to a cell its last grain is 15,47.
    EXPECT_TRUE(pipe.WorldBounds().Contains(pipe.GrainToWorld({15, 47})));
    EXPECT_EQ(StageContentBounds::Calculate(_level), Rect::FromCenter({2.5f, 3.5f}, {6.0f, 11.0f}));

    Camera& camera = Make<Camera>();
    // The order matters: once extended for the larger view, the tube keeps its 11 parts for the
    // smaller one.
    for (const float halfHeight : {10.0f, 2.0f})
    {
        camera.SetHalfHeight(halfHeight);
        pipe.ExtendToCoverCamera(camera);
        EXPECT_EQ(pipe.Object().Find("TubeGloss")->ChildCount(), 11);
    }

    const Ref<WorldSprite> plug = pipe.Object().Find<WorldSprite>("MouthPlugL");
    // The grid is emptied before each round, so a single grain decides: at row 3 it brings the
    // plug in, at row 5 it is too far from the mouth.
    for (const auto& [row, plugged] : {std::pair{3, true}, {5, false}})
    {
        model->Grid().Clear();
        model->Grid().TrySpawn(8, row, ColorType::Blue, 0);
        Step();
        EXPECT_EQ(plug->IsEnabled(), plugged);
    }
}

TEST_F(BoardViewsTest, PelletsAreDrawnFromTheirSourceWhileTheSessionLives)
{
    FrameView& frame = ShowFrame();
    FrameViewRegistry registry;
    registry.Add("art0", frame);
    EXPECT_THROW(registry.Add("art0", frame), InvalidOperationError);
    EXPECT_THROW(registry.AddPipe(" ", frame), ArgumentError);
    EXPECT_THROW(registry.Resolve(Pellet{}), InvalidOperationError);
    // A pellet that names a pipe is looked up by that pipe and does not fall back on the art,
    // which is known here.
    EXPECT_THROW(registry.Resolve({.SourceArtId = "art0", .SourcePipeId = "other"}), InvalidOperationError);

    PelletView& pellets = Make<PelletView>();
    pellets.Bind(*_session, registry, [](int) { return Ref<ContainerView>(); });
    pellets.Prewarm(1200);
    const Mesh& mesh = pellets.Object().Get<WorldMesh>()->GetMesh();
    // The address of the vertices is kept, because growing past the prepared room would move them.
    const Vertex* room = mesh.vertices.data();
    const ContainerModel& block = *_session->Containers()[0];
    std::vector<FrameContact> contacts;
    frame.GetContacts(block, {1.0f, 0.0f}, contacts);
    // The session needs this order to draw: it is started, the block is touched, its contacts are
    // handed over, and only then does time pass.
    _session->StartGame();
    _session->TouchContainer(block.Id());
    _session->SetContainerContacts(block.Id(), contacts);
    _session->Update(0.1f);
    Step();
    const int drawn = pellets.RenderedQuadCount();
    EXPECT_GT(drawn, 0);
    // The grains were drawn in the room made for them, which more room leaves as drawn.
    EXPECT_EQ(mesh.vertices.data(), room);
    pellets.Prewarm(5000);
    EXPECT_EQ(pellets.RenderedQuadCount(), drawn);

    // The view is still bound when the session goes, so it has to notice this by itself and draw
    // nothing.
    _session.reset();
    Step();
    EXPECT_EQ(pellets.RenderedQuadCount(), 0);
}

TEST_F(BoardViewsTest, AContainerHandsTheSessionItsContactsInEveryStepAndMeasuresThemAgainWhenItMoves)
{
    std::vector<Ref<FrameView>> frames{ShowFrame()};
    SceneObject& board = SceneObject::Create("Board");
    ContainerView& view = ContainerView::Create(board, _session->Containers()[0]);
    view.Object().SetPosition({1.0f, 0.0f});
    _session->StartGame();
    _session->TouchContainer(view.ContainerId());
    const IFrame& frame = *_session->Frames().Get("art0");
    // Hands over the contacts, lets one step of 1/60 second pass and tells whether the frame has
    // lost grains in it.
    const auto drawsInAStep = [&] {
        view.UpdateContacts(*_session, frames);
        const int before = frame.Count();
        _session->Update(1.0f / 60.0f);
        return frame.Count() < before;
    };

    EXPECT_TRUE(drawsInAStep());
    // The parent is moved and not the container, so the view must measure by its place in the
    // world. A shift of 0.2 breaks the contact.
    board.SetLocalPosition({-0.2f, 0.0f});
    EXPECT_FALSE(drawsInAStep());
    board.SetLocalPosition({});
    EXPECT_TRUE(drawsInAStep());
    // The session forgets the contact while nothing has moved, so the view must hand it over again
    // even though its measurement is unchanged.
    _session->ClearContainerContact(view.ContainerId());
    EXPECT_TRUE(drawsInAStep());
    // The list still holds a reference to the destroyed view, which has to be passed over. The
    // frame model belongs to the session and can still be counted.
    frames.front()->Object().DestroyNow();
    EXPECT_FALSE(drawsInAStep());
}

TEST_F(BoardViewsTest, AWallCountsItsHammersDownAndFadesAway)
{
    WallModel wall("wall", {{0, 1}, {1, 1}}, 2);
    FrameWallView& view = Make<FrameWallView>();
    view.Bind(wall, ShowFrame());
    const Ref<WorldText> count = view.Object().Find<WorldText>("WallCount");
    // The wall covers cells 0,1 and 1,1 of a frame that starts at 2,0, so its middle on the board
    // is 2.5,1.
    EXPECT_EQ(view.Center(), (Vec2{2.5f, 1.0f}));

    // Each hammer is reserved before it is applied, and the wall takes two.
    wall.TryReserve();
    wall.ApplyHammer();
    EXPECT_EQ(count->Text(), "1");

    wall.TryReserve();
    wall.ApplyHammer();
    // The count goes at once with the last hammer, while the wall itself is still visible and
    // fades out over the next moments.
    Step(5);
    EXPECT_FALSE(count->IsActiveAndEnabled());
    EXPECT_TRUE(view.Renderers()[0]->IsActiveAndEnabled());
    RunFor(0.3);
    EXPECT_FALSE(view.Renderers()[0]->IsActiveAndEnabled());
}
} // namespace
} // namespace Pourwell::View
