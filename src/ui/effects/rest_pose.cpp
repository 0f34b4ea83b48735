/*
 * Records where a popup's elements rest, so that entrances can hide them, move them about and put
 * them back. PopupEntrance takes the poses once, and HideAll and RestoreAll then work from that
 * same record. The idle motions aim at values derived from the recorded pose, not from wherever
 * the element is at that moment.
 */
#include "ui/effects/rest_pose.h"

#include "engine/canvas/ui_tween.h"

namespace Pourwell
{
namespace
{
void SwayForever(const Tween& tween)
{
    tween.Ease(Ease::InOutSine).Loops(Tween::Forever, LoopType::Yoyo).Unscaled();
}
} // namespace

RestPose RestPose::Of(const Ref<UiRect>& rect)
{
    if (!rect)
        return {};
    return {rect, rect->AnchoredPosition(), rect->Object().LocalScale(), rect->Object().LocalRotation()};
}

void RestPose::Hide() const
{
    if (!rect)
        return;
    Tween::KillAll(Object());
    Object().SetLocalScale(0.0f);
}

void RestPose::Restore() const
{
    if (!rect)
        return;
    // Tweens go first, since one still running would overwrite the values set below.
    Tween::KillAll(Object());
    rect->SetAnchoredPosition(position);
    Object().SetLocalScale(scale);
    Object().SetLocalRotation(rotation);
}

void RestPose::Bob(float height, float duration) const
{
    if (height != 0.0f && duration > 0.0f)
        SwayForever(UiTween::MoveY(*rect, position.y + height, duration));
}

void RestPose::Rock(float angle, float duration) const
{
    if (angle != 0.0f && duration > 0.0f)
        SwayForever(Tween::Rotate(Object(), rotation + angle, duration));
}

const std::vector<RestPose>& PopupEntrance::Poses()
{
    // OnEnable gets here through HideAll, so the poses are read before Hide sets the scale to 0.
    // Read after that, they would record 0 as the scale to restore.
    if (_poses.empty())
        std::ranges::transform(_elements, std::back_inserter(_poses), RestPose::Of);
    return _poses;
}

void PopupEntrance::HideAll()
{
    std::ranges::for_each(Poses(), &RestPose::Hide);
}

void PopupEntrance::RestoreAll()
{
    std::ranges::for_each(Poses(), &RestPose::Restore);
}
} // namespace Pourwell
