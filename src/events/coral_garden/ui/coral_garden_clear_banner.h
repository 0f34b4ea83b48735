#pragma once

#include "engine/canvas/ui_rect.h"
#include "engine/tween/tween.h"
#include "events/coral_garden/ui/coral_garden_presenters.h"
#include "ui/clear_slot_presenter.h"

#include <optional>
#include <string_view>
#include <vector>

namespace Pourwell
{
class GroupAlpha;
class Image;
class Label;
} // namespace Pourwell

namespace Pourwell::CoralGarden
{
/// The tower's strip on the stage-cleared popup: the chests along a track, and the submarine sliding to the new level.
class CoralGardenClearBanner final : public UiComponent, public IClearSlotPresenter
{
public:
    static constexpr int MarkerSlotCount = 4;
    static constexpr float HiddenTrackEndOverscan = 100.0f;
    static constexpr float OffscreenEntryX = -800.0f;

    /// Builds the strip over the whole slot.
    static CoralGardenClearBanner& Create(UiRect& slot);

    void Bind(const std::optional<CoralGardenSnapshot>& snapshot, bool isRun, int previousLevel, float startDelay);

    bool IsPresenting() const override { return _submarineTween.IsActive(); }
    bool IsVisible() const override { return _root && _root->Object().IsActiveSelf(); }
    void YieldSlot(float duration) override;
    float LevelToX(float level) const;
    static std::string_view MarkerSprite(CoralGardenMarkerKind kind);

private:
    struct MarkerSlot
    {
        Ref<Image> marker;
        Ref<Label> label;
    };

    void OnDisable() override;
    void BindMarkers(const std::optional<CoralGardenSnapshot>& snapshot);
    void SetSubmarineLocalX(float x);
    void SetSubmarineLevel(float level);
    void PlaySubmarineMotion(const CoralGardenSnapshot& snapshot, int previousLevel, float startDelay);

    Ref<UiRect> _root;
    Ref<UiRect> _track;
    Ref<Image> _fill;
    Ref<UiRect> _submarine;
    Ref<Label> _remainingLabel;
    bool _enterFromOffscreen = true;
    std::vector<MarkerSlot> _markerSlots;
    std::vector<float> _markerNormalizedXs{0.06f, 0.37f, 0.68f, 0.97f};
    Tween _submarineTween;
    std::vector<int> _slotLevels;
    std::vector<float> _slotXs;
    Tween _yieldFade;
    Ref<GroupAlpha> _yieldGroup;
};
} // namespace Pourwell::CoralGarden
