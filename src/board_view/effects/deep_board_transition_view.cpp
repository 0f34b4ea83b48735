/*
 * Moves the view from one board to the next in timed steps. Wait and PanCamera each add a
 * component to the host and hang a tween on it. Both end in CompleteAfter, which removes the
 * component and then calls back.
 */
#include "board_view/effects/deep_board_transition_view.h"

#include "simulation/session/deep_stage_run.h"

namespace Pourwell::View
{
Vec2 DeepBoardTransitionMath::PanOffset(Core::DeepBoardDirection enter, Vec2 previousHalfExtents, Vec2 nextHalfExtents)
{
    // Half extents add up to the distance between the two centres: half widths of 5 and 7 put them
    // 12 apart along x.
    return -Core::DeepBoardDirections::ToVector(enter) * (previousHalfExtents + nextHalfExtents);
}

DeepBoardTransitionView& DeepBoardTransitionView::Wait(SceneObject& host, float seconds, std::function<void()> done)
{
    DeepBoardTransitionView& view = host.Add<DeepBoardTransitionView>();
    view.CompleteAfter(Sequence(view).AppendInterval(seconds), std::move(done));
    return view;
}

DeepBoardTransitionView& DeepBoardTransitionView::PanCamera(SceneObject& host, Camera& camera, Vec2 fromPosition,
                                                            float fromSize, std::function<void()> done)
{
    // The camera must already stand at its goal when this is called. The first place(0.0f) below
    // then puts it back at the start, before the tween's first step.
    const Vec2 toPosition = camera.Object().Position();
    const float toSize = camera.HalfHeight();
    const auto place = [=, moved = Ref<Camera>(camera)](float progress) {
        if (!moved)
            return;
        moved->Object().SetPosition(Lerp(fromPosition, toPosition, progress));
        moved->SetHalfHeight(Lerp(fromSize, toSize, progress));
    };
    place(0.0f);

    DeepBoardTransitionView& view = host.Add<DeepBoardTransitionView>();
    view.CompleteAfter(Tween::Progress(view, DeepBoardTransitionMath::PanSeconds, place).Ease(Ease::InOutCubic),
                       std::move(done));
    return view;
}

void DeepBoardTransitionView::CompleteAfter(const Tween& step, std::function<void()> done)
{
    step.Unscaled().OnComplete([this, done = std::move(done)] {
        DestroyComponent();
        if (done)
            done();
    });
}
} // namespace Pourwell::View
