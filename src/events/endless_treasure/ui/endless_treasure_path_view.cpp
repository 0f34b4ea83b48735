#include "events/endless_treasure/ui/endless_treasure_path_view.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/canvas/ui_tween.h"
#include "events/endless_treasure/ui/endless_treasure_cell_view.h"

#include <algorithm>
#include <cmath>

namespace Pourwell::EndlessTreasure
{
namespace
{
constexpr float LeaveRise = 80.0f;
constexpr float LeaveScale = 1.25f;
constexpr float ArrivePunch = 0.06f;
constexpr float ArrowAlpha = 0.55f;

GroupAlpha& GroupOf(EndlessTreasureCellView& view)
{
    return view.Object().GetOrAdd<GroupAlpha>();
}

void Reset(EndlessTreasureCellView& view, Vec2 position)
{
    view.Object().SetLocalScale(1.0f);
    GroupOf(view).SetAlpha(1.0f);
    view.Rect().SetAnchoredPosition(position);
}
} // namespace

void EndlessTreasurePathView::Build(std::vector<Ref<UiRect>> slots, std::vector<Ref<EndlessTreasureCellView>> cells,
                                    std::vector<Ref<Image>> arrows)
{
    _slots = std::move(slots);
    _cells = std::move(cells);
    _arrows = std::move(arrows);
}

int EndlessTreasurePathView::VisibleSlots() const
{
    return _visible >= 0 ? _visible : std::min(SlotCount(), DefaultSlots);
}

int EndlessTreasurePathView::FitToViewport()
{
    // The slots are used in pairs; a path of this size always fits the popup's card.
    const int pairs = SlotCount() / 2;
    const int count = std::min(2 * std::min(pairs, 3), SlotCount());
    SetVisible(count);
    return count;
}

void EndlessTreasurePathView::SetVisible(int count)
{
    if (count != _visible)
    {
        FinishRunning();
        _visible = count;
        _order.clear();
        for (int i = count + 1; i < CellCount(); ++i)
            _cells[i]->SetActive(false);
    }
    for (int i = 0; i < static_cast<int>(_arrows.size()); ++i)
        _arrows[i]->SetActive(i < count - 1);
}

void EndlessTreasurePathView::EnsureOrder()
{
    const int wanted = std::min(VisibleSlots() + 1, CellCount());
    if (static_cast<int>(_order.size()) == wanted)
        return;
    _order.assign(_cells.begin(), _cells.begin() + wanted);
}

Ref<EndlessTreasureCellView> EndlessTreasurePathView::AtSlot(int k)
{
    EnsureOrder();
    if (k < 0 || k >= static_cast<int>(_order.size()))
        return nullptr;
    return _order[k];
}

Vec2 EndlessTreasurePathView::SlotPosition(int k) const
{
    return _slots[k]->AnchoredPosition();
}

Vec2 EndlessTreasurePathView::EntryPosition() const
{
    const int last = VisibleSlots() - 1;
    if (last < 0)
        return {};
    const Vec2 slot = SlotPosition(last);
    return {slot.x, slot.y - EntryDrop};
}

void EndlessTreasurePathView::FinishRunning()
{
    if (_sequence.IsActive())
        _sequence.Complete();
}

void EndlessTreasurePathView::Cancel()
{
    _onDone = nullptr;
    FinishRunning();
}

void EndlessTreasurePathView::Layout(std::span<const OptionalSlotModel> window, const Bind& bind)
{
    FinishRunning();
    EnsureOrder();
    const int visible = VisibleSlots();
    for (int k = 0; k < static_cast<int>(_order.size()); ++k)
    {
        EndlessTreasureCellView& view = *_order[k];
        if (k < visible)
        {
            Reset(view, SlotPosition(k));
            bind(view, k < static_cast<int>(window.size()) ? window[k] : std::nullopt);
        }
        else
        {
            Reset(view, EntryPosition());
            view.SetActive(false);
        }
    }
}

float EndlessTreasurePathView::EnterHopDuration() const
{
    return std::min(EnterTotal / static_cast<float>(std::max(VisibleSlots(), 1)), MaxEnterHop);
}

void EndlessTreasurePathView::PlaceOnRoute(UiRect& rect, float t, int slot)
{
    // The route runs from the entry up through the last slot, the one before it, and so on down to its own slot.
    const int visible = VisibleSlots();
    const int segments = visible - slot;
    if (t >= static_cast<float>(segments))
    {
        rect.SetAnchoredPosition(SlotPosition(slot));
        return;
    }
    const int segment = std::clamp(static_cast<int>(std::floor(t)), 0, segments - 1);
    float f = t - static_cast<float>(segment);
    if (segment == segments - 1)
        f = 1.0f - (1.0f - f) * (1.0f - f);
    const Vec2 from = segment == 0 ? EntryPosition() : SlotPosition(visible - segment);
    const Vec2 to = SlotPosition(visible - segment - 1);
    rect.SetAnchoredPosition(from + (to - from) * f);
}

void EndlessTreasurePathView::PlayEnter(std::function<void()> onDone)
{
    FinishRunning();
    EnsureOrder();
    _onDone = std::move(onDone);
    const float hop = EnterHopDuration();
    const int visible = VisibleSlots();
    Sequence sequence(*this);
    for (int k = 0; k < std::min(visible, static_cast<int>(_order.size())); ++k)
    {
        EndlessTreasureCellView& view = *_order[k];
        if (!view.Object().IsActiveSelf())
            continue;
        view.Rect().SetAnchoredPosition(EntryPosition());
        const int segments = visible - k;
        UiRect& rect = view.Rect();
        sequence.Insert(hop * static_cast<float>(k),
                        Tween::Progress(view, hop * static_cast<float>(segments), [this, &rect, segments, k](float p) {
                            PlaceOnRoute(rect, p * static_cast<float>(segments), k);
                        }).Ease(Ease::Linear));
        sequence.Insert(hop * static_cast<float>(k + segments),
                        Tween::PunchScale(view.Object(), {ArrivePunch, ArrivePunch}, 0.2f, 5, 0.6f));
    }
    _sequence = sequence
                    .OnComplete([this] {
                        _sequence = {};
                        if (auto done = std::exchange(_onDone, nullptr))
                            done();
                    })
                    .Unscaled();
}

float EndlessTreasurePathView::MoveStart(int k) const
{
    return ClaimHold + 0.6f * LeaveDuration + Stagger * static_cast<float>(k - 1);
}

void EndlessTreasurePathView::PlayAdvance(const OptionalSlotModel& entering, const Bind& bind,
                                          std::function<void()> onDone)
{
    FinishRunning();
    EnsureOrder();
    _onDone = std::move(onDone);
    const Ref<EndlessTreasureCellView> leaving = _order.front();
    const Ref<EndlessTreasureCellView> arriving = _order.back();
    Reset(*arriving, EntryPosition());
    bind(*arriving, entering);
    leaving->ShowClaimed();

    const int visible = VisibleSlots();
    UiRect& leavingRect = leaving->Rect();
    Sequence sequence(*this);
    sequence.AppendInterval(ClaimHold)
        .Append(
            UiTween::MoveY(leavingRect, leavingRect.AnchoredPosition().y + LeaveRise, LeaveDuration).Ease(Ease::InQuad))
        .Join(Tween::Scale(leaving->Object(), LeaveScale, LeaveDuration))
        .Join(UiTween::Fade(GroupOf(*leaving), 0.0f, LeaveDuration));
    for (int k = 1; k < static_cast<int>(_order.size()); ++k)
    {
        sequence.Insert(MoveStart(k),
                        UiTween::Move(_order[k]->Rect(), SlotPosition(std::min(k - 1, visible - 1)), MoveDuration)
                            .Ease(Ease::OutBack, 1.2f));
    }
    _sequence = sequence
                    .OnComplete([this, leaving] {
                        if (leaving)
                        {
                            Reset(*leaving, EntryPosition());
                            leaving->SetActive(false);
                            std::rotate(_order.begin(), _order.begin() + 1, _order.end());
                        }
                        _sequence = {};
                        if (auto done = std::exchange(_onDone, nullptr))
                            done();
                    })
                    .Unscaled();
}

void EndlessTreasurePathView::OnEnable()
{
    StartArrowPulse();
}

void EndlessTreasurePathView::OnDisable()
{
    _arrowTween.Kill();
    Cancel();
}

void EndlessTreasurePathView::StartArrowPulse()
{
    _arrowTween.Kill();
    if (_arrows.empty())
        return;
    Sequence pulse(*this);
    for (const Ref<Image>& arrow : _arrows)
    {
        if (arrow)
            pulse.Insert(0.0f, UiTween::Fade(*arrow, ArrowAlpha, 0.55f).Ease(Ease::InOutSine));
    }
    _arrowTween = pulse.Loops(Tween::Forever, LoopType::Yoyo).Unscaled();
}
} // namespace Pourwell::EndlessTreasure
