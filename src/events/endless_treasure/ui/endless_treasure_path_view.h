#pragma once

#include "engine/canvas/ui_rect.h"
#include "engine/tween/tween.h"
#include "events/endless_treasure/ui/endless_treasure_ladder_presenter.h"

#include <functional>
#include <span>
#include <vector>

namespace Pourwell
{
class Image;
}

namespace Pourwell::EndlessTreasure
{
class EndlessTreasureCellView;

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

    using Bind = std::function<void(EndlessTreasureCellView& view, const OptionalSlotModel& model)>;

    /// The slots, head first, and a pool with one cell more than them.
    void Build(std::vector<Ref<UiRect>> slots, std::vector<Ref<EndlessTreasureCellView>> cells,
               std::vector<Ref<Image>> arrows);

    int FitToViewport();
    void Layout(std::span<const OptionalSlotModel> window, const Bind& bind);
    void PlayEnter(std::function<void()> onDone);
    void PlayAdvance(const OptionalSlotModel& entering, const Bind& bind, std::function<void()> onDone);
    /// Forgets the completion and finishes what runs.
    void Cancel();

    /// None outside the slots in use.
    Ref<EndlessTreasureCellView> AtSlot(int k);
    int VisibleSlots() const;
    int SlotCount() const { return static_cast<int>(_slots.size()); }
    int CellCount() const { return static_cast<int>(_cells.size()); }
    const std::vector<Ref<EndlessTreasureCellView>>& Cells() const { return _cells; }
    bool IsAnimating() const { return _sequence.IsActive(); }
    float EnterHopDuration() const;
    float EnterDuration() const { return EnterHopDuration() * static_cast<float>(VisibleSlots()); }
    /// When the k-th mover of an advance sets off.
    float MoveStart(int k) const;

    float MoveDuration = 0.4f;
    float Stagger = 0.08f;
    float LeaveDuration = 0.35f;
    float ClaimHold = 0.3f;

private:
    void OnEnable() override;
    void OnDisable() override;

    void SetVisible(int count);
    void EnsureOrder();
    void FinishRunning();
    Vec2 SlotPosition(int k) const;
    Vec2 EntryPosition() const;
    void PlaceOnRoute(UiRect& rect, float t, int slot);
    void StartArrowPulse();

    std::vector<Ref<UiRect>> _slots;
    std::vector<Ref<EndlessTreasureCellView>> _cells;
    std::vector<Ref<Image>> _arrows;
    std::vector<Ref<EndlessTreasureCellView>> _order;
    int _visible = -1;
    Tween _sequence;
    Tween _arrowTween;
    std::function<void()> _onDone;
};
} // namespace Pourwell::EndlessTreasure
