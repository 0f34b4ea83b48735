/*
 * Shows what a container carries: a key, a hammer, a time bonus, scissors or a fish. The
 * constructor builds the first four from the model's gimmicks, while the fish is added later
 * through SetFish. Pieces are made or adopted through the shared ContainerParts, so they follow
 * the focus, except for the fish. Scissors can leave for another root, after which this object no
 * longer refers to them.
 */
#include "board_view/containers/container_payload_visuals.h"

#include "base/format.h"
#include "board_view/containers/container_anchors.h"
#include "board_view/containers/container_art.h"
#include "board_view/gimmicks/scissors_rig.h"
#include "engine/render/world_tween.h"

namespace Pourwell::View
{
using namespace ContainerSorting;

namespace
{
constexpr float KeyIconScaleMultiplier = 1.25f;
constexpr float DedOzavaFishScale = 0.85f;

constexpr float TimeClockMaxSize = 0.84f;
constexpr float TimeClockIconScaleMultiplier = 1.25f;
constexpr Vec2 TimeClockFacePixelCenter{110.0f, 111.0f};
constexpr float TimeClockFacePixelDiameter = 132.0f;
constexpr Vec2 TimeBonusTextBoxRatio{0.82f, 0.5f};
constexpr float TimeBonusFontMaxRatio = 0.42f;
constexpr Color TimeBonusTextColor = Color::FromBytes({126, 237, 59, 255});

constexpr float ScissorsIconMaxSize = 0.66f;
constexpr Vec2 ScissorsArtSize{0.765625f, 0.890625f};
constexpr Vec2 ScissorsPivotFromArtCenter{0.0078125f, -0.0625f};
constexpr int ScissorsFirstSortingOrder = 5;
constexpr int ScissorsFlightFirstSortingOrder = 1050;
constexpr float ScissorsFizzleDuration = 0.25f;
constexpr float ScissorsFizzleScale = 1.35f;

// The blade takes two sorting orders, its base at the given one and its tint just above. The
// sprites are not adopted here; BuildScissors does that for the whole rig at once.
SceneObject& AddBlade(SceneObject& rig, const std::string& name, Color tint, int order)
{
    SceneObject& blade = rig.CreateChild(name);
    WorldSprite::Create(blade, "Base", ContainerArt::Find("Scissors_" + name + "_Base"), OnBox(order));
    WorldSprite::Create(blade, "Tint", ContainerArt::Find("Scissors_" + name + "_Tint"), OnBox(order + 1))
        .SetColor(tint);
    return blade;
}

void LiftScissorsAboveBlocks(SceneObject& holder)
{
    for (const Ref<WorldSprite>& sprite : holder.GetAllInChildren<WorldSprite>())
    {
        // The rank keeps the stacking within the rig: the left blade's tint goes from order 8 to
        // 1053, still below the screw at 1054.
        const int rank = std::max(sprite->SortingOrder() - ScissorsFirstSortingOrder, 0);
        sprite->SetSorting(FxLayer, ScissorsFlightFirstSortingOrder + rank);
    }
}
} // namespace

ContainerPayloadVisuals::ContainerPayloadVisuals(ContainerParts& parts) : _parts(parts)
{
    const Core::ContainerGimmicks& gimmicks = parts.Model().Gimmicks();
    if (gimmicks.HasKey())
    {
        const SpritePtr sprite = ContainerArt::Find(ContainerArt::KeySpriteKey(gimmicks.KeyGrade()));
        _key = parts.AddIcon("Key", sprite, GimmickUnderlaySortingOrder, KeyIconScaleMultiplier).Object();
    }
    if (gimmicks.HasHammer())
    {
        WorldSprite& hammer = parts.AddIcon("HammerHole", ContainerArt::Find("Hammer"), GimmickSortingOrder);
        hammer.SetFlip(true, false);
        _hammer = hammer.Object();
    }
    // A bonus or a pair of scissors that is already consumed is not built, so a view made later in
    // the game does not show it again.
    if (gimmicks.HasTimeBonus() && !gimmicks.IsTimeBonusConsumed())
        BuildTimeClock(gimmicks.TimeBonusSeconds());
    // The dereference relies on a colour being set whenever HasScissors is true.
    if (gimmicks.HasScissors() && !gimmicks.IsScissorsConsumed())
        BuildScissors(*gimmicks.ScissorsColor());
}

void ContainerPayloadVisuals::BuildTimeClock(int seconds)
{
    using namespace ContainerAnchors;
    _timeClock = _parts.Root().CreateChild("TimeClock");
    _timeClock->SetLocalPosition(GimmickIconLocalPosition(_parts.Shape()));

    // The label is measured from this picture, so without it the clock object stays empty.
    const SpritePtr sprite = ContainerArt::Find("TimeBlock_Clock");
    if (!sprite)
        return;
    WorldSprite& clock = _parts.AddSprite(*_timeClock, "Clock", sprite, GimmickSortingOrder);
    FitRendererInsideShapeBounds(clock, _parts.Shape(), GimmickBoundsInset, TimeClockMaxSize);
    clock.Object().SetLocalScale(clock.Object().LocalScale() * TimeClockIconScaleMultiplier);

    // The size of one picture pixel after the fit, in the clock's parent space. With a scale of
    // 0.5 and 100 pixels per unit it is 0.005, so the face of 132 pixels is 0.66 across and the
    // label's box 0.5412 by 0.33.
    const float pixel = clock.Object().LocalScale().x / sprite->pixelsPerUnit;
    const float diameter = TimeClockFacePixelDiameter * pixel;
    WorldText& label =
        _parts.AddLabel(*_timeClock, "BonusCanvas", GimmickCountSortingOrder, TimeBonusTextBoxRatio * diameter,
                        TimeBonusFontMaxRatio * diameter, TextStyle::Named("TimeBlock"));
    // The face is not at the picture's pivot, so the label is shifted by the distance between
    // them, taken in pixels and then scaled. Another clock picture needs its face centre and
    // diameter measured anew.
    label.Object().SetLocalPosition((TimeClockFacePixelCenter - sprite->pivot * sprite->size) * pixel);
    label.EditFormat().color = TimeBonusTextColor;
    label.SetText(Format("+{0}", seconds));
}

void ContainerPayloadVisuals::BuildScissors(Core::ColorType color)
{
    const Core::ShapeDef& shape = _parts.Shape();
    _scissors = _parts.Root().CreateChild("Scissors");
    _scissors->SetLocalPosition(ContainerAnchors::GimmickIconLocalPosition(shape));

    constexpr float Margin = 2.0f * ContainerAnchors::GimmickBoundsInset;
    const Vec2 fit = (Vec2Int{shape.Width, shape.Height}.ToVec2() - Vec2{Margin, Margin}) / ScissorsArtSize;
    // The tightest of three limits wins: the maximum height, which gives 0.66 / 0.890625, or about
    // 0.741, and the shape's width and height less the inset on both sides.
    const float scale = std::min({ScissorsIconMaxSize / ScissorsArtSize.y, fit.x, fit.y});
    SceneObject& rig = _scissors->CreateChild("Rig");
    // The rig's origin is the pivot of the blades, so this offset brings the centre of the art
    // onto the icon anchor.
    rig.SetLocalPosition(ScissorsPivotFromArtCenter * scale);
    rig.SetLocalScale(scale);

    const Color tint = ContainerArt::Tint(color);
    // The right blade takes orders 5 and 6, the left 7 and 8, and the screw 9, so no two sprites
    // of the rig share one.
    SceneObject& right = AddBlade(rig, "BladeR", tint, ScissorsFirstSortingOrder);
    SceneObject& left = AddBlade(rig, "BladeL", tint, ScissorsFirstSortingOrder + 2);
    WorldSprite::Create(rig, "Screw", ContainerArt::Find("Scissors_Screw"), OnBox(ScissorsFirstSortingOrder + 4));
    _scissors->Add<ScissorsRig>().Bind(left, right);
    // Seen over the dimmed board with their block while an item looks for its target.
    for (const Ref<WorldSprite>& sprite : _scissors->GetAllInChildren<WorldSprite>())
        _parts.Adopt(*sprite, sprite->SortingOrder());
}

// The fish is left out, so showing the pieces again does not bring back one that TryTakeFish has
// hidden.
void ContainerPayloadVisuals::SetVisible(bool visible)
{
    for (const Ref<SceneObject>& piece : {_key, _hammer, _timeClock, _scissors})
        ShowIfPresent(piece, visible);
}

// Hidden pieces are measured as well, because BoundsInRoot includes inactive sprites.
void ContainerPayloadVisuals::AppendMarks(std::vector<Rect>& marks) const
{
    for (const Ref<SceneObject>& piece : {_key, _hammer, _timeClock, _scissors, _fish})
    {
        if (piece)
            marks.push_back(_parts.BoundsInRoot(*piece));
    }
}

// The caller takes over the object and has to destroy it in the end, as PlayScissorsFizzle does.
Ref<SceneObject> ContainerPayloadVisuals::DetachScissors(SceneObject& root)
{
    const Ref<SceneObject> scissors = ContainerParts::HandOver(_scissors, root);
    if (scissors)
        LiftScissorsAboveBlocks(*scissors);
    return scissors;
}

void ContainerPayloadVisuals::PlayScissorsFizzle(SceneObject& root)
{
    const Ref<SceneObject> scissors = DetachScissors(root);
    if (!scissors)
        return;

    scissors->Get<ScissorsRig>()->PlaySnipOnce();
    for (const Ref<WorldSprite>& sprite : scissors->GetAllInChildren<WorldSprite>())
        WorldTween::Fade(*sprite, 0.0f, ScissorsFizzleDuration);
    // Lasts as long as the fades, so the scissors are invisible when destroyed. The callback holds
    // its own reference, since the local one is gone by then.
    Tween::Scale(*scissors, scissors->LocalScale() * ScissorsFizzleScale, ScissorsFizzleDuration)
        .OnComplete([scissors] { scissors->Destroy(); });
}

void ContainerPayloadVisuals::SetFish(SpritePtr sprite)
{
    // The first fish stays for good: later calls change nothing, even after it was taken.
    if (_fish || !sprite)
        return;

    WorldSprite& fish =
        _parts.AddIcon("DedOzavaFish", std::move(sprite), GimmickUnderlaySortingOrder, DedOzavaFishScale);
    // AddIcon has just adopted the fish, and this undoes it, so that the fish stays in the box
    // layer when the container is focused.
    _parts.Release(fish);
    _fish = fish.Object();
}

std::optional<Vec2> ContainerPayloadVisuals::TryTakeFish()
{
    if (!_fish)
        return std::nullopt;
    // Hidden rather than destroyed, so that its position can still be read for the return value.
    _fish->SetActive(false);
    return _fish->Position();
}
} // namespace Pourwell::View
