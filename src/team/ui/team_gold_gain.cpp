/*
 * Builds a hidden coin with a label and plays a gain on a fresh copy of it, so floats that overlap
 * have separate objects and tweens. Play prepares the copy, then FloatUp animates it and destroys
 * it at the end. The template must be built first and still have a parent when Play runs.
 */
#include "team/ui/team_gold_gain.h"

#include "base/format.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/ui_tween.h"
#include "ui/kit/kit.h"

namespace Pourwell::Team
{
namespace
{
constexpr Vec2 Size{220.0f, 90.0f};
constexpr float CoinSize = 80.0f;
constexpr float TextFont = 60.0f;

UiRect& Build(UiRect& parent, std::string name)
{
    UiRect& gain = Kit::Node(parent, std::move(name), {{}, Size});
    Kit::Picture(gain, "Coin", "common/coin", {{0, 0}, {CoinSize, CoinSize}, Anchor::Left});
    Kit::Text(gain, std::string(TeamGoldGain::Text), {},
              {{CoinSize + 4.0f, 0}, {Size.x - CoinSize, Size.y}, Anchor::Left}, TextFont, Tone::Gold)
        .SetAlign(TextAlign::Left);
    return gain;
}
} // namespace

namespace
{
/// Up and out, then gone.
void FloatUp(UiRect& copy, GroupAlpha& group, float fromY)
{
    const Ref<SceneObject> object = copy.Object();
    // The rise lasts the whole second. The fade in starts with it and ends at 0.15, full alpha
    // holds until 0.15 + 0.45 = 0.6, and the fade out ends at 1.0 together with the rise. Changing
    // one duration breaks that match unless the others follow.
    Sequence(copy.Object())
        .Append(UiTween::MoveY(copy, fromY + TeamGoldGain::Rise, TeamGoldGain::Seconds).Ease(Ease::OutCubic))
        .Join(UiTween::Fade(group, 1.0f, TeamGoldGain::FadeIn))
        .Insert(TeamGoldGain::FadeIn + TeamGoldGain::Hold, UiTween::Fade(group, 0.0f, TeamGoldGain::FadeOut))
        .Unscaled()
        .OnComplete([object] {
            if (object)
                object->Destroy();
        });
}
} // namespace

void TeamGoldGain::BuildTemplate(UiRect& parent, std::string name)
{
    Build(parent, std::move(name)).Object().SetActive(false);
}

void TeamGoldGain::Play(UiRect* gainTemplate, Vec2 position, int gold)
{
    if (gold < 1 || !gainTemplate)
        return;
    const Ref<SceneObject> parent = gainTemplate->Object().Parent();
    if (!parent)
        return;
    SceneObject& copy = gainTemplate->Object().CopyVisuals(parent);
    UiRect& rect = UiRect::Of(copy);
    rect.SetAnchoredPosition(position);
    if (const Ref<SceneObject> text = copy.TryFind(Text))
    {
        if (const Ref<Label> label = text->Get<Label>())
            label->SetText(Format("+{0}", gold));
    }
    GroupAlpha& group = copy.Get<GroupAlpha>() ? *copy.Get<GroupAlpha>() : copy.Add<GroupAlpha>();
    // Made transparent before it is activated, so that the copy does not show at full alpha ahead
    // of the fade in.
    group.SetAlpha(0.0f);
    group.SetBlocksHits(false);
    copy.SetActive(true);
    copy.SetAsLastSibling();
    FloatUp(rect, group, position.y);
}
} // namespace Pourwell::Team
