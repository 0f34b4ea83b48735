/*
 * Drives the real game scene from a test: a level is put among the resources, requested by its
 * index and loaded with the scene, and pointer events are posted to the input queue for the next
 * frame to take. The gestures run their frames through RunFrames, so _afterFrame sees each of
 * them. Play comes first, because board points go through the main camera and the accessors
 * dereference the stage.
 */
#include "support/scenes/stage_test.h"

#include "app/boot/registration.h"
#include "app/player/player_data.h"
#include "board_view/containers/container_pivot.h"
#include "board_view/containers/container_view.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/scenes.h"
#include "engine/system/resources.h"
#include "game_scene/input/game_input_controller.h"
#include "game_scene/root/pourwell_composition_root.h"
#include "levels/model/level_json.h"
#include "server/session/online_play_runtime.h"
#include "ui/scenes/scene_loader.h"

namespace Pourwell::Game
{
namespace
{
constexpr double LeadSeconds = 0.2;
constexpr double CatchUpSeconds = 0.25;

Vec2 ScreenPointOf(Vec2 point)
{
    return Camera::Main()->WorldToScreen(point);
}
} // namespace

StageTest::StageTest()
{
    Screen::SetSize(540, 960);
    RegisterAllFeatures();
    RegisterAllScreens();
    RegisterAllScenes();
    Server::OnlinePlayRuntime::Gate().ReportServerTimeSynchronized();
    // MaxInt has each bit below the sign bit set, so whichever tutorial's bit is tested reads as
    // done.
    PlayerData::SetDiruItemTutorialCompletedMask(MaxInt);
    PlayerData::SetDiruItemTutorialGrantedMask(MaxInt);
    PlayerData::SetDiruGimmickTutorialCompletedMask(MaxInt);
}

void StageTest::Play(const Core::LevelData& level)
{
    level.Validate(Core::TestShapes());
    // The name comes from the index, as in "LevelData/7" for level 7, so the overload below can
    // request the level by its index alone.
    Resources::Override(Format("LevelData/{0}", level.Index), Core::LevelJson::Write(level).Dump());
    Play(level.Index);
}

void StageTest::Play(int levelIndex)
{
    StageLevel::Request(levelIndex);
    Scenes::Load(EnumName(SceneName::GameScene));
    Step(2);
    WaitForInput();
}

void StageTest::WaitForInput()
{
    // Throws instead of recording a failure, so that a test stops here and sends no gestures to a
    // board that ignores them.
    if (!RunUntil([] { return Stage().Input->IsEnabled(); }))
        throw InvalidOperationError("The board takes no input.");
}

StageScope& StageTest::Stage()
{
    return *PourwellCompositionRoot::Stage();
}

std::shared_ptr<Core::ContainerModel> StageTest::ContainerAt(Core::CellPos cell)
{
    return Session().ResolveContainer(Session().Board().OwnerAt(cell));
}

Vec2 StageTest::ShownOrigin(const Core::ContainerModel& container)
{
    // The object stands at the center of its shape, so the offset is taken off to get back to the
    // origin cell.
    return Board().ViewOf(container.Id())->Object().Position() - View::ContainerPivot::CenterOffset(container.Shape());
}

void StageTest::RunFrames(double seconds)
{
    // Rounds to the nearest frame but never below one: at 0.05 seconds a frame, 0.2 seconds is 4
    // frames and 0.0 is 1. The gestures pass 0.0 to get exactly one frame.
    for (int frames = std::max(1, RoundToInt(seconds / _frameSeconds)); frames > 0; --frames)
    {
        FrameLoop::Step(_frameSeconds);
        if (_afterFrame)
            _afterFrame();
    }
}

void StageTest::Press(Vec2 point)
{
    InputQueue::Post(PointerMoved{ScreenPointOf(point)});
    InputQueue::Post(PointerPressed{ScreenPointOf(point)});
    RunFrames(0.0);
}

void StageTest::Release()
{
    InputQueue::Post(PointerReleased{Pointer::Position()});
    RunFrames(0.0);
}

void StageTest::MoveTo(Vec2 point, double seconds)
{
    const Vec2 from = Pointer::Position();
    const int frames = std::max(1, RoundToInt(seconds / _frameSeconds));
    for (int frame = 1; frame <= frames; ++frame)
    {
        // The share starts above zero and ends at 1: over 4 frames it is 0.25, 0.5, 0.75 and 1, so
        // the last move lands on the point itself.
        const float share = static_cast<float>(frame) / static_cast<float>(frames);
        InputQueue::Post(PointerMoved{Lerp(from, ScreenPointOf(point), share)});
        RunFrames(0.0);
    }
}

void StageTest::Lead(Vec2 point)
{
    MoveTo(point, LeadSeconds);
    RunFrames(CatchUpSeconds);
}

void StageTest::Drag(Vec2 from, Vec2 to)
{
    Press(from);
    Lead(to);
    Release();
}

void StageTest::DragWithinOneFrame(const std::vector<Vec2>& path)
{
    // The path needs at least one point, as its front and back are read unchecked.
    InputQueue::Post(PointerMoved{ScreenPointOf(path.front())});
    InputQueue::Post(PointerPressed{ScreenPointOf(path.front())});
    for (const Vec2 point : path)
        InputQueue::Post(PointerMoved{ScreenPointOf(point)});
    InputQueue::Post(PointerReleased{ScreenPointOf(path.back())});
    RunFrames(0.0);
    // Goes on until the queue is empty, so the lift has been taken by the time this returns.
    while (!InputQueue::IsEmpty())
        RunFrames(0.0);
}
} // namespace Pourwell::Game
