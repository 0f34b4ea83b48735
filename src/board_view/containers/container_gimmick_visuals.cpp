/*
 * Draws the gimmicks that hold a container back and keeps them in step with the model. The
 * constructor creates sprites only for the gimmicks present at that moment, then subscribes to the
 * model's change events. Each handler plays its effect and drops what has ended; for ice, cover
 * and lock it then calls RefreshGimmickVisibility, which derives from the model what may be seen.
 * Ice takes precedence over the lock, and the lock over the hidden cover. The body, fill display
 * and payloads are held by reference, so they must exist first and outlive this object.
 */
#include "board_view/containers/container_gimmick_visuals.h"

#include "app/settings/setting.h"
#include "base/format.h"
#include "base/seeded_random.h"
#include "board_view/containers/container_anchors.h"
#include "board_view/containers/container_art.h"
#include "board_view/containers/container_particles.h"
#include "board_view/containers/container_payload_visuals.h"
#include "board_view/containers/container_pivot.h"
#include "engine/render/world_tween.h"

namespace Pourwell::View
{
using namespace ContainerSorting;

namespace
{
constexpr std::string_view IceCountStyle = "Blue";
constexpr std::string_view HiddenCountStyle = "White";
constexpr float AxisCountdownNumberRatio = 0.6f;
constexpr float DefaultGimmickCountMaxSize = 0.7f;
constexpr float LockCountMaxSize = 0.4f;
constexpr Vec2 LockCountOffset{0.25f, -0.22f};
constexpr float LockedBodyBrightness = 0.55f;

constexpr float LockBlockedDuration = 0.2f;
constexpr float LockBlockedDegrees = 9.0f;
constexpr float LockOpenPopDuration = 0.12f;
constexpr float LockOpenPunch = 0.18f;
constexpr float LockOpenFadeDuration = 0.18f;
constexpr float LockOpenDegrees = -18.0f;
constexpr float LockOpenScale = 1.35f;
constexpr float HiddenRevealDelay = 0.08f;
constexpr float HiddenRevealFadeDuration = 0.2f;

AudioLibrarySounds RandomIceBreakSound()
{
    constexpr std::array Sounds{AudioLibrarySounds::IceBreak00, AudioLibrarySounds::IceBreak01,
                                AudioLibrarySounds::IceBreak02};
    return Sounds[static_cast<size_t>(Random::Range(0, CountOf(Sounds)))];
}
} // namespace

// The refresh comes last because it reads the covers, the arrow and the bounds of the fill label,
// all of which must be built by then.
ContainerGimmickVisuals::ContainerGimmickVisuals(ContainerParts& parts, WorldSprite& body, ContainerFillDisplay& fill,
                                                 ContainerPayloadVisuals& payloads)
    : _parts(parts), _body(body), _fill(fill), _payloads(payloads)
{
    BuildCovers();
    const auto axis = parts.Model().MoveAxis().value_or(Core::ContainerMoveAxis::None);
    if (axis != Core::ContainerMoveAxis::None)
        BuildArrow(axis);

    Core::ContainerGimmicks& gimmicks = parts.Model().Gimmicks();
    gimmicks.IceChanged.Add(this, &ContainerGimmickVisuals::OnIceChanged);
    gimmicks.HiddenChanged.Add(this, &ContainerGimmickVisuals::OnHiddenChanged);
    gimmicks.LockChanged.Add(this, &ContainerGimmickVisuals::OnLockChanged);
    gimmicks.AxisCountdownChanged.Add(this, &ContainerGimmickVisuals::OnAxisCountdownChanged);
    RefreshGimmickVisibility();
}

void ContainerGimmickVisuals::BuildCovers()
{
    SceneObject& root = _parts.Root();
    if (Gimmicks().IsFrozen())
        _ice = _parts.AddSprite(root, "Ice", ContainerArt::Ice(_parts.Shape()), GimmickSortingOrder);
    if (Gimmicks().IsHidden())
        _hidden = _parts.AddSprite(root, "Hidden", ContainerArt::Hidden(_parts.Shape()), GimmickSortingOrder);
    if (Gimmicks().IsLocked())
    {
        const SpritePtr sprite = ContainerArt::Find(ContainerArt::LockSpriteKey(Gimmicks().LockGrade()));
        _lock = _parts.AddIcon("Lock", sprite, GimmickSortingOrder);
    }
    // One label serves all three, since RefreshCount shows a single number at a time. Without any
    // of them it stays empty, which is why its users check for it.
    if (_ice || _hidden || _lock)
    {
        _count = _parts.AddLabel(root, "GimmickCountCanvas", GimmickCountSortingOrder, {1.0f, 1.0f},
                                 DefaultGimmickCountMaxSize);
    }
}

void ContainerGimmickVisuals::BuildArrow(Core::ContainerMoveAxis axis)
{
    using namespace ContainerAnchors;
    const Core::ShapeDef& shape = _parts.Shape();
    const bool countsDown = Gimmicks().HasAxisCountdown();
    const SpritePtr sprite = countsDown ? ContainerArt::Find(ContainerArt::CountdownArrowSpriteKey(shape, axis))
                                        : ContainerArt::Find(ContainerArt::ArrowSpriteKey(shape, axis));
    const Vec2 position = ArrowLocalPosition(shape, axis);
    _arrow = _parts.AddSprite(_parts.Root(), "Axis", sprite, GimmickUnderlaySortingOrder, position);
    // Only the plain arrow is turned here; the countdown picture is used as it comes, so its
    // number has no rotation to follow.
    if (axis == Core::ContainerMoveAxis::Vertical && !countsDown)
        _arrow->Object().SetLocalRotation(90.0f);
    FitRendererInsideShapeBounds(*_arrow, shape, GimmickBoundsInset, std::numeric_limits<float>::max());
    if (!countsDown)
        return;

    // Measured after the fit, since that may change the scale. An arrow shown at 2 by 0.5 gives
    // the number a side of 0.6 * 0.5 = 0.3.
    const Vec2 size = _arrow->Size() * _arrow->Object().LocalScale();
    const float side = AxisCountdownNumberRatio * std::min(size.x, size.y);
    _axisCountdown = _parts.AddLabel(_parts.Root(), "AxisCountdownCanvas", GimmickCountSortingOrder, {side, side}, side,
                                     TextStyle::Named(HiddenCountStyle));
    _axisCountdown->Object().SetLocalPosition(position);
    _axisCountdown->SetText(ToString(Gimmicks().AxisCountdownRemaining()));
}

void ContainerGimmickVisuals::AppendMarks(std::vector<Rect>& marks) const
{
    if (_arrow)
    {
        // An arrow is built only when the model has a move axis, so the optional is read without a
        // check.
        const Core::ContainerMoveAxis axis = *_parts.Model().MoveAxis();
        const auto outline = ContainerArt::ArrowOutlineOf(_parts.Shape(), axis, Gimmicks().HasAxisCountdown());
        // The arrow may be turned and scaled, so its parts are taken in its own space and then
        // mapped into the root's. Passing head, shaft and hub separately leaves the free corners
        // beside the shaft open to the label.
        const Affine toRoot = _parts.Root().WorldMatrix().Inverse() * _arrow->Object().WorldMatrix();
        for (const Rect& part : ContainerArt::ArrowParts(outline, _arrow->LocalBounds()))
            marks.push_back(toRoot.MapRect(part));
    }
    if (_lock)
    {
        marks.push_back(_parts.BoundsInRoot(_lock->Object()));
        marks.push_back(LockCountBounds());
    }
}

// Needs a lock sprite; callers check for one first. The square is the largest size the count may
// take, not the extent of the digits now shown, so the result does not depend on the number.
Rect ContainerGimmickVisuals::LockCountBounds() const
{
    return Rect::FromCenter(_lock->Object().LocalPosition() + LockCountOffset, {LockCountMaxSize, LockCountMaxSize});
}

// Recomputes everything from the model's present state, so it can be called after any change and
// as often as needed. The ice sprite is not switched here: it shows until OnIceChanged discards
// it.
void ContainerGimmickVisuals::RefreshGimmickVisibility()
{
    const bool frozen = Gimmicks().IsFrozen();
    const bool hidden = Gimmicks().IsHidden();
    const bool locked = Gimmicks().IsLocked();
    const bool showsLock = locked && !frozen && _lock;
    const bool free = !frozen && !locked;
    // A container both hidden and locked keeps its darkened body in sight under the lock, and the
    // cover appears once the lock is gone. Its payloads stay out of sight throughout, as they
    // would give away what is hidden.
    const bool covered = frozen || (hidden && !locked);

    ShowIfPresent(_lock, showsLock);
    // After the reveal the model no longer reports the container as hidden, but the cover must
    // stay visible until its fade has ended. The body is enabled at once, so it comes into view
    // beneath.
    ShowIfPresent(_hidden, free && (hidden || _hiddenRevealTween.IsActive()));
    ShowIfPresent(_arrow, free);
    ShowIfPresent(_axisCountdown, free && !hidden);
    ShowIfPresent(_count, !free || hidden);
    _payloads.SetVisible(!frozen && !hidden);
    _body.SetColor(Color::White().Shaded(showsLock ? LockedBodyBrightness : 1.0f));
    _body.SetEnabled(!covered);
    // Where the percentage found no place clear of the lock and its count, it would hide them, and itself be hard to
    // read.
    const Rect label = _fill.LabelBounds();
    // The test of showsLock comes first because it guarantees that the lock exists for the two
    // bounds that follow.
    const bool crowded =
        showsLock && (label.Overlaps(_parts.BoundsInRoot(_lock->Object())) || label.Overlaps(LockCountBounds()));
    _fill.SetLabelVisible(!covered && !crowded);
    if (_count)
        RefreshCount(showsLock);
}

// Follows the same precedence as the visibility. A container frozen with 3 left and locked with 2
// left shows 3 in the ice style at the common place; once the ice melts it shows 2, smaller and
// beside the lock. With no gimmick left the label is already hidden, so what the last branch
// writes is not seen.
void ContainerGimmickVisuals::RefreshCount(bool showsLock)
{
    _count->Object().SetLocalPosition(showsLock ? _lock->Object().LocalPosition() + LockCountOffset
                                                : ContainerAnchors::GimmickCountLocalPosition(_parts.Shape()));
    _count->EditFormat().fontSize = showsLock ? LockCountMaxSize : DefaultGimmickCountMaxSize;

    const auto show = [this](int count, std::string_view style) {
        _count->SetText(ToString(count));
        _count->EditFormat().style = TextStyle::Named(style);
    };
    if (Gimmicks().IsFrozen())
        show(Gimmicks().IceRemaining(), IceCountStyle);
    else if (Gimmicks().IsLocked())
        show(Gimmicks().LockRemaining(), ContainerArt::LockCountMaterialKey(Gimmicks().LockGrade()));
    else
        show(Gimmicks().HiddenRemaining(), HiddenCountStyle);
}

void ContainerGimmickVisuals::OnIceChanged(int left)
{
    const bool melted = left < 1;
    Setting::PlaySFX(melted ? AudioLibrarySounds::IceBreak02 : RandomIceBreakSound());
    // The effect is placed in world space and not under the container's root.
    ContainerParticles::PlayIceShatter({}, _parts.Root().Position(), melted);
    if (melted)
        Discard(_ice);
    RefreshGimmickVisibility();
}

void ContainerGimmickVisuals::OnHiddenChanged(int left)
{
    // Steps before the last only change the number, which the refresh writes.
    if (left < 1 && _hidden)
    {
        Setting::PlaySFX(AudioLibrarySounds::HiddenReveal);
        SceneObject& root = _parts.Root();
        for (const Core::CellPos cell : _parts.Shape().Cells)
        {
            const Vec2 center = root.LocalToWorld(ContainerPivot::LocalCellCenter(cell, _parts.Shape()));
            ContainerParticles::PlayHiddenRevealDust(root, center);
        }
        // The tween has to be assigned before the refresh below, which keeps the cover visible
        // only while this tween is active. The cover is gone after 0.08 + 0.2 = 0.28 seconds.
        _hiddenRevealTween = WorldTween::Fade(*_hidden, 0.0f, HiddenRevealFadeDuration)
                                 .Delay(HiddenRevealDelay)
                                 .Link(*this)
                                 .OnComplete([this] { Discard(_hidden); });
    }
    RefreshGimmickVisibility();
}

void ContainerGimmickVisuals::OnLockChanged(int left)
{
    if (_lock)
    {
        // A punch stopped halfway leaves the icon tilted. Without the reset the next animation
        // would start from that angle, and quick successive steps could add up.
        _lockFeedbackTween.Kill();
        _lock->Object().SetLocalRotation(0.0f);
        if (left < 1)
            PlayLockOpen();
        else
            PlayLockBlocked();
    }
    RefreshGimmickVisibility();
}

void ContainerGimmickVisuals::PlayLockBlocked()
{
    _lockFeedbackTween = Tween::PunchRotation(_lock->Object(), LockBlockedDegrees, LockBlockedDuration, 8, 0.55f);
}

// Takes the sprite out of the field before animating it, so that the refresh that follows treats
// the lock as gone: it neither hides the icon nor darkens the body while the animation runs. From
// then on the animation owns the icon and destroys it at the end.
void ContainerGimmickVisuals::PlayLockOpen()
{
    WorldSprite& lock = *std::exchange(_lock, {});
    SceneObject& icon = lock.Object();
    Setting::PlaySFX(AudioLibrarySounds::LockOpen);
    ContainerParticles::PlayLockOpenSparkle(_parts.Root(), lock.WorldBounds().Center(), Gimmicks().LockGrade());

    // Both later scales are multiples of this starting size. The pop takes 0.12 seconds, then
    // turning, growing to 1.35 times and fading run together for 0.18, so the icon lasts 0.3
    // seconds in all.
    const Vec2 scale = icon.LocalScale();
    Sequence(icon)
        .Append(Tween::PunchScale(icon, scale * LockOpenPunch, LockOpenPopDuration, 4, 0.5f))
        .Append(Tween::Rotate(icon, LockOpenDegrees, LockOpenFadeDuration))
        .Join(Tween::Scale(icon, scale * LockOpenScale, LockOpenFadeDuration))
        .Join(WorldTween::Fade(lock, 0.0f, LockOpenFadeDuration))
        .OnComplete([&icon] { icon.Destroy(); });
}

void ContainerGimmickVisuals::OnAxisCountdownChanged(int left)
{
    // An arrow without a countdown has no number and is permanent, so it is never discarded here.
    if (!_axisCountdown)
        return;

    _axisCountdown->SetText(ToString(left));
    if (left < 1)
    {
        Setting::PlaySFX(AudioLibrarySounds::HiddenReveal);
        Discard(_axisCountdown);
        Discard(_arrow);
    }
}
} // namespace Pourwell::View
