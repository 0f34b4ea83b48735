#pragma once

#include "base/event.h"
#include "engine/canvas/ui_rect.h"
#include "engine/tween/tween.h"
#include "events/endless_treasure/ui/endless_treasure_ladder_presenter.h"

#include <functional>
#include <limits>
#include <span>
#include <vector>

namespace Pourwell
{
class Image;
class TextureImage;
} // namespace Pourwell

namespace Pourwell::EndlessTreasure
{
class EndlessTreasureCellView;

/// What the path is drawn with, as its screen lays it out. Every part but the slots and the cells may be left out.
struct EndlessTreasurePathParts
{
    /// Head first, used in pairs, each later pair lower on the screen.
    std::vector<Ref<UiRect>> slots;
    /// At least one more than the slots.
    std::vector<Ref<EndlessTreasureCellView>> cells;
    /// Link i joins slot i and slot i + 1; arrow i lies on it.
    std::vector<Ref<UiRect>> links;
    std::vector<Ref<Image>> arrows;
    /// Corner i belongs to slot i.
    std::vector<Ref<UiRect>> corners;
    /// Textures that scroll along the path, towards its head.
    std::vector<Ref<TextureImage>> flows;
    /// The pipe from the entry up to the last slot in use, with its child "Mask" and under that its texture "Flow".
    Ref<UiRect> entryPipe;
    /// The visible area: its bottom edge decides how many slots are used.
    Ref<UiRect> viewport;
    /// Where the cells come from without a viewport.
    Ref<UiRect> entry;
};

/// The ladder as a fixed path of slots over which a pool of cells moves: the front cell at the head, the next ones
/// behind it, and a spare waiting at the entry below. Nothing scrolls: a claim sends the head cell away and moves the
/// others up one slot. It knows nothing of the ladder's rules.
class EndlessTreasurePathView final : public UiComponent
{
public:
    static constexpr int DefaultSlots = 6;
    static constexpr float MaxEnterHop = 0.24f;
    static constexpr float EnterTotal = 2.0f;
    static constexpr float EntryDrop = 400.0f;
    static constexpr float BottomMargin = 30.0f;
    static constexpr float BelowScreen = 200.0f;

    using Bind = std::function<void(EndlessTreasureCellView& view, const OptionalSlotModel& model)>;

    /// Raised after a frame in which the viewport's bottom moved while nothing animated: the path should be fitted
    /// again.
    Event<> ViewportChanged;

    void Build(EndlessTreasurePathParts parts);

    /// Chooses the slots in use, and returns their count.
    int FitToViewport();
    /// Raises ViewportChanged when the viewport's bottom has moved since the last fit.
    bool RefitIfViewportMoved();
    void Layout(std::span<const OptionalSlotModel> window, const Bind& bind);
    void PlayEnter(std::function<void()> onDone);
    void PlayAdvance(const OptionalSlotModel& entering, const Bind& bind, std::function<void()> onDone);
    /// Forgets the completion and finishes what runs.
    void Cancel();

    /// None outside the slots in use.
    Ref<EndlessTreasureCellView> AtSlot(int k);
    int VisibleSlots() const;
    int SlotCount() const { return static_cast<int>(_parts.slots.size()); }
    int CellCount() const { return static_cast<int>(_parts.cells.size()); }
    const std::vector<Ref<EndlessTreasureCellView>>& Cells() const { return _parts.cells; }
    bool IsAnimating() const { return _sequence.IsActive(); }
    bool HasAnchors() const;
    float EnterHopDuration() const;
    float EnterDuration() const { return EnterHopDuration() * static_cast<float>(VisibleSlots()); }
    /// When the k-th mover of an advance sets off.
    float MoveStart(int k) const;

    float MoveDuration = 0.4f;
    float Stagger = 0.08f;
    float LeaveDuration = 0.35f;
    float ClaimHold = 0.3f;
    /// Of the flows' textures, a second.
    float FlowSpeed = 0.6f;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void OnLateUpdate() override;

    void SetVisible(int count);
    void EnsureOrder();
    void FinishRunning();
    Vec2 SlotPosition(int k) const;
    Vec2 EntryPosition() const;
    /// In the slots' frame, from their parent's centre, as their anchored positions are.
    float ViewportBottom() const;
    void FitEntryPipe();
    void PlaceOnRoute(UiRect& rect, float t, int slot);
    void StartArrowPulse();

    EndlessTreasurePathParts _parts;
    float _fittedBottom = std::numeric_limits<float>::quiet_NaN();
    std::vector<Ref<EndlessTreasureCellView>> _order;
    int _visible = -1;
    Tween _sequence;
    Tween _arrowTween;
    std::function<void()> _onDone;
};
} // namespace Pourwell::EndlessTreasure
