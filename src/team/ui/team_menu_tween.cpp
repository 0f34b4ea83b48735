/*
 * Opens and closes a menu by scaling and fading it together, on unscaled time. Both directions
 * first kill the tweens still running on the menu and its GroupAlpha, so one can interrupt the
 * other.
 */
#include "team/ui/team_menu_tween.h"

#include "engine/canvas/ui_tween.h"

namespace Pourwell::Team
{
namespace
{
/// The fade of the opening ends a little before its growth.
constexpr float InFadeShare = 0.7f;
} // namespace

// Adds the GroupAlpha if the menu has none, and turns its hits back on each time.
GroupAlpha& TeamMenuTween::Group(UiRect& menu)
{
    Ref<GroupAlpha> group = menu.Object().Get<GroupAlpha>();
    GroupAlpha& found = group ? *group : menu.Object().Add<GroupAlpha>();
    found.SetBlocksHits(true);
    return found;
}

void TeamMenuTween::In(UiRect* menu)
{
    if (!menu)
        return;
    GroupAlpha& group = Group(*menu);
    Tween::KillAll(menu->Object());
    Tween::KillAll(group);
    menu->Object().SetLocalScale(FromScale);
    group.SetAlpha(0.0f);
    Sequence(menu->Object())
        .Append(Tween::Scale(menu->Object(), 1.0f, InTime).Ease(Ease::OutBack))
        .Join(UiTween::Fade(group, 1.0f, InTime * InFadeShare))
        .Unscaled();
}

void TeamMenuTween::Out(UiRect* menu, std::function<void()> onDone)
{
    // A menu that is missing or not showing has nothing to animate, so `onDone` runs at once,
    // before Out returns.
    if (!menu || !menu->Object().IsActiveInHierarchy())
    {
        if (onDone)
            onDone();
        return;
    }
    GroupAlpha& group = Group(*menu);
    Tween::KillAll(menu->Object());
    Tween::KillAll(group);
    // Comes after the kills, because the OnKill of an earlier closing turns the hits on again.
    group.SetBlocksHits(false);
    const Ref<GroupAlpha> groupRef = group;
    Sequence(menu->Object())
        .Append(Tween::Scale(menu->Object(), FromScale, OutTime).Ease(Ease::InQuad))
        .Join(UiTween::Fade(group, 0.0f, OutTime))
        .Unscaled()
        .OnComplete([onDone = std::move(onDone)] {
            if (onDone)
                onDone();
        })
        .OnKill([groupRef] {
            if (groupRef)
                groupRef->SetBlocksHits(true);
        });
}
} // namespace Pourwell::Team
