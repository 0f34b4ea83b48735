/*
 * Plays a looping hint in which a translucent copy of one block and a pointer slide from the
 * block's place to the spot right under the frame. Bind first works out both world positions, then
 * listens for block touches, creates the two sprites under its own object and starts the endless
 * tween; if a check fails, it returns before any of that exists. The first touch ends the hint for
 * good by destroying the object.
 */
#include "game_scene/tutorials/stage_one_drag_tutorial.h"

#include "base/log.h"
#include "board_view/board_layers.h"
#include "board_view/containers/container_pivot.h"
#include "engine/render/world_sprite.h"
#include "engine/tween/tween.h"
#include "game_scene/input/game_input_controller.h"
#include "simulation/frames/frame_geometry.h"

namespace Pourwell::Game
{
namespace
{
// One order above the preview, so the pointer draws over the block it seems to hold.
constexpr int PreviewSortingOrder = 100;
constexpr int PointerSortingOrder = 101;
constexpr float PreviewAlpha = 150.0f / 255.0f;
constexpr float PointerWorldHeight = 0.9f;
constexpr Vec2 PointerOffset{0.35f, -0.35f};

constexpr float PressScale = 1.2f;
constexpr float PressSeconds = 0.3f;
constexpr float DragSeconds = 0.75f;
constexpr float RestSeconds = 0.25f;
constexpr float HiddenSeconds = 0.05f;
} // namespace

std::optional<StageOneDragTutorial::Path> StageOneDragTutorial::TryCalculatePath(const Core::LevelData& level,
                                                                                 const Core::ContainerModel& model)
{
    if (!IsTutorialContainer(model) || !model.IsCommitted() || level.Arts.empty())
        return std::nullopt;
    const Core::FrameSpec& frame = level.Arts.front().Frame;
    if (!frame.Placement || std::ranges::count(frame.Mask.Cells, true) == 0)
        return std::nullopt;

    // With a lowest frame row of 5 and a block 2 rows high, the target origin is row 3, so the
    // block fills rows 3 and 4 and meets the frame from below. The column stays the block's own,
    // which makes the drag vertical.
    const int lowestFrameRow = Core::ArtFramePlacement::BoundsAnchoredPosition(frame).y;
    const Core::CellPos underFrame{model.Origin().x, lowestFrameRow - model.Shape().Height};
    return Path{View::ContainerPivot::WorldCenter(model.Origin(), model.Shape()),
                View::ContainerPivot::WorldCenter(underFrame, model.Shape())};
}

bool StageOneDragTutorial::Bind(const Core::LevelData& level, const Core::ContainerModel& model, SpritePtr blockSprite,
                                SpritePtr pointerSprite, IBlockTouchSource& input)
{
    const std::optional<Path> path = TryCalculatePath(level, model);
    if (!path || !blockSprite || !pointerSprite)
    {
        Log::Warning("[StageOneDragTutorial] 필요한 대상 또는 리소스가 없어 튜토리얼을 생략한다.");
        return false;
    }
    input.BlockTouched.Add(this, &StageOneDragTutorial::Dismiss);

    using View::BoardLayers::OverBox;
    WorldSprite& preview = WorldSprite::Create(Object(), "PreviewBlock", blockSprite,
                                               Sorting::In(OverBox, PreviewSortingOrder), path->start);
    preview.SetColor(Color::White().WithAlpha(PreviewAlpha));
    WorldSprite& pointer = WorldSprite::Create(Object(), "Pointer", pointerSprite,
                                               Sorting::In(OverBox, PointerSortingOrder), path->start + PointerOffset);
    // Gives the pointer the same world height whatever its art: a sprite 1.8 units high is scaled
    // by 0.5. A height of zero would divide by zero, so such a sprite keeps its scale.
    if (const float height = pointerSprite->WorldSize().y; height > 0.0f)
        pointer.Object().SetLocalScale(PointerWorldHeight / height);

    StartLoop(preview.Object(), pointer.Object(), *path);
    return true;
}

void StageOneDragTutorial::StartLoop(SceneObject& preview, SceneObject& pointer, const Path& path)
{
    // The callbacks below copy this lambda. It refers to the scene objects themselves, so it still
    // works after StartLoop has returned.
    const auto show = [&preview, &pointer](bool shown) {
        preview.SetActive(shown);
        pointer.SetActive(shown);
    };
    // Read after Bind has sized the pointer, so the press grows it relative to that size and
    // returns to it. One round lasts 0.3 + 0.3 + 0.75 + 0.25 + 0.05 = 1.65 seconds; the pair is
    // hidden for the last 0.05, which covers the jump back to the start.
    const Vec2 pointerScale = pointer.LocalScale();
    Sequence(*this)
        .Append(Tween::Scale(pointer, pointerScale * PressScale, PressSeconds))
        .Join(Tween::Scale(preview, PressScale, PressSeconds))
        .Append(Tween::Scale(pointer, pointerScale, PressSeconds))
        .Join(Tween::Scale(preview, 1.0f, PressSeconds))
        .Append(Tween::LocalMove(pointer, path.target + PointerOffset, DragSeconds).Ease(Ease::Linear))
        .Join(Tween::LocalMove(preview, path.target, DragSeconds).Ease(Ease::Linear))
        .AppendInterval(RestSeconds)
        .AppendCallback([show] { show(false); })
        .AppendInterval(HiddenSeconds)
        .Loops(Tween::Forever)
        .OnLoop([show] { show(true); });
}

void StageOneDragTutorial::Dismiss()
{
    // Later touches find the flag set and do nothing.
    if (std::exchange(_dismissed, true))
        return;
    SetActive(false);
    Object().Destroy();
}
} // namespace Pourwell::Game
