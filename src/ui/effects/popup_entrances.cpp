/*
 * Plays the entrances of a popup's decoration, working from the rest poses that the base class
 * holds. Pieces are hidden or moved to a start pose, then tweened so that they end exactly at
 * rest, and only then given their endless idle motion. UI_PopupFlyIn brings pieces in from the
 * sides, UI_PopupDropIn drops a single one, and UI_PopupDecoBurst throws pieces out of an origin
 * and pops a tag after them. The tweens run on unscaled time.
 */
#include "ui/effects/popup_entrances.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/ui_tween.h"

namespace Pourwell
{
namespace
{
constexpr float HoverPaceStep = 0.15f;
constexpr float RockShareOfHover = 0.8f;
constexpr float FallStretchShare = 0.4f;
constexpr float SpringOvershoot = 3.0f;
constexpr float GrowShareOfBurst = 0.7f;
constexpr float BobPaceStep = 0.12f;

/// The left (side -1) or right edge of the screen, in the space of the rectangle's parent.
float ScreenEdge(const UiRect& rect, float side)
{
    const Ref<Canvas> canvas = rect.Object().GetInParent<Canvas>();
    // With no canvas or parent to measure against, a full reference width to that side stands in
    // for the edge.
    if (!canvas || !rect.Parent())
        return side * Canvas::DefaultReferenceResolution.x;
    const Rect screen = canvas->Root().GetRect().RectIn(rect.Parent()->Object());
    return side < 0.0f ? screen.x : screen.XMax();
}

std::vector<Ref<UiRect>> WithTagLast(std::vector<Ref<UiRect>> decos, const Ref<UiRect>& tag)
{
    // Play takes the last pose for the tag and the ones before it for the pieces. An empty tag is
    // added as well, so that the last slot never belongs to a piece.
    decos.push_back(tag);
    return decos;
}
} // namespace

void UI_PopupFlyIn::Play()
{
    HideAll();
    for (int index = 0; index < CountOf(Poses()); ++index)
    {
        // An empty pose is skipped but keeps its index, so the stagger of the pieces after it does
        // not change.
        if (Poses()[index])
            Fly(Poses()[index], index);
    }
}

void UI_PopupFlyIn::Fly(const RestPose& pose, int index)
{
    const float side = pose.position.x < 0.0f ? -1.0f : 1.0f;
    // Half the scaled width is added to the margin, so a piece 200 wide at scale 0.5 starts 50
    // further out than the margin alone.
    const float beyond = _settings.offscreenMargin + pose.rect->Width() * std::abs(pose.scale.x) * 0.5f;
    const Vec2 start{ScreenEdge(*pose.rect, side) + side * beyond, pose.position.y + _settings.startRise};
    const auto place = [pose, start, side, settings = _settings](float progress) {
        const float rest = 1.0f - progress;
        // The wave is zero at both ends: the sine is zero at the start and the remaining share is
        // zero at the landing. The path thus begins at the start point and ends at rest without a
        // jump.
        const float wave = rest * settings.wave * std::sin(2.0f * Pi * settings.waveCycles * progress);
        pose.rect->SetAnchoredPosition(Lerp(start, pose.position, progress) + Vec2{0.0f, wave});
        pose.Object().SetLocalRotation(pose.rotation + side * settings.tilt * rest);
    };
    // Applied at once because the tween may wait for its delay, and the piece would otherwise stay
    // at its rest position until then.
    place(0.0f);
    Tween::Progress(pose.Object(), _settings.duration, place)
        .Link(*this)
        .Ease(Ease::OutCubic)
        .Delay(_settings.delay + _settings.stagger * static_cast<float>(index))
        .Unscaled()
        .OnStart([this, pose] { StartFlapping(pose); })
        .OnComplete([this, pose, index] { Hover(pose, index); });
}

void UI_PopupFlyIn::StartFlapping(const RestPose& pose) const
{
    pose.Object().SetLocalScale(pose.scale);
    // A flap scale of 1 or more, or a duration that is not positive, turns the flapping off.
    if (_settings.flapScaleY >= 1.0f || _settings.flapDuration <= 0.0f)
        return;
    Tween::ScaleY(pose.Object(), pose.scale.y * _settings.flapScaleY, _settings.flapDuration)
        .Ease(Ease::InOutSine)
        .Loops(Tween::Forever, LoopType::Yoyo)
        .Unscaled();
}

void UI_PopupFlyIn::Hover(const RestPose& pose, int index) const
{
    // The flapping has no end of its own, so the pose is restored before the idle motions take
    // over.
    pose.Restore();
    const float duration = IdlePace(index, HoverPaceStep) * _settings.floatDuration;
    pose.Bob(IdleSign(index) * _settings.floatAmplitude, duration);
    // Rocking at 0.8 of the bob's duration lets the two fall out of step, so the idle looks less
    // mechanical.
    pose.Rock(IdleSign(index) * _settings.idleTilt, RockShareOfHover * duration);
}

void UI_PopupDropIn::Play(std::function<void()> onLanded)
{
    if (!onLanded)
        onLanded = [] {};
    // Needs at least one pose in the list, though that pose may be empty.
    const RestPose& pose = Poses().front();
    if (!pose)
    {
        // The landing is still reported when there is nothing to drop, so a caller that waits for
        // it goes on.
        onLanded();
        return;
    }

    pose.Restore();
    pose.rect->SetAnchoredY(pose.position.y + _settings.dropHeight);
    SceneObject& object = pose.Object();
    // A negative squash stretches. With a squash of 0.2 the piece falls towards 0.92 wide by 1.08
    // tall, then flattens to 1.2 by 0.8 on landing.
    const auto squashed = [&pose](float squash) { return pose.scale * Vec2{1.0f + squash, 1.0f - squash}; };
    // The callback sits between the fall and the squash, so it runs at the moment of impact and
    // not after the recovery.
    Sequence(object)
        .Append(UiTween::Move(*pose.rect, pose.position, _settings.fallDuration).Ease(Ease::InQuad))
        .Join(Tween::Scale(object, squashed(-FallStretchShare * _settings.squash), _settings.fallDuration)
                  .Ease(Ease::InQuad))
        .AppendCallback(std::move(onLanded))
        .Append(Tween::Scale(object, squashed(_settings.squash), _settings.squashDuration))
        .Append(Tween::Scale(object, pose.scale, _settings.recoverDuration).Ease(Ease::OutBack, SpringOvershoot))
        .Unscaled();
}

UI_PopupDecoBurst::UI_PopupDecoBurst(Ref<UiRect> origin, std::vector<Ref<UiRect>> decos, const Ref<UiRect>& tag,
                                     const DecoBurstSettings& settings)
    : PopupEntrance(WithTagLast(std::move(decos), tag)), _origin(std::move(origin)), _settings(settings)
{
}

void UI_PopupDecoBurst::OnEnable()
{
    // Hides the pieces before Play is called, so they do not flash up at rest. Without an origin
    // they stay visible, as Play would leave them.
    if (_origin)
        HideAll();
}

void UI_PopupDecoBurst::Play()
{
    RestoreAll();
    if (!_origin)
        return;
    HideAll();
    const int pieceCount = CountOf(Poses()) - 1;
    for (int index = 0; index < pieceCount; ++index)
    {
        if (Poses()[index])
            Burst(Poses()[index], index);
    }
    if (Poses().back())
        PopTag(Poses().back(), pieceCount);
}

void UI_PopupDecoBurst::Burst(const RestPose& pose, int index)
{
    SceneObject& object = pose.Object();
    // The origin is carried through screen space into the piece's own anchored coordinates, since
    // the two rectangles need not share a parent or anchors.
    const Vec2 origin = pose.rect->AnchoredPositionAt(_origin->LocalToScreen({}));
    const Vec2 across = (pose.position - origin).Perpendicular().Normalized();
    // The perpendicular is flipped when it points down, so the path bows upwards. From (0, 0) to
    // (100, 0) with an arc of 40 the control point is (50, 40), and the curve passes through (50,
    // 20) halfway.
    const Vec2 control = (origin + pose.position) * 0.5f + (across.y < 0.0f ? -across : across) * _settings.arc;
    const float spin = pose.position.x >= origin.x ? -_settings.spin : _settings.spin;
    // The turn is measured from the rest rotation to the spin angle, so the flight starts at the
    // spin angle and unwinds to rest.
    const auto place = [pose, origin, control, turn = DeltaAngle(pose.rotation, spin)](float progress) {
        pose.rect->SetAnchoredPosition(QuadraticBezier(origin, control, pose.position, progress));
        pose.Object().SetLocalRotation(pose.rotation + turn * (1.0f - progress));
    };
    place(0.0f);

    const float delay = _settings.stagger * static_cast<float>(index);
    // Growing takes 0.7 of the flight, so a piece that flies for 0.5 seconds has its full size
    // after 0.35, before it lands.
    Tween::Value(object, pose.scale * _settings.startScale, pose.scale, GrowShareOfBurst * _settings.duration,
                 [&object](Vec2 scale) { object.SetLocalScale(scale); })
        .Ease(Ease::OutBack)
        .Delay(delay)
        .Unscaled();
    Tween::Progress(object, _settings.duration, place)
        .Link(*this)
        .Ease(Ease::OutCubic)
        .Delay(delay)
        .Unscaled()
        .OnComplete([this, pose, index] {
            pose.Restore();
            PulseAndShake(pose);
            pose.Bob(IdleSign(index) * _settings.floatAmplitude,
                     IdlePace(index, BobPaceStep) * _settings.floatDuration);
        });
}

void UI_PopupDecoBurst::PulseAndShake(const RestPose& pose) const
{
    const bool pulses = _settings.pulseScale > 0.0f && _settings.pulseDuration > 0.0f && _settings.pulseCycles >= 1;
    const bool shakes = _settings.shakeAngle > 0.0f && _settings.shakeDuration > 0.0f && _settings.shakeCycles >= 1;
    // With both effects off there would be nothing but an empty sequence to loop forever.
    if (!pulses && !shakes)
        return;

    SceneObject& object = pose.Object();
    const Sequence loop(object);
    const float gap = std::max(0.0f, _settings.idleGap);
    if (pulses)
    {
        const float half = _settings.pulseDuration / 2.0f;
        for (int pulse = 0; pulse < _settings.pulseCycles; ++pulse)
        {
            loop.Append(Tween::Scale(object, pose.scale * (1.0f + _settings.pulseScale), half).Ease(Ease::OutSine))
                .Append(Tween::Scale(object, pose.scale, half).Ease(Ease::InSine));
        }
        loop.AppendInterval(gap);
    }
    if (shakes)
    {
        // A swing goes out in one quarter, across in two and back in one. Crossing covers twice
        // the angle in twice the time, and each swing ends at rest, ready for the next.
        const float quarter = _settings.shakeDuration / 4.0f;
        float angle = _settings.shakeAngle;
        // The damping shrinks each swing: 10 degrees at 0.5 gives 10, 5, 2.5. The tweens are built
        // once, so each round of the loop starts again from the full angle.
        for (int swing = 0; swing < _settings.shakeCycles; ++swing, angle *= _settings.shakeDamping)
        {
            loop.Append(Tween::Rotate(object, pose.rotation + angle, quarter).Ease(Ease::OutSine))
                .Append(Tween::Rotate(object, pose.rotation - angle, 2.0f * quarter).Ease(Ease::InOutSine))
                .Append(Tween::Rotate(object, pose.rotation, quarter).Ease(Ease::InSine));
        }
        loop.AppendInterval(gap);
    }
    loop.Loops(Tween::Forever).Unscaled();
}

void UI_PopupDecoBurst::PopTag(const RestPose& tag, int pieceCount)
{
    // Four pieces with a stagger of 0.1 and a duration of 0.5 have all landed after 0.8 seconds.
    // The clamp keeps the stagger from turning negative when there are no pieces.
    const float lastLanding = _settings.duration + _settings.stagger * static_cast<float>(std::max(pieceCount - 1, 0));
    const Sequence pop(tag.Object());
    pop.AppendInterval(lastLanding + _settings.tagGap)
        .Append(Tween::Scale(tag.Object(), tag.scale, _settings.tagDuration).Ease(Ease::OutBack, SpringOvershoot))
        .Unscaled();

    const float angle = _settings.tagSwingAngle;
    const float duration = _settings.tagSwingDuration;
    if (angle <= 0.0f || duration <= 0.0f)
        return;
    // The first lean starts at rest and takes half the duration; the rocking then takes over from
    // that side with the opposite angle, at the full duration.
    pop.Append(Tween::Rotate(tag.Object(), tag.rotation + angle, duration / 2.0f).Ease(Ease::InOutSine))
        .OnComplete([tag, angle, duration] { tag.Rock(-angle, duration); });
}
} // namespace Pourwell
