#pragma once

#include "engine/canvas/ui_rect.h"
#include "engine/tween/tween.h"
#include "events/coral_garden/ui/coral_garden_presenters.h"
#include "ui/clear_slot_presenter.h"
#include "ui/widgets/second_ticker.h"

#include <optional>
#include <string_view>
#include <vector>

namespace Pourwell
{
class GroupAlpha;
class Image;
class Label;
class Slider;
} // namespace Pourwell

namespace Pourwell::CoralGarden
{
/// One marker place on the strip: its picture and its level.
struct CoralGardenBannerMarkerSlot
{
    Ref<Image> marker;
    Ref<Label> label;
};

/// The tower's strip on the stage-cleared popup: the chests along a track, and the submarine sliding to the new level.
class CoralGardenClearBanner final : public UiComponent, public IClearSlotPresenter
{
public:
    static constexpr int MarkerSlotCount = 4;

    /// Builds the strip in the middle of the slot.
    static CoralGardenClearBanner& Create(UiRect& slot);

    void Bind(const std::optional<CoralGardenSnapshot>& snapshot, bool isRun, int previousLevel, float startDelay);

    bool IsPresenting() const override { return _submarineTween.IsActive(); }
    bool IsVisible() const override { return _root && _root->Object().IsActiveSelf(); }
    void YieldSlot(float duration) override;
    float LevelToX(float level) const;
    std::string_view MarkerSprite(CoralGardenMarkerKind kind) const;
    /// A slow start to 0.08 over the first quarter, then a cubic ease-out to the end.
    static float HesitateEase(float t);

private:
    void OnDisable() override;
    void OnUpdate() override;
    void LayOutHorizontally();
    std::vector<CoralGardenBannerSlotModel> BindMarkers(const std::optional<CoralGardenSnapshot>& snapshot);
    void BindTrack(const std::optional<CoralGardenSnapshot>& snapshot,
                   const std::vector<CoralGardenBannerSlotModel>& window);
    /// The gauge's fill area, when the gauge has one under a rectangle.
    UiRect* FillArea() const;
    void SetSubmarineLocalX(float x);
    void SetSubmarineLevel(float level);
    void PlaySubmarineMotion(const CoralGardenSnapshot& snapshot, int previousLevel, float startDelay);

    Ref<UiRect> _root;
    Ref<Slider> _gaugeSlider;
    Ref<UiRect> _trackVisual;
    float _hiddenTrackEndOverscan = 100.0f;
    float _fillLeftOverscan = 34.0f;
    Ref<UiRect> _submarine;
    Ref<Label> _remainingLabel;
    /// The server second at which the tower's cycle ends; 0 while none is shown.
    std::int64_t _cycleEndUnix = 0;
    SecondTicker _ticker;
    bool _enterFromOffscreen = true;
    float _offscreenEntryX = -800.0f;
    std::vector<CoralGardenBannerMarkerSlot> _markerSlots;
    std::vector<float> _markerNormalizedXs;
    std::string_view _markerLocked;
    std::string_view _markerReached;
    std::string_view _markerClaimed;
    Tween _submarineTween;
    std::vector<int> _slotLevels;
    std::vector<float> _slotXs;
    Tween _yieldFade;
    Ref<GroupAlpha> _yieldGroup;
};
} // namespace Pourwell::CoralGarden
