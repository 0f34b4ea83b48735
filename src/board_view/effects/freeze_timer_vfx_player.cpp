/*
 * Draws the freeze with a frost material on a full-screen image and a plate over the timer. Play
 * grows a radius from the source, and SetRadius shows the plate once the wave has reached the
 * timer. The frame then stays until SetFrozen(false) fades it out. Reset brings everything back to
 * hidden, at the start of each Play as well as in StopAndClear.
 */
#include "board_view/effects/freeze_timer_vfx_player.h"

namespace Pourwell::View
{
namespace
{
constexpr float WaveDurationSeconds = 0.5f;
constexpr float RingDurationSeconds = WaveDurationSeconds * 1.2f;
constexpr float WaveOvershoot = 1.05f;
constexpr float FilmFadeSeconds = 0.4f;
constexpr float SnowFadeInSeconds = 0.6f;
constexpr float FrameHideDurationSeconds = 0.25f;
constexpr float FilmStrength = 0.42f;
constexpr float RingStrength = 0.75f;
constexpr Vec2 OverlaySize{266.0f, 140.0f};
constexpr Vec2 OverlayOffset{0.0f, -25.0f};
// Far beyond any wave on a screen, so the frame counts as fully covered once the wave is over.
constexpr float SettledRadius = 100000.0f;
} // namespace

void FreezeTimerVfxPlayer::OnAttach()
{
    UiComponent::OnAttach();
    _screenFrame = GetRect().CreateChild("ScreenFrame").Stretch().Add<TextureImage>();
    _screenFrame->SetHitTarget(false);
    _frozenOverlay =
        GetRect().CreateChild("FrozenOverlay").Place({}, OverlaySize).Add<Image>("board/items/Freeze_plate");
    _frozenOverlay->SetHitTarget(false);
    // Hides both images before the early return below. Without the sprite or the material,
    // _frameMaterial stays null and Play shows nothing.
    Reset();

    const SpritePtr frost = Sprites::Find("board/items/Freeze_frame");
    const MaterialPtr material = Material::Load("Frost");
    if (!frost || !material)
        return;
    // A copy of its own, so that the animated values do not reach other users of the loaded
    // material.
    _frameMaterial = material->Copy();
    _screenFrame->SetTexture(frost->texture);
    _screenFrame->SetMaterial(_frameMaterial);
}

void FreezeTimerVfxPlayer::Play(const UiRect& source, const UiRect& target, const UiRect& overlayTarget)
{
    // Leaves _isFrozen alone, so a SetFrozen(true) made before Play still counts.
    Reset();
    if (!_frameMaterial)
        return;
    PlaceOverlay(overlayTarget);

    const SceneObject& frame = _screenFrame->Object();
    const Rect area = _screenFrame->GetRect().LocalRect();
    const Vec2 origin = frame.WorldToLocal(source.Object().Position());
    // At least 1 on each axis, because the origin is divided by it below.
    const Vec2 size = Max(area.Size(), {1.0f, 1.0f});
    _timerDistance = Distance(origin, frame.WorldToLocal(target.Object().Position()));

    // As a share of the rectangle: in an area from (-500, -1000) to (500, 1000), the origin (250,
    // -800) becomes (0.75, 0.1).
    _frameMaterial->Set("_Origin", (origin - area.Min()) / size);
    _frameMaterial->Set("_RectSize", size);
    _frameMaterial->Set("_Film", FilmStrength);
    _frameMaterial->Set("_Ring", RingStrength);
    _frameMaterial->Set("_Snow", 0.0f);
    _frameMaterial->Set("_Amount", 1.0f);
    SetRadius(0.0f);
    _screenFrame->SetActive(true);

    // Takes the longer way on each axis. In the same example that is (750, 1800), a length of
    // 1950, and the overshoot makes the radius 2047.5.
    const float toFarthestCorner = Max(origin - area.Min(), area.Max() - origin).Length();
    StartWave(toFarthestCorner * WaveOvershoot);
}

void FreezeTimerVfxPlayer::PlaceOverlay(const UiRect& overlayTarget)
{
    const SceneObject& target = overlayTarget.Object();
    // The offset is in the parent's units, so it has to go through the parent's matrix before it
    // is added to a world position.
    const Vec2 offset = target.Parent() ? target.Parent()->WorldMatrix().MapVector(OverlayOffset) : OverlayOffset;
    _frozenOverlay->Object().SetPosition(target.Position() + offset);
}

void FreezeTimerVfxPlayer::StartWave(float radius)
{
    // The ring outlasts the wave by 0.1 s, so the radius settles at 0.6 s. Film and snow start
    // together after that.
    _waveSequence =
        Sequence(*this)
            .Append(Tween::Value(*this, 0.0f, radius, WaveDurationSeconds, [this](float value) { SetRadius(value); }))
            .Join(Animate("_Ring", 0.0f, RingDurationSeconds).Ease(Ease::Linear))
            .AppendCallback([this] { SetRadius(SettledRadius); })
            .Append(Animate("_Film", 0.0f, FilmFadeSeconds))
            .Join(Animate("_Snow", 1.0f, SnowFadeInSeconds))
            .Unscaled();
}

Tween FreezeTimerVfxPlayer::Animate(std::string property, float to, float seconds)
{
    const auto get = [this, property] { return _frameMaterial->GetFloat(property); };
    const auto set = [this, property](float value) { _frameMaterial->Set(property, value); };
    return Tween::To<float>(*this, get, set, to, seconds);
}

void FreezeTimerVfxPlayer::SetRadius(float radius)
{
    _frameMaterial->Set("_Radius", radius);
    // Only ever switches the plate on. Hiding it is left to SetFrozen and Reset.
    if (_isFrozen && radius >= _timerDistance)
        _frozenOverlay->SetActive(true);
}

void FreezeTimerVfxPlayer::SetFrozen(bool frozen)
{
    _isFrozen = frozen;
    if (frozen)
        return;
    // Stops the wave first, so that its later steps do not go on changing a frame that is fading
    // out.
    _waveSequence.Kill();
    _frozenOverlay->SetActive(false);
    HideScreenFrame();
}

void FreezeTimerVfxPlayer::HideScreenFrame()
{
    // A second call during the fade must not start it again.
    if (_hideTween || !IsScreenFrameVisible())
        return;
    _hideTween = Animate("_Amount", 0.0f, FrameHideDurationSeconds).Ease(Ease::InQuad).Unscaled().OnComplete([this] {
        _screenFrame->SetActive(false);
    });
}

void FreezeTimerVfxPlayer::StopAndClear()
{
    _isFrozen = false;
    Reset();
}

void FreezeTimerVfxPlayer::Reset()
{
    _waveSequence.Kill();
    _hideTween.Kill();
    _screenFrame->SetActive(false);
    // The plate may have been given another parent and be gone before this component.
    if (_frozenOverlay)
        _frozenOverlay->SetActive(false);
}
} // namespace Pourwell::View
