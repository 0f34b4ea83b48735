/*
 * Fits the stage's camera to the current board, then arranges the background, the pipes and the
 * pellets' vacuum point around the result. A fit starts from the pixels that the HUD and the
 * banner occupy, turns them into shares of the screen height, and solves for a centre and a
 * half-height. The inputs of the last fit are kept, and each frame compares them with the present
 * ones to decide whether to fit again.
 */
#include "game_scene/root/board_camera.h"

#include "board_view/board/board_view.h"
#include "board_view/board/stage_content_bounds.h"
#include "board_view/diru/pellet_view.h"
#include "board_view/diru/pipe_view.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "game_scene/root/board_scope.h"
#include "game_scene/root/capture_mode.h"
#include "store/offers/christmas.h"
#include "ui/banner_ad_space.h"

namespace Pourwell::Game
{
namespace
{
constexpr Vec2 ContentMargin{0.5f, 0.2f};
constexpr float ReserveChangeEpsilonPixels = 1.0f;
constexpr float FallbackTopBarScreenHeightRatio = 0.11f;
constexpr float MinAspect = 0.0001f;
/// Above the centre, as a share of the camera's half-height.
constexpr float BoardTopShare = 0.45f;

// The larger of the two edge changes counts, not their sum: 0.6 pixels at both edges is no change,
// 1 pixel at one edge is.
bool Differ(ReservedPixels left, ReservedPixels right)
{
    return std::max(std::abs(left.top - right.top), std::abs(left.bottom - right.bottom)) >= ReserveChangeEpsilonPixels;
}

std::span<const BackdropDecor> SeasonalDecor()
{
    using Store::ChristmasRuntime;
    if (ChristmasRuntime::Config() && ChristmasRuntime::IsActive())
        return ChristmasRuntime::Config()->ingameDecor;
    return {};
}
} // namespace

CameraFit CameraFit::Solve(const Rect& content, Vec2 screenSize, ReservedPixels reserved)
{
    const float height = std::max(screenSize.y, 1.0f);
    const float aspect = std::max(screenSize.x / height, MinAspect);
    float top = std::max(0.0f, reserved.top / height);
    float bottom = std::max(0.0f, reserved.bottom / height);
    // Limits both shares together and keeps their proportion. With 300 pixels reserved at each
    // edge of a 1000 pixel screen the sum is 0.6, so each share shrinks from 0.3 to 0.2245.
    if (const float sum = top + bottom; sum > MaxReservedScreenRatio)
    {
        top *= MaxReservedScreenRatio / sum;
        bottom *= MaxReservedScreenRatio / sum;
    }
    const Vec2 half = content.Size() * 0.5f + ContentMargin;
    const float halfHeight = BannerAdSpace::SolveOrthographicSize(half.y, half.x / aspect, top + bottom);
    // The larger reserve pushes the content away from it. With a half-height of 10, a top share of
    // 0.1 and a bottom share of 0.2, the camera sits 1 unit below the content's centre, so the
    // content appears 1 unit higher.
    return {content.Center() - Vec2{0.0f, halfHeight * (bottom - top)}, halfHeight};
}

ReservedPixels BoardCamera::GetReservedPixels() const
{
    const float height = std::max(Screen::Size().y, 1.0f);
    const float banner = BannerAdSpace::ScreenHeightRatio() * height;
    if (!MeasureHud || CaptureMode::Current().uiHidden)
        return {.bottom = banner};
    if (const std::optional<ReservedPixels> measured = MeasureHud())
        return *measured;
    // Used while the HUD cannot measure. On a screen 2000 pixels high whose safe area ends at
    // 1900, the top reserve is 100 + 220 = 320.
    const float aboveSafeArea = Clamp(height - Screen::SafeArea().YMax(), 0.0f, height);
    return {.top = aboveSafeArea + FallbackTopBarScreenHeightRatio * height,
            .bottom = banner + ItemBarScreenHeightRatio * height};
}

void BoardCamera::FitCamera()
{
    if (!_stage.MainCamera || !_stage.Board)
        return;
    Camera& camera = *_stage.MainCamera;
    const BoardScope& board = *_stage.Board;
    _appliedReserve = GetReservedPixels();
    _appliedScreenSize = Screen::Size();
    _fit = CameraFit::Solve(View::StageContentBounds::Calculate(*board.Level, board.Session.Geometry()),
                            _appliedScreenSize, _appliedReserve);
    // The camera takes the new fit before the background reads its aspect and the pipes extend to
    // cover it.
    camera.SetHalfHeight(_fit.halfHeight);
    camera.Object().SetPosition(_fit.center);

    board.Pellets->SetVacuumWorldPosition(_fit.center);
    board.Floor->BuildBackground(_fit.center, _fit.halfHeight, std::max(camera.Aspect(), MinAspect), {},
                                 SeasonalDecor());
    for (const Ref<View::PipeView>& pipe : board.Pipes)
        pipe->ExtendToCoverCamera(camera);
}

Vec2 BoardCamera::BoardTopWorld() const
{
    return _fit.center + Vec2{0.0f, BoardTopShare * _fit.halfHeight};
}

void BoardCamera::OnUpdate()
{
    // A pan would end on its old target, so a refit waits for its end.
    if (!_stage.Board || _stage.IsBlockedBy(InputBlock::BoardTransition))
        return;
    // After the stage has finished only a new screen size causes a refit; bars that move then
    // leave the picture alone.
    if (Screen::Size() != _appliedScreenSize || (!_stage.IsFinished() && Differ(GetReservedPixels(), _appliedReserve)))
        FitCamera();
}
} // namespace Pourwell::Game
