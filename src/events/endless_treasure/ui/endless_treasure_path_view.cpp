/*
 * Moves a small pool of cells over fixed slots. Build hands over the parts, FitToViewport picks
 * how many slots are used, Layout puts cells on them, and PlayEnter or PlayAdvance then animates
 * from that state. The cells' current order is kept apart from the pool: its front is the head,
 * its back the hidden spare, and an advance rotates it by one. One sequence runs at a time, so
 * whatever needs the cells at rest finishes the running one first, which also settles the order.
 * Without a viewport the entry and slot count fall back to fixed values.
 */
#include "events/endless_treasure/ui/endless_treasure_path_view.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/canvas/ui_tween.h"
#include "engine/scene/time.h"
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

// Undoes what an advance leaves on a cell, which ends enlarged, faded out and above its slot, so
// that the same cell can be used again.
void Reset(EndlessTreasureCellView& view, Vec2 position)
{
    view.Object().SetLocalScale(1.0f);
    GroupOf(view).SetAlpha(1.0f);
    view.Rect().SetAnchoredPosition(position);
}
} // namespace

void EndlessTreasurePathView::Build(EndlessTreasurePathParts parts)
{
    _parts = std::move(parts);
}

// Until the first fit _visible is -1, and the count is DefaultSlots or the number of slots,
// whichever is less.
int EndlessTreasurePathView::VisibleSlots() const
{
    return _visible >= 0 ? _visible : std::min(SlotCount(), DefaultSlots);
}

bool EndlessTreasurePathView::HasAnchors() const
{
    return _parts.entry && std::ranges::all_of(_parts.slots, [](const Ref<UiRect>& slot) { return bool(slot); });
}

int EndlessTreasurePathView::FitToViewport()
{
    // The slots are used in pairs, and at least three pairs when there are so many.
    const int pairs = SlotCount() / 2;
    // With 10 slots this gives 6, with 4 slots 4, and with a single slot 0, as half a pair doesn't
    // count.
    const int least = std::min(2 * std::min(pairs, 3), SlotCount());
    int count = least;
    if (_parts.viewport && !_parts.cells.empty() && _parts.cells.front())
    {
        const float bottom = ViewportBottom();
        _fittedBottom = bottom;
        const float cellHeight = _parts.cells.front()->Rect().Height();
        if (SlotCount() >= 8)
        {
            int used = pairs;
            // Looks for the first pair that doesn't fit, judged by its second slot, the lower one.
            // With 10 slots, pair 3 is slots 6 and 7 and pair 4 is slots 8 and 9: if slot 7 fits
            // and slot 9 doesn't, used becomes 4 and 8 slots are shown.
            for (int pair = 3; pair < pairs; ++pair)
            {
                const float lowerEdge = SlotPosition(2 * pair + 1).y - cellHeight / 2.0f - BottomMargin;
                if (lowerEdge < bottom)
                {
                    used = pair;
                    break;
                }
            }
            count = std::min(2 * used, SlotCount());
        }
    }
    SetVisible(count);
    return count;
}

// Takes the viewport's lower corner through world space into the frame of the slots' parent, then
// subtracts that frame's centre, so the result can be compared directly with SlotPosition. Needs a
// viewport; callers check for it.
float EndlessTreasurePathView::ViewportBottom() const
{
    const UiRect* frame = !_parts.slots.empty() && _parts.slots.front() ? _parts.slots.front()->Parent() : nullptr;
    const UiRect& space = frame ? *frame : GetRect();
    const Vec2 corner = _parts.viewport->LocalRect().Min();
    const Vec2 local = space.Object().WorldToLocal(_parts.viewport->Object().LocalToWorld(corner));
    return local.y - space.LocalRect().Center().y;
}

bool EndlessTreasurePathView::RefitIfViewportMoved()
{
    // The fitted bottom is NaN until a fit has measured the viewport. A move during an animation
    // isn't lost: the old value stays, so the difference is found again once the path is at rest.
    if (!_parts.viewport || std::isnan(_fittedBottom) || IsAnimating())
        return false;
    const float bottom = ViewportBottom();
    if (std::abs(bottom - _fittedBottom) <= 1.0f)
        return false;
    // Stored before the event is raised, so that the same move isn't reported again next frame
    // even if no listener refits.
    _fittedBottom = bottom;
    ViewportChanged.Raise();
    return true;
}

void EndlessTreasurePathView::SetVisible(int count)
{
    if (count != _visible)
    {
        // Must come before the order is cleared, because completing an advance rotates the order.
        FinishRunning();
        _visible = count;
        _order.clear();
        // Cells 0 to count stay in use, the last of them as the spare. The rest are hidden here,
        // since Layout touches just the cells in the order.
        for (int i = count + 1; i < CellCount(); ++i)
            _parts.cells[i]->SetActive(false);
    }
    const auto showFirst = [](const auto& parts, int shown) {
        for (int i = 0; i < static_cast<int>(parts.size()); ++i)
        {
            if (parts[i])
                parts[i]->SetActive(i < shown);
        }
    };
    // Links and arrows lie between slots, so there is one less of them than of slots: 6 slots show
    // 5 links and 6 corners.
    showFirst(_parts.links, count - 1);
    showFirst(_parts.arrows, count - 1);
    showFirst(_parts.corners, count);
    FitEntryPipe();
}

void EndlessTreasurePathView::FitEntryPipe()
{
    const int last = VisibleSlots() - 1;
    if (!_parts.entryPipe || last < 0)
        return;
    const Vec2 slot = SlotPosition(last);
    const float width = _parts.entryPipe->Width();
    const bool hasCorner = last < static_cast<int>(_parts.corners.size()) && _parts.corners[last];
    // With a corner piece the pipe stops half its width below the slot's centre; without one it
    // runs half its width past it. For a width of 60, a slot at -500 with a corner and an entry at
    // -1100, top is -530, the length 570 and the pipe's middle -815.
    const float top = slot.y + width * (hasCorner ? -0.5f : 0.5f);
    const float entry = EntryPosition().y;
    const float length = top - entry;
    _parts.entryPipe->SetAnchoredPosition({slot.x, (entry + top) / 2.0f});
    _parts.entryPipe->SetHeight(length);
    const Ref<UiRect> mask = _parts.entryPipe->Object().Find<UiRect>("Mask");
    if (!mask)
        return;
    mask->SetHeight(length);
    const Ref<TextureImage> flow = mask->Object().Find<TextureImage>("Flow");
    if (!flow)
        return;
    flow->GetRect().SetWidth(length);
    Rect uv = flow->UvRect();
    // One repeat of the texture covers four pipe widths, so the pattern keeps its proportions at
    // any length: 570 / 240 shows 2.375 repeats. The lower bound avoids dividing by zero.
    uv.width = length / std::max(4.0f * width, 1.0f);
    flow->SetUvRect(uv);
}

void EndlessTreasurePathView::EnsureOrder()
{
    const int wanted = std::min(VisibleSlots() + 1, CellCount());
    // Rebuilt just when the size differs. An order of the right size is kept, because advances
    // have rotated it and it no longer matches the pool's own sequence.
    if (static_cast<int>(_order.size()) == wanted)
        return;
    _order.assign(_parts.cells.begin(), _parts.cells.begin() + wanted);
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
    return _parts.slots[k]->AnchoredPosition();
}

Vec2 EndlessTreasurePathView::EntryPosition() const
{
    const int last = VisibleSlots() - 1;
    if (!_parts.viewport || last < 0)
    {
        if (_parts.entry)
            return _parts.entry->AnchoredPosition();
        return last < 0 ? Vec2{} : SlotPosition(last) - Vec2{0.0f, EntryDrop};
    }
    const Vec2 slot = SlotPosition(last);
    // Straight below the last slot, at the lower of two heights, so that a waiting cell is off the
    // screen. With the slot at -500 and the viewport's bottom at -800, the choice is between -900
    // and -1000, and -1000 is taken.
    return {slot.x, std::min(slot.y - EntryDrop, ViewportBottom() - BelowScreen)};
}

void EndlessTreasurePathView::FinishRunning()
{
    if (_sequence.IsActive())
        _sequence.Complete();
}

void EndlessTreasurePathView::Cancel()
{
    // Cleared first: completing the sequence runs its callback, which would otherwise call the
    // caller's completion.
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
            // A window shorter than the slots binds the remaining cells to no model.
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
    // With 6 slots 2.0 / 6 is above the cap, so a hop takes 0.24 seconds; with 10 slots it takes
    // 0.2.
    return std::min(EnterTotal / static_cast<float>(std::max(VisibleSlots(), 1)), MaxEnterHop);
}

// t counts hops from the entry. With 6 slots in use, slot 4 is two hops away: entry to slot 5,
// then slot 5 to slot 4. At t = 1.5 the cell is halfway through the second hop, which the ease-out
// turns into 0.75 of its length. Needs a slot below the visible count.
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

// Cell k sets off k hops late and has k fewer hops to travel, so the cells follow one another a
// hop apart and arrive together, after EnterDuration. Layout has to come first, since cells that
// are inactive are passed over.
void EndlessTreasurePathView::PlayEnter(std::function<void()> onDone)
{
    FinishRunning();
    EnsureOrder();
    // Set after FinishRunning, which may still call the completion of the previous animation.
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
                        // The sequence and the stored completion are cleared before the call, so
                        // that done sees IsAnimating as false and may start another animation with
                        // its own completion.
                        _sequence = {};
                        if (auto done = std::exchange(_onDone, nullptr))
                            done();
                    })
                    .Unscaled();
}

// k starts at 1. By default the first mover starts at 0.3 + 0.21 = 0.51 seconds and the second at
// 0.59, while the head, which leaves until 0.65, is still fading.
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
    // Read after FinishRunning, as an earlier advance that has just completed changes which cell
    // is in front.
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
        // Cell k goes to slot k - 1, and the spare at the back takes the last slot in use.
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
                            // The cell that left becomes the spare: A, B, C turns into B, C, A.
                            // This precedes the completion, which may lay out the path by the new
                            // order.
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

void EndlessTreasurePathView::OnUpdate()
{
    const float step = FlowSpeed * Time::UnscaledDelta();
    for (const Ref<TextureImage>& flow : _parts.flows)
    {
        if (!flow)
            continue;
        Rect uv = flow->UvRect();
        // Wrapped to one texture width, so that the offset doesn't grow for as long as the path is
        // shown.
        uv.x = Repeat(uv.x + step, 1.0f);
        flow->SetUvRect(uv);
    }
}

void EndlessTreasurePathView::OnLateUpdate()
{
    RefitIfViewportMoved();
}

// All arrows fade together, 0.55 seconds each way, without end. Arrows have to be built before the
// component is enabled, since nothing else starts the pulse.
void EndlessTreasurePathView::StartArrowPulse()
{
    _arrowTween.Kill();
    if (_parts.arrows.empty())
        return;
    Sequence pulse(*this);
    for (const Ref<Image>& arrow : _parts.arrows)
    {
        if (arrow)
            pulse.Insert(0.0f, UiTween::Fade(*arrow, ArrowAlpha, 0.55f).Ease(Ease::InOutSine));
    }
    _arrowTween = pulse.Loops(Tween::Forever, LoopType::Yoyo).Unscaled();
}
} // namespace Pourwell::EndlessTreasure
