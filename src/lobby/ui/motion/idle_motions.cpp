/*
 * Moves the lobby's decorations while nothing else happens: bubbles, floating objects, flags,
 * jellyfish, fish, scrolling patterns and the pictures in icons. Most of them record a rest pose
 * when they start, compute each frame's offset, tilt and scale from the time, and show these
 * relative to that pose, so errors do not add up from frame to frame. Disabling brings the rest
 * state back. Random or stepped phases keep neighbours from moving in step.
 */
#include "lobby/ui/motion/idle_motions.h"

#include "base/seeded_random.h"
#include "engine/canvas/image.h"
#include "engine/canvas/ui_tween.h"
#include "engine/scene/time.h"
#include "lobby/ui/motion/motion_curves.h"

namespace Pourwell::Lobby
{
RestPose RestPose::Of(UiRect& rect)
{
    // Reads the rect as it stands, so it must be called while no motion displaces it.
    return {rect, rect.AnchoredPosition(), rect.Object().LocalRotation(), rect.Object().LocalScale()};
}

void RestPose::Show(Vec2 offset, float tiltDegrees, Vec2 stretch) const
{
    // A default RestPose has no rect, and showing it does nothing.
    if (!rect)
        return;
    rect->SetAnchoredPosition(position + offset);
    rect->Object().SetLocalRotation(rotation + tiltDegrees);
    // Offset and tilt are added to the rest pose but scale multiplies it, so an object resting at
    // 0.5 with a stretch of 1.1 shows at 0.55.
    rect->Object().SetLocalScale(scale * stretch);
}

void UI_LobbyBubbleRise::OnEnable()
{
    IdleMotion::OnEnable();
    _graphic = Object().Get<Graphic>();
    _restAlpha = _graphic ? _graphic->Alpha() : 1.0f;
    // A negative phase in the settings asks for a random one.
    _phase = _settings.phase < 0.0f ? Random::Value() : _settings.phase;
    _swayPhase = RandomPhase();
}

void UI_LobbyBubbleRise::OnUpdate()
{
    using namespace LobbyBubbleRiseCurve;
    const float u = CycleShare(Time::Now(), _settings.period, _phase);
    const Vec2 offset{_settings.swayX * Sway(u, _settings.swayCycles, _swayPhase), OffsetY(u, _settings.riseDistance)};
    const float scale = Scale(u, _settings.scaleFrom, _settings.pop);
    _rest.Show(offset, 0.0f, {scale, scale});
    // The curve multiplies the alpha found at the start, so a bubble that was faint by design
    // stays faint.
    if (_graphic)
        _graphic->SetAlpha(_restAlpha * Alpha(u));
}

void UI_LobbyBubbleRise::OnDisable()
{
    IdleMotion::OnDisable();
    if (_graphic)
        _graphic->SetAlpha(_restAlpha);
}

void UI_LobbyFloatBob::OnEnable()
{
    IdleMotion::OnEnable();
    std::ranges::generate(_phases, RandomPhase);
}

void UI_LobbyFloatBob::OnUpdate()
{
    using namespace LobbyFloatBobCurve;
    const float time = Time::Now();
    const float period = _settings.period;
    // Vertical and Tilt share the second phase, which ties the tilt to the rise and fall; the
    // sideways motion has its own.
    const Vec2 offset{_settings.sideways * Sideways(time, period, _phases[2]),
                      _settings.amplitude * Vertical(time, period, _phases[0], _phases[1])};
    _rest.Show(offset, _settings.tilt * Tilt(time, period, _phases[1]));
}

void UI_LobbyFlagSway::OnEnable()
{
    _rests.clear();
    // A missing cloth still takes a place, so the others keep the phase that belongs to their
    // index.
    for (const Ref<UiRect>& cloth : _cloths)
        _rests.push_back(cloth ? RestPose::Of(*cloth) : RestPose{});
}

void UI_LobbyFlagSway::OnUpdate()
{
    const float time = Time::UnscaledNow();
    for (int index = 0; index < CountOf(_rests); ++index)
    {
        const float phase = static_cast<float>(index) * PhaseStep;
        const float furl = _settings.furl * LobbyFlagSwayCurve::Furl(time, _settings.period, phase);
        const float tilt = _settings.tilt * LobbyFlagSwayCurve::Tilt(time, _settings.period, phase);
        // A furl of 0.1 makes the cloth 1.1 times as wide and lowers its height by VolumePreserve
        // times 0.1.
        _rests[index].Show({}, tilt, {1.0f + furl, 1.0f - VolumePreserve * furl});
    }
}

void UI_LobbyFlagSway::OnDisable()
{
    std::ranges::for_each(_rests, &RestPose::Restore);
}

bool UI_LobbyJellyfishSwim::Pulsing() const
{
    return _pulseStart && Time::Now() - *_pulseStart < _settings.pulseDuration;
}

void UI_LobbyJellyfishSwim::OnPointerClick(const PointerEvent&)
{
    // A tap during a pulse is ignored, so the pulse never jumps back to its start.
    if (!Pulsing())
        _pulseStart = Time::Now();
}

void UI_LobbyJellyfishSwim::OnEnable()
{
    IdleMotion::OnEnable();
    _phase = RandomPhase();
    // A pulse from before the object was disabled must not go on.
    _pulseStart.reset();
}

void UI_LobbyJellyfishSwim::OnUpdate()
{
    using namespace LobbyJellyfishCurve;
    const float time = Time::Now();
    const float period = _settings.driftPeriod;
    const float pulse = Pulsing() ? Pulse(time - *_pulseStart, _settings.pulseDuration, 0.0f) : 0.0f;
    // The two axes and the tilt use different periods and phases, so they do not swing together.
    const Vec2 drift{Drift(time, period, _phase), Drift(time, 1.31f * period, _phase + 1.1f)};
    const float squash = _settings.pulseAmount * pulse;
    // With a pulse of 1 and an amount of 0.2, the body is 0.8 as wide and 1.2 as high.
    _rest.Show(_settings.drift * drift + Vec2{0.0f, pulse * _settings.kick},
               _settings.tilt * Drift(time, 0.8f * period, _phase + 2.3f), {1.0f - squash, 1.0f + squash});
}

void UI_LobbyFishSchool::OnPointerClick(const PointerEvent&)
{
    constexpr float ShortestDirectionSquared = 1e-4f;
    UiRect& rect = GetRect();
    // The parent's rect is the area that the fish leave, so without a parent there is no dash.
    if (Dashing() || !rect.Parent())
        return;

    // A direction shorter than 0.01 is too short to normalize reliably, and the fish swim up
    // instead.
    const bool hasDirection = _settings.direction.LengthSquared() > ShortestDirectionSquared;
    const Vec2 direction = hasDirection ? _settings.direction.Normalized() : Vec2{0.0f, 1.0f};
    const Vec2 rest = _rest.position;
    const Rect area = rect.Parent()->LocalRect();
    const Rect self = Rect::FromCenter(rest, rect.Size());
    // Exit and entry lie on opposite sides of the rest position, so the school leaves and comes
    // back swimming the same way. The margin is added to both distances.
    const Vec2 exit = rest + direction * (LobbyFishDash::ExitDistance(area, self, direction) + _settings.margin);
    const Vec2 entry = rest - direction * (LobbyFishDash::EntryDistance(area, self, direction) + _settings.margin);

    // The dash must start from the rest pose, since OnUpdate stops showing the idle bob while it
    // runs.
    _rest.Restore();
    const Vec2 jolt = direction.Perpendicular() * _settings.startleShake;
    const Vec2 flinch{-_settings.startleSquash, -_settings.startleSquash};
    // A startle, a swim out, a pause, then a jump to the entry side and a swim back. The last move
    // ends at the rest position, from which OnUpdate takes up the bob again.
    _dash = Sequence(*this)
                .Append(Tween::PunchPosition(Object(), jolt, _settings.startleDuration, 14, 0.7f))
                .Join(Tween::PunchScale(Object(), flinch, _settings.startleDuration, 8, 0.6f))
                .Append(UiTween::Move(rect, exit, _settings.exitDuration).Ease(Ease::InCubic))
                .AppendInterval(_settings.offscreenPause)
                .AppendCallback([this, entry] { GetRect().SetAnchoredPosition(entry); })
                .Append(UiTween::Move(rect, rest, _settings.enterDuration).Ease(Ease::OutCubic));
}

void UI_LobbyFishSchool::OnEnable()
{
    IdleMotion::OnEnable();
    std::ranges::generate(_phases, RandomPhase);
}

void UI_LobbyFishSchool::OnUpdate()
{
    using namespace LobbyFloatBobCurve;
    if (Dashing())
        return;
    const float time = Time::Now();
    const Vec2 bob{0.5f * Sideways(time, _settings.idlePeriod, _phases[1]),
                   Vertical(time, _settings.idlePeriod, _phases[0], _phases[1])};
    _rest.Show(bob * _settings.idleAmplitude, 0.0f);
}

void UI_LobbyFishSchool::OnDisable()
{
    // Killed before the base class's OnDisable, so that the dash cannot move the fish afterwards.
    _dash.Kill();
    IdleMotion::OnDisable();
}

void UI_TiledPatternScroll::OnEnable()
{
    IdleMotion::OnEnable();
    // Recorded before the check below can disable the component, because OnDisable writes this
    // size back.
    _restSize = GetRect().SizeDelta();
    const Ref<Image> image = Object().Get<Image>();
    if (!image || !image->GetSprite() || image->PixelsPerUnitMultiplier() <= 0.0f)
    {
        SetEnabled(false);
        return;
    }
    // The size of one repeat in canvas units: a sprite 256 wide with a multiplier of 2 repeats
    // every 128.
    _tile = image->GetSprite()->size / image->PixelsPerUnitMultiplier();
    // The rect grows by one tile, as the offset runs through up to one tile on each axis.
    GetRect().SetSizeDelta(_restSize + _tile);
    Apply();
}

void UI_TiledPatternScroll::OnUpdate()
{
    const Vec2 moved = _offset + _direction.Normalized() * _speed * Time::UnscaledDelta();
    // The pattern looks the same after a whole tile, so an offset of 130 with a tile of 128 can
    // wrap to 2 unseen, and the value stays small.
    _offset = {Repeat(moved.x, _tile.x), Repeat(moved.y, _tile.y)};
    Apply();
}

void UI_TiledPatternScroll::OnDisable()
{
    IdleMotion::OnDisable();
    GetRect().SetSizeDelta(_restSize);
}

void IconDecoIdleMotion::Bind(const std::vector<Ref<SceneObject>>& iconRoots)
{
    Clear();
    for (const Ref<SceneObject>& root : iconRoots)
    {
        if (!root)
            continue;
        Ref<SceneObject> container = root->TryFind(DecoContainerName);
        // The container may lie directly below the icon or one level deeper; an icon with neither
        // is left still.
        if (!container)
            container = root->TryFind(std::string("VisualRoot/") + DecoContainerName);
        if (!container)
            continue;
        for (const SceneObject* child : container->Children())
        {
            if (UiRect* deco = UiRect::TryOf(*child))
                _decos.push_back(RestPose::Of(*deco));
        }
    }
}

void IconDecoIdleMotion::Tick(float time, Vec2 drift, float tilt, float breath) const
{
    for (int index = 0; index < Count(); ++index)
    {
        // Each picture gets its own phase from its place in the list, starting at one step.
        const float phase = static_cast<float>(index + 1) * PhaseStep;
        // The different rates, about 7.6 seconds a cycle sideways and 5.4 vertically, make the
        // path wander instead of following one line.
        const Vec2 wander{std::sin(0.83f * time + phase), std::sin(1.17f * time + 1.6f * phase)};
        const float scale = 1.0f + breath * std::sin(0.91f * time + 1.3f * phase);
        _decos[index].Show(drift * wander, tilt * std::sin(1.03f * time + 0.7f * phase), {scale, scale});
    }
}

void IconDecoIdleMotion::Restore() const
{
    // The poses stay bound, so a later Tick would move the pictures again.
    std::ranges::for_each(_decos, &RestPose::Restore);
}
} // namespace Pourwell::Lobby
