/*
 * Shows the event's progress as a gauge with level markers, a submarine that runs from the
 * previous level to the current one, and the time left. Create builds the tree, and Bind does the
 * rest in a fixed order: place the markers, record their positions, stretch the track, then start
 * the submarine. Completed is raised when the run ends, or within Bind when the banner stays
 * hidden or the plan has no move. Rebinding or disabling kills a run without raising it.
 */
#include "events/coral_garden/ui/coral_garden_clear_banner.h"

#include "base/format.h"
#include "base/numbers.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/controls.h"
#include "engine/canvas/graphic.h"
#include "engine/canvas/image.h"
#include "engine/canvas/label.h"
#include "events/common/ui/coral_garden_panel_presenter.h"
#include "server/time/server_time.h"
#include "ui/clear_slot_waiter.h"
#include "ui/kit/kit.h"
#include "ui/live_event/clear_banner_timing.h"

namespace Pourwell::CoralGarden
{
namespace
{
constexpr Vec2 CardSize{920.0f, 330.0f};
/// The lane lies inside the card's rim and clips what runs past the strip's edges.
const Kit::Box LaneBox{{0.0f, -35.0f}, {CardSize.x - 28.0f, 250.0f}};
// Track, fill and markers share this height, and the submarine floats 60 above it. The fill is 8
// lower than the track, which leaves a rim of 4 above and below.
constexpr float TrackY = -5.0f;
constexpr float TrackHeight = 44.0f;
constexpr float FillHeight = 36.0f;

/// Where a rectangle's left and right edges lie, at its vertical centre, in another rectangle's space.
std::pair<float, float> HorizontalEdgesIn(const UiRect& rect, const UiRect& space)
{
    const Rect inSpace = rect.RectIn(space.Object());
    return {inSpace.x, inSpace.XMax()};
}

// The edges are in the space of the rectangle's parent. From -100 to 300 gives x 100 and width
// 400; edges in the wrong order give width 0 instead of a negative one.
void CentreHorizontally(UiRect& rect, float left, float right)
{
    rect.SetAnchoredX((left + right) / 2.0f);
    rect.SetWidth(std::max(0.0f, right - left));
}

/// The fill runs from its area's left edge to the slider's share of it, with offsets of its own.
UiRect& AnchoredFill(UiRect& fillArea)
{
    UiRect& fill = Kit::Capsule(fillArea, "Fill", Kit::ToneSprite("bar", Tone::Green), {{}, {}}).GetRect();
    // Both anchors lie on the left edge, so the fill starts with no width and the area's full
    // height.
    fill.SetAnchors(Anchor::BottomLeft, Anchor::TopLeft);
    fill.SetOffsets({}, {});
    return fill;
}
} // namespace

CoralGardenClearBanner& CoralGardenClearBanner::Create(UiRect& slot)
{
    UiRect& root = Kit::Card(slot, "CoralGardenBanner", {{}, CardSize}, Tone::Blue);
    auto& banner = root.Add<CoralGardenClearBanner>();
    banner._root = root;
    banner._markerNormalizedXs = {0.1f, 0.37f, 0.63f, 0.9f};
    banner._markerLocked = "coral/marker_locked";
    banner._markerReached = "coral/marker_reached";
    banner._markerClaimed = "coral/marker_claimed";
    Kit::Picture(root, "Icon", "coral/icon", {{-380, 112}, {84, 84}});
    Kit::Text(root, "Title", Kit::Key("Coral_Title"), {{-110, 110}, {420, 80}}, 54, Tone::Blue);
    Kit::Picture(root, "Clock", "common/clock", {{200, 110}, {60, 60}});
    banner._remainingLabel = Kit::Tag(root, "Remaining", {}, {{320, 110}, {200, 58}});

    UiRect& lane = Kit::Node(root, "Lane", LaneBox);
    lane.Add<RectClip>();
    banner._trackVisual = Kit::Well(lane, "Track", {{0, TrackY}, {CardSize.x, TrackHeight}}, Tone::Blue);
    UiRect& gauge = Kit::Fill(lane, "Gauge");
    auto& slider = gauge.Add<Slider>();
    // The gauge only displays; its value comes from SetSubmarineLocalX.
    slider.SetInteractable(false);
    UiRect& fillArea = Kit::Node(gauge, "FillArea", {{0, TrackY}, {CardSize.x, FillHeight}});
    slider.SetFill(AnchoredFill(fillArea));
    banner._gaugeSlider = slider;
    for (int index = 0; index < MarkerSlotCount; ++index)
    {
        Image& marker = Kit::Picture(gauge, Format("Marker_{0}", index), banner._markerLocked, {{0, TrackY}, {84, 84}});
        Label& label = Kit::Text(marker.GetRect(), "Label", {}, {{0, -66}, {120, 50}}, 38, Tone::Blue);
        banner._markerSlots.push_back({marker, label});
    }
    banner._submarine = Kit::Picture(gauge, "Submarine", "coral/submarine", {{0, TrackY + 60}, {130, 95}}).GetRect();
    return banner;
}

void CoralGardenClearBanner::Bind(const std::optional<CoralGardenSnapshot>& snapshot, bool isRun, int previousLevel,
                                  float startDelay)
{
    const CoralGardenBannerPresentation presentation = CoralGardenBannerPresenter::Present(snapshot, isRun);
    _yieldFade.Kill();
    if (_yieldGroup)
        _yieldGroup->SetAlpha(1.0f);
    if (_root)
        _root->SetActive(presentation.IsVisible);
    // Killed before the visibility check, so an earlier run cannot raise Completed for this
    // binding.
    _submarineTween.Kill();
    if (!presentation.IsVisible)
    {
        _cycleEndUnix = 0;
        Completed.Raise();
        return;
    }
    // Keeping the end as a point in time lets OnUpdate work out the rest from the server clock: at
    // 1000 with 90 left the end is 1090, and at 1030 there are 60 left. Reading the snapshot here
    // relies on the presenter showing the banner only when there is one.
    _cycleEndUnix = Server::ServerTime::NowUnix() + snapshot->RemainingSeconds;
    if (_remainingLabel)
        _remainingLabel->SetText(presentation.RemainingLabel);
    // The order matters: BindMarkers records the x positions that this call sets, and the track
    // and the submarine are then placed by them.
    LayOutHorizontally();
    const std::vector<CoralGardenBannerSlotModel> window = BindMarkers(snapshot);
    BindTrack(snapshot, window);
    PlaySubmarineMotion(*snapshot, previousLevel, startDelay);
}

void CoralGardenClearBanner::OnUpdate()
{
    // The cleared popup can stay up past the cycle's end: its time left counts down, to none left.
    if (_cycleEndUnix > 0 && _remainingLabel && _ticker.Tick())
        _remainingLabel->SetText(
            CoralGardenPanelPresenter::RemainingLabel(_cycleEndUnix - Server::ServerTime::NowUnix()));
}

// Gives the area only when it has a parent too, so callers can use that parent without a check of
// their own.
UiRect* CoralGardenClearBanner::FillArea() const
{
    if (!_gaugeSlider || !_gaugeSlider->Fill())
        return nullptr;
    UiRect* fillArea = _gaugeSlider->Fill()->Parent();
    return fillArea && fillArea->Parent() ? fillArea : nullptr;
}

void CoralGardenClearBanner::LayOutHorizontally()
{
    UiRect* fillArea = FillArea();
    if (!_root || !fillArea)
        return;
    const auto [left, right] = HorizontalEdgesIn(*_root, *fillArea->Parent());
    CentreHorizontally(*fillArea, left, right);
    // Markers and fill area share a parent, so the area's edges serve for the markers directly.
    // From -460 to 460, a share of 0.1 lands at -368 and 0.63 at 119.6.
    const auto [areaLeft, areaRight] = HorizontalEdgesIn(*fillArea, *fillArea->Parent());
    const std::size_t placed = std::min(_markerSlots.size(), _markerNormalizedXs.size());
    for (std::size_t index = 0; index < placed; ++index)
    {
        const Ref<Image>& marker = _markerSlots[index].marker;
        if (marker)
            marker->GetRect().SetAnchoredX(areaLeft +
                                           (areaRight - areaLeft) * std::clamp(_markerNormalizedXs[index], 0.0f, 1.0f));
    }
}

std::vector<CoralGardenBannerSlotModel> CoralGardenClearBanner::BindMarkers(
    const std::optional<CoralGardenSnapshot>& snapshot)
{
    std::vector<CoralGardenBannerSlotModel> window =
        CoralGardenBannerPresenter::Window(snapshot, CountOf(_markerSlots));
    // Two parallel lists, the level and the x of each marker in the window, which LevelToX reads
    // later. They are refilled from zero so that nothing of a longer earlier window remains.
    _slotLevels.assign(window.size(), 0);
    _slotXs.assign(window.size(), 0.0f);
    for (int index = 0; index < CountOf(_markerSlots); ++index)
    {
        const CoralGardenBannerMarkerSlot& slot = _markerSlots[index];
        if (!slot.marker)
            continue;
        const bool shown = index < CountOf(window);
        slot.marker->SetActive(shown);
        if (!shown)
            continue;
        const CoralGardenBannerSlotModel& model = window[index];
        slot.marker->SetSpriteKey(MarkerSprite(model.Marker));
        if (slot.label)
            slot.label->SetText(model.Marker == CoralGardenMarkerKind::Claimed ? "" : Format("{0}", model.Level));
        _slotLevels[index] = model.Level;
        _slotXs[index] = slot.marker->GetRect().AnchoredPosition().x;
    }
    return window;
}

void CoralGardenClearBanner::BindTrack(const std::optional<CoralGardenSnapshot>& snapshot,
                                       const std::vector<CoralGardenBannerSlotModel>& window)
{
    if (!_trackVisual || !_root || window.empty() || !_trackVisual->Parent())
        return;
    // The limits lie beyond the card's edges and so outside the lane's clip, which hides a track
    // end placed there.
    const auto [left, right] = HorizontalEdgesIn(*_root, *_trackVisual->Parent());
    const auto [trackLeft, trackRight] = CoralGardenBannerPresenter::TrackRange(
        snapshot, window, _slotXs, left - _hiddenTrackEndOverscan, right + _hiddenTrackEndOverscan);
    CentreHorizontally(*_trackVisual, trackLeft, trackRight);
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

// One x moves the submarine and the fill together. With an area from -460 to 460, x 0 gives 460 /
// 920 = 0.5; an x beyond either side is clamped to 0 or 1, and an area without width gives 0.
void CoralGardenClearBanner::SetSubmarineLocalX(float x)
{
    _submarine->SetAnchoredX(x);
    UiRect* fillArea = FillArea();
    if (!fillArea)
        return;
    const auto [left, right] = HorizontalEdgesIn(*fillArea, *fillArea->Parent());
    const float width = right - left;
    _gaugeSlider->SetValueWithoutNotify(width > 0.0f ? std::clamp((x - left) / width, 0.0f, 1.0f) : 0.0f);
    UiRect& fill = *_gaugeSlider->Fill();
    fill.SetOffsetMin({-_fillLeftOverscan, fill.OffsetMin().y});
}

void CoralGardenClearBanner::SetSubmarineLevel(float level)
{
    SetSubmarineLocalX(LevelToX(level));
}

void CoralGardenClearBanner::PlaySubmarineMotion(const CoralGardenSnapshot& snapshot, int previousLevel,
                                                 float startDelay)
{
    if (!_submarine)
        return;
    const int level = snapshot.Level;
    // A previous level above the current one is cut down to it: 7 before and 4 now plans from 4 to
    // 4, so the submarine does not sink here.
    const CoralGardenChoreography plan = CoralGardenChoreographer::Plan(std::min(previousLevel, level), level,
                                                                        snapshot.Chests, snapshot.CheckpointLevel);
    // Only the levels of the plan's first move are used; the banner has its own duration and ease.
    const auto step = std::ranges::find(plan.Steps, CoralGardenStepKind::MoveDisplayLevel, &CoralGardenStep::Kind);
    if (step == plan.Steps.end())
    {
        // With no move the submarine still has to be put on its level, and whoever waits for the
        // banner is released at once.
        SetSubmarineLocalX(LevelToX(static_cast<float>(level)));
        Completed.Raise();
        return;
    }
    // From off screen the submarine slides in along x; from its marker it rises through the levels between.
    const float fromLevel = step->FromLevel;
    const float toLevel = step->ToLevel;
    // Set at once, so that the submarine waits at its start during the delay.
    SetSubmarineLocalX(_enterFromOffscreen ? _offscreenEntryX : LevelToX(fromLevel));
    // Tweening the level sends each value through LevelToX, so the motion keeps to the markers'
    // spacing. The entry from off screen has no level to start from and tweens x instead.
    const Tween slide =
        _enterFromOffscreen
            ? Tween::Value(*this, _offscreenEntryX, LevelToX(toLevel), Game::ClearBannerTiming::CoralMove,
                           [this](float x) { SetSubmarineLocalX(x); })
            : Tween::Value(*this, fromLevel, toLevel, Game::ClearBannerTiming::CoralMove,
                           [this](float level) { SetSubmarineLevel(level); });
    _submarineTween = slide.Ease(HesitateEase).Delay(startDelay).Unscaled().OnComplete([this] { Completed.Raise(); });
}

// The alpha group is added on first use. Bind and OnDisable set it back to 1, so a banner that
// faded away can be shown again.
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
