#pragma once

#include "game_scene/root/board_scope.h"
#include "game_scene/root/stage_scope.h"
#include "support/puzzle/level_builder.h"
#include "support/services/services_test.h"

namespace Pourwell::Game
{
/// The real game scene without the boot, for an online player who has seen every tutorial. Points are board cells.
class StageTest : public ServicesTest
{
protected:
    StageTest();

    /// Loads the game scene with this as its level, and waits until the board takes input.
    void Play(const Core::LevelData& level);
    void Play(const Core::LevelBuilder& builder) { Play(builder.Build()); }
    /// The same with a shipped level.
    void Play(int levelIndex);
    void WaitForInput();

    static StageScope& Stage();
    static BoardScope& Board() { return *Stage().Board; }
    static Core::GameSession& Session() { return Board().Session; }
    /// The container that is committed on the cell.
    static std::shared_ptr<Core::ContainerModel> ContainerAt(Core::CellPos cell);
    /// Where its origin cell is drawn.
    static Vec2 ShownOrigin(const Core::ContainerModel& container);

    /// Real pointer events, each followed by a frame.
    void Press(Vec2 point);
    void Release();
    /// Moves the finger evenly, in one frame at least.
    void MoveTo(Vec2 point, double seconds = 0.0);
    /// Moves it, and rests there until the container has caught up.
    void Lead(Vec2 point);
    void Drag(Vec2 from, Vec2 to);
    /// A press on the first point, moves through the rest and a lift on the last, all of them within one frame.
    void DragWithinOneFrame(const std::vector<Vec2>& path);

    /// Frames of _frameSeconds, one at least.
    void RunFrames(double seconds);

    double _frameSeconds = FrameSeconds;
    /// Runs after each frame of these functions.
    std::function<void()> _afterFrame;
};
} // namespace Pourwell::Game
