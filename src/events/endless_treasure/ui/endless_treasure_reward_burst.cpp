/*
 * Runs the burst as one tween sequence and the bobbing as a separate endless tween per icon. The
 * usual order is Prepare, which hides everything at the origin, then Play, which ends by calling
 * StartFloating; Stop brings all back to rest from any point and also runs on disable. Every
 * movement is measured from the remembered home positions, so the first call has to come while the
 * icons still stand in their places. Null icons and labels are skipped.
 */
#include "events/endless_treasure/ui/endless_treasure_reward_burst.h"

#include "engine/canvas/ui_tween.h"
#include "engine/scene/scene_object.h"

namespace Pourwell::EndlessTreasure
{
namespace
{
constexpr float OriginPunch = 0.12f;
constexpr float OriginPunchDuration = 0.3f;
constexpr float FloatDelayShare = 0.17f;
} // namespace

EndlessTreasureRewardBurst::EndlessTreasureRewardBurst(Ref<UiRect> origin, std::vector<Ref<UiRect>> icons,
                                                       std::vector<Ref<UiRect>> labels, Settings settings)
    : _origin(std::move(origin)), _icons(std::move(icons)), _labels(std::move(labels)), _settings(settings)
{
}

// Homes are read once and kept, since a later reading could catch an icon in flight or in mid-bob
// and make that its resting place. A null icon gets a zero entry to keep the indexes of both lists
// aligned.
void EndlessTreasureRewardBurst::RememberHomes()
{
    if (_homes.size() == _icons.size())
        return;
    _homes.clear();
    for (const Ref<UiRect>& icon : _icons)
        _homes.push_back(icon ? icon->AnchoredPosition() : Vec2{});
}

// Goes through screen space because the origin and the icon may have different parents. Needs the
// homes to be filled; without an origin the icon starts from its home.
Vec2 EndlessTreasureRewardBurst::StartOf(int icon) const
{
    if (!_origin || !_icons[icon])
        return _homes[icon];
    return _icons[icon]->AnchoredPositionAt(_origin->LocalToScreen(_origin->LocalRect().Center()));
}

void EndlessTreasureRewardBurst::KillFloats()
{
    // These tweens loop forever and never end by themselves. Left running, they would pull at the
    // icons during the next flight.
    for (const Tween& tween : _floats)
        tween.Kill();
    _floats.clear();
}

void EndlessTreasureRewardBurst::Prepare()
{
    // Stop comes first: it ends tweens that would overwrite the values set below, and records the
    // homes before the icons are moved.
    Stop();
    for (int i = 0; i < static_cast<int>(_icons.size()); ++i)
    {
        if (!_icons[i])
            continue;
        _icons[i]->SetAnchoredPosition(StartOf(i));
        _icons[i]->Object().SetLocalScale(0.0f);
    }
    for (const Ref<UiRect>& label : _labels)
    {
        if (label)
            label->Object().SetLocalScale(0.0f);
    }
}

void EndlessTreasureRewardBurst::Stop()
{
    _sequence.Kill();
    _sequence = {};
    KillFloats();
    RememberHomes();
    // A punch killed halfway leaves the origin at an odd scale.
    if (_origin)
        _origin->Object().SetLocalScale(1.0f);
    for (int i = 0; i < static_cast<int>(_icons.size()); ++i)
    {
        if (!_icons[i])
            continue;
        _icons[i]->Object().SetLocalScale(1.0f);
        _icons[i]->SetAnchoredPosition(_homes[i]);
    }
    for (const Ref<UiRect>& label : _labels)
    {
        if (label)
            label->Object().SetLocalScale(1.0f);
    }
}

// The scale tweens only name their end, 1, so icons and labels visibly pop only if Prepare has set
// them to 0.
void EndlessTreasureRewardBurst::Play(std::function<void()> onDone)
{
    _sequence.Kill();
    KillFloats();
    RememberHomes();
    Sequence sequence(*this);
    if (_origin)
        sequence.Insert(0.0f,
                        Tween::PunchScale(_origin->Object(), {OriginPunch, OriginPunch}, OriginPunchDuration, 6, 0.6f));
    float lastEnd = 0.0f;
    for (int i = 0; i < static_cast<int>(_icons.size()); ++i)
    {
        if (!_icons[i])
            continue;
        UiRect& icon = *_icons[i];
        const float at = _settings.stagger * static_cast<float>(i);
        const Vec2 start = StartOf(i);
        const Vec2 home = _homes[i];
        const float arc = _settings.arcHeight;
        sequence.InsertCallback(at, [&icon, start] { icon.SetAnchoredPosition(start); });
        sequence.Insert(at,
                        Tween::Progress(icon, _settings.flyDuration, [&icon, start, home, arc](float p) {
                            // The arc term is 0 at both ends and peaks at arcHeight when p is 0.5
                            // (4 * 90 * 0.25 = 90), so the icon lands exactly at home.
                            icon.SetAnchoredPosition(start + (home - start) * p + Vec2{0.0f, 4.0f * arc * p * (1 - p)});
                        }).Ease(Ease::OutQuad));
        sequence.Insert(at, Tween::Scale(icon.Object(), 1.0f, _settings.flyDuration).Ease(Ease::OutBack));
        // With three icons and the default settings the last starts at 0.16 and lands at 0.61,
        // when the first label pops. Without icons this stays 0 and the labels pop at once.
        lastEnd = std::max(lastEnd, at + _settings.flyDuration);
    }
    for (int j = 0; j < static_cast<int>(_labels.size()); ++j)
    {
        if (_labels[j])
            sequence.Insert(lastEnd + _settings.stagger * static_cast<float>(j),
                            Tween::Scale(_labels[j]->Object(), 1.0f, LabelPop).Ease(Ease::OutBack));
    }
    _sequence = sequence
                    .OnComplete([this, onDone = std::move(onDone)] {
                        // Cleared before onDone, so that the callback sees IsBursting as false and
                        // may call Play without its new sequence being wiped.
                        _sequence = {};
                        StartFloating();
                        if (onDone)
                            onDone();
                    })
                    .Unscaled();
}

void EndlessTreasureRewardBurst::StartFloating()
{
    KillFloats();
    RememberHomes();
    for (int i = 0; i < static_cast<int>(_icons.size()); ++i)
    {
        if (!_icons[i])
            continue;
        UiRect& icon = *_icons[i];
        icon.SetAnchoredPosition(_homes[i]);
        // Half a period up and half back makes a full bob of 1.8 seconds. Each icon waits 0.306
        // seconds longer than the one before, so they don't move in step.
        _floats.push_back(UiTween::MoveY(icon, _homes[i].y + _settings.floatAmplitude, _settings.floatPeriod / 2.0f)
                              .Ease(Ease::InOutSine)
                              .Loops(Tween::Forever, LoopType::Yoyo)
                              .Delay(_settings.floatPeriod * static_cast<float>(i) * FloatDelayShare)
                              .Unscaled());
    }
}
} // namespace Pourwell::EndlessTreasure
