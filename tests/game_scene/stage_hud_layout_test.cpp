#include "board_view/board/board_view.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/render/world_sprite.h"
#include "events/ded_ozava/ded_ozava_runtime.h"
#include "game_scene/hud/stage_hud.h"
#include "game_scene/ui/hud/ui_game_hud.h"
#include "support/scenes/stage_test.h"

namespace Pourwell::Game
{
namespace
{
using namespace DedOzava;

/// The phones that the HUD is laid out for, from the widest to the tallest.
constexpr std::array<Vec2Int, 3> Screens{Vec2Int{480, 800}, Vec2Int{540, 960}, Vec2Int{720, 1280}};
/// Boards whose top meets the HUD: ten rows of five and of seven cells, and six and seven columns of twelve and more.
constexpr std::array<int, 4> TallBoards{2, 139, 11, 143};

/// A wall's tiles reach half a cell past the floor, and its drawing ends 46.5 of the cell's 128 pixels past it.
constexpr float WallTileClearCells = (64.0f - 46.5f) / 128.0f;

class StageHudLayoutTest : public StageTest
{
protected:
    static UI_GameHUD& Hud() { return *Stage().Get<StageHud>().Hud(); }

    static Rect ScreenRectOf(std::string_view name)
    {
        const Ref<SceneObject> found = Hud().Object().FindDescendant(name);
        EXPECT_TRUE(found && found->IsActiveInHierarchy()) << name;
        return found ? UiRect::Of(*found).ScreenRect() : Rect{};
    }

    /// What the board's wall covers on the screen, up to the outer edge of its drawing.
    static Rect FrameOnScreen()
    {
        std::optional<Rect> tiles;
        for (const Ref<WorldSprite>& sprite :
             Board().Floor->Object().FindDescendant("Walls")->GetAllInChildren<WorldSprite>())
            tiles = tiles ? tiles->Union(sprite->WorldBounds()) : sprite->WorldBounds();
        const Rect drawn = tiles.value_or(Rect{}).Expanded(-WallTileClearCells);
        const Camera& camera = *Camera::Main();
        const Vec2 low = camera.WorldToScreen(drawn.Min());
        const Vec2 high = camera.WorldToScreen(drawn.Max());
        return Rect::FromMinMax(Min(low, high), Max(low, high));
    }

    static std::string Where(Vec2Int screen, int level)
    {
        return Format("level {0} at {1}x{2}", level, screen.x, screen.y);
    }
};

TEST_F(StageHudLayoutTest, TheFishCounterStaysOffTheBoardsFrameAndTheHudsOtherPieces)
{
    const DedOzavaDevActions race = DedOzavaRuntime::CreateDevActions();
    race.Unlock();
    race.JumpToActive();
    ASSERT_TRUE(race.StartRound().Succeeded);
    for (const Vec2Int screen : Screens)
    {
        Screen::SetSize(screen.x, screen.y);
        for (const int level : TallBoards)
        {
            Play(level);
            const Rect pill = ScreenRectOf("DedOzavaFishCounter");
            EXPECT_FALSE(pill.Overlaps(FrameOnScreen())) << Where(screen, level);
            for (const char* piece : {"TopBar", "CurrencyInfo", "HomeButton", "RestartButton", "PauseButton"})
                EXPECT_FALSE(pill.Overlaps(ScreenRectOf(piece))) << piece << " on " << Where(screen, level);
        }
    }
}

TEST_F(StageHudLayoutTest, TheFreezeGaugeStandsInForTheLevelRowOffTheBoardsFrameAndTheTimersWell)
{
    for (const Vec2Int screen : Screens)
    {
        Screen::SetSize(screen.x, screen.y);
        for (const int level : TallBoards)
        {
            Play(level);
            Hud().SetFreezeProgress(0.5f, 5.0f);
            const Rect gauge = ScreenRectOf("FreezeGauge");
            EXPECT_FALSE(gauge.Overlaps(FrameOnScreen())) << Where(screen, level);
            EXPECT_FALSE(gauge.Overlaps(ScreenRectOf("TimerWell"))) << Where(screen, level);
            EXPECT_FALSE(Hud().Object().FindDescendant("LevelRow")->IsActiveInHierarchy());
            Hud().SetFreezeProgress(0.0f, 0.0f);
            EXPECT_TRUE(Hud().Object().FindDescendant("LevelRow")->IsActiveInHierarchy());
        }
    }
}
} // namespace
} // namespace Pourwell::Game
