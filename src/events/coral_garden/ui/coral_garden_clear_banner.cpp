#include "events/coral_garden/ui/coral_garden_clear_banner.h"

#include "base/format.h"
#include "base/numbers.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/canvas/label.h"
#include "ui/clear_slot_waiter.h"
#include "ui/kit/kit.h"
#include "ui/live_event/clear_banner_timing.h"

namespace Pourwell::CoralGarden
{
namespace
{
constexpr float TrackWidth = 760.0f;
constexpr float TrackY = -40.0f;
} // namespace

CoralGardenClearBanner& CoralGardenClearBanner::Create(UiRect& slot)
{
    UiRect& root = Kit::Fill(slot, "CoralGardenBanner");
    auto& banner = root.Add<CoralGardenClearBanner>();
    banner._root = root;
    UiRect& card = Kit::Card(root, "Card", {{}, {920, 330}}, Tone::Blue);
    Kit::Picture(card, "Icon", "coral/icon", {{-380, 100}, {100, 100}});
    Kit::Text(card, "Title", Kit::Key("Coral_Title"), {{-110, 100}, {420, 80}}, 54, Tone::Blue);
    Kit::Picture(card, "Clock", "common/clock", {{200, 100}, {60, 60}});
    banner._remainingLabel = Kit::Tag(card, "Remaining", {}, {{320, 100}, {200, 58}});

    UiRect& track = Kit::Well(card, "Track", {{0, TrackY}, {TrackWidth, 44}}, Tone::Blue);
    banner._trackVisual = track;
    Image& fill = Kit::Capsule(track, "Fill", Kit::ToneSprite("bar", Tone::Green), {{}, {TrackWidth, 36}});
    fill.SetFill(FillMethod::FromLeft, 0.0f);
    banner._gaugeSlider = fill;
    for (int index = 0; index < MarkerSlotCount; ++index)
    {
        Image& marker = Kit::Picture(track, Format("Marker_{0}", index), banner._markerLocked, {{}, {84, 84}});
        Label& label = Kit::Text(marker.GetRect(), "Label", {}, {{0, -66}, {120, 50}}, 38, Tone::Blue);
        banner._markerSlots.push_back({marker, label});
    }
    Image& submarine = Kit::Picture(track, "Submarine", "coral/submarine", {{0, 70}, {150, 110}});
    banner._submarine = submarine.GetRect();
    return banner;
}

void CoralGardenClearBanner::Bind(const std::optional<CoralGardenSnapshot>& snapshot, bool isRun, int previousLevel,
                                  float startDelay)
{
    const CoralGardenBannerPresentation presentation = CoralGardenBannerPresenter::Present(snapshot, isRun);
    _yieldFade.Kill();
    if (_yieldGroup)
        _yieldGroup->SetAlpha(1.0f);
    _root->SetActive(presentation.IsVisible);
    _submarineTween.Kill();
    if (!presentation.IsVisible)
    {
        Completed.Raise();
        return;
    }
    _remainingLabel->SetText(presentation.RemainingLabel);
    BindMarkers(snapshot);
    PlaySubmarineMotion(*snapshot, previousLevel, startDelay);
}

void CoralGardenClearBanner::BindMarkers(const std::optional<CoralGardenSnapshot>& snapshot)
{
    const std::vector<CoralGardenBannerSlotModel> window =
        CoralGardenBannerPresenter::Window(snapshot, CountOf(_markerSlots));
    _slotLevels.assign(window.size(), 0);
    _slotXs.assign(window.size(), 0.0f);
    const float left = -TrackWidth / 2.0f;
    for (int index = 0; index < CountOf(_markerSlots); ++index)
    {
        const CoralGardenBannerMarkerSlot& slot = _markerSlots[index];
        const bool shown = index < CountOf(window);
        slot.marker->SetActive(shown);
        if (!shown)
            continue;
        const float x = left + TrackWidth * std::clamp(_markerNormalizedXs[index], 0.0f, 1.0f);
        slot.marker->GetRect().SetAnchoredX(x);
        const CoralGardenBannerSlotModel& model = window[index];
        slot.marker->SetSpriteKey(MarkerSprite(model.Marker));
        slot.label->SetText(model.Marker == CoralGardenMarkerKind::Claimed ? "" : Format("{0}", model.Level));
        _slotLevels[index] = model.Level;
        _slotXs[index] = x;
    }
}

std::string_view CoralGardenClearBanner::MarkerSprite(CoralGardenMarkerKind kind) const
{
    switch (kind)
    {
    case CoralGardenMarkerKind::Reached:
        return _markerReached;
    case CoralGardenMarkerKind::Claimed:
        return _markerClaimed;
    case CoralGardenMarkerKind::Locked:
        break;
    }
    return _markerLocked;
}

float CoralGardenClearBanner::HesitateEase(float t)
{
    return Game::ClearBannerTiming::CoralHesitateEase(t);
}

float CoralGardenClearBanner::LevelToX(float level) const
{
    return CoralGardenBannerPresenter::SlotX(level, _slotLevels, _slotXs);
}

void CoralGardenClearBanner::SetSubmarineLocalX(float x)
{
    _submarine->SetAnchoredX(x);
    _gaugeSlider->SetFillAmount(std::clamp((x + TrackWidth / 2.0f) / TrackWidth, 0.0f, 1.0f));
}

void CoralGardenClearBanner::SetSubmarineLevel(float level)
{
    SetSubmarineLocalX(LevelToX(level));
}

void CoralGardenClearBanner::PlaySubmarineMotion(const CoralGardenSnapshot& snapshot, int previousLevel,
                                                 float startDelay)
{
    const int level = snapshot.Level;
    const CoralGardenChoreography plan = CoralGardenChoreographer::Plan(std::min(previousLevel, level), level,
                                                                        snapshot.Chests, snapshot.CheckpointLevel);
    const auto step = std::ranges::find(plan.Steps, CoralGardenStepKind::MoveDisplayLevel, &CoralGardenStep::Kind);
    if (step == plan.Steps.end())
    {
        SetSubmarineLocalX(LevelToX(static_cast<float>(level)));
        Completed.Raise();
        return;
    }
    // From off screen the submarine slides in along x; from its marker it rises through the levels between.
    const float fromLevel = step->FromLevel;
    const float toLevel = step->ToLevel;
    SetSubmarineLocalX(_enterFromOffscreen ? _offscreenEntryX : LevelToX(fromLevel));
    const Tween slide =
        _enterFromOffscreen
            ? Tween::Value(*this, _offscreenEntryX, LevelToX(toLevel), Game::ClearBannerTiming::CoralMove,
                           [this](float x) { SetSubmarineLocalX(x); })
            : Tween::Value(*this, fromLevel, toLevel, Game::ClearBannerTiming::CoralMove,
                           [this](float level) { SetSubmarineLevel(level); });
    _submarineTween = slide.Ease(HesitateEase).Delay(startDelay).Unscaled().OnComplete([this] { Completed.Raise(); });
}

void CoralGardenClearBanner::YieldSlot(float duration)
{
    if (!IsVisible())
        return;
    _yieldFade.Kill();
    if (!_yieldGroup)
        _yieldGroup = _root->Object().GetOrAdd<GroupAlpha>();
    _yieldFade = YieldClearSlot(*_root, _yieldGroup.Get(), duration);
}

void CoralGardenClearBanner::OnDisable()
{
    _submarineTween.Kill();
    _yieldFade.Kill();
    if (_yieldGroup)
        _yieldGroup->SetAlpha(1.0f);
}
} // namespace Pourwell::CoralGarden
