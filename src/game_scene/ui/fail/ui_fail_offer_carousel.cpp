/*
 * Lays pages side by side and slides between them, by itself or under a finger. Moves go through
 * ApplyLayout, which places the pages around _currentPage. _autoScroll holds one routine at a
 * time: a press swaps the to-and-fro for HoldUntilLifted, a drag stops that too, and the drag's
 * end starts the scroll again. Pages must be added before Set, which limits the count to those it
 * finds.
 */
#include "game_scene/ui/fail/ui_fail_offer_carousel.h"

#include "engine/canvas/ui_tween.h"
#include "engine/input/input.h"
#include "engine/tasks/wait.h"

namespace Pourwell::Game
{
namespace
{
constexpr float SnapDuration = 0.3f;
constexpr float AutoScrollInterval = 3.0f;
// Longer than SnapDuration, so a slide is over before the next interval begins.
constexpr float AutoScrollRest = 0.4f;
constexpr float IntroDelay = 1.0f;
constexpr float EdgeResistance = 0.35f;
constexpr float SideScale = 0.85f;
constexpr float DragThreshold = 50.0f;
constexpr float InactiveDotAlpha = 0.35f;
} // namespace

void UI_FailOfferCarousel::AddPage(UiRect& page, Image& dot)
{
    _pages.push_back({page, dot});
}

void UI_FailOfferCarousel::Set(int pageCount, int startPage)
{
    _pageCount = Clamp(pageCount, 0, CountOf(_pages));
    for (int index = 0; index < CountOf(_pages); ++index)
    {
        _pages[index].rect->SetActive(index < _pageCount);
        _pages[index].dot->SetActive(_pageCount > 1 && index < _pageCount);
    }
    _dragging = _isSwiping = false;
    _autoStep = 1;
    _currentPage = ClampPage(startPage);
    _introPending = _currentPage != 0;
    ApplyLayout(false);
    ResumeAutoScroll();
}

void UI_FailOfferCarousel::OnDisable()
{
    _dragging = _isSwiping = false;
    PauseAutoScroll();
}

void UI_FailOfferCarousel::ResumeAutoScroll()
{
    PauseAutoScroll();
    if (_pageCount > 1 && IsActiveAndEnabled())
        _autoScroll = StartRoutine(AutoScroll());
}

Routine UI_FailOfferCarousel::AutoScroll()
{
    // Taken once: a scroll restarted during the delay keeps the usual rhythm instead of sliding to
    // the first page.
    if (std::exchange(_introPending, false))
    {
        co_await Wait::UnscaledSeconds(IntroDelay);
        SwitchPage(0);
    }
    while (true)
    {
        co_await Wait::UnscaledSeconds(AutoScrollInterval);
        // At an end the clamped step goes nowhere, so the direction turns: three pages run 0, 1,
        // 2, 1, 0.
        if (ClampPage(_currentPage + _autoStep) == _currentPage)
            _autoStep = -_autoStep;
        SwitchPage(_currentPage + _autoStep);
        co_await Wait::UnscaledSeconds(AutoScrollRest);
    }
}

Routine UI_FailOfferCarousel::HoldUntilLifted()
{
    co_await Wait::While(Pointer::IsPressed);
    // The press may have stopped the pages in mid-slide, so they first finish the way to
    // _currentPage.
    ApplyLayout(true);
    co_await AutoScroll();
}

void UI_FailOfferCarousel::StopPagesWhereTheyAre()
{
    for (int index = 0; index < _pageCount; ++index)
        Tween::KillAll(_pages[index].rect->Object());
}

void UI_FailOfferCarousel::SwitchPage(int page)
{
    if (std::exchange(_currentPage, ClampPage(page)) != ClampPage(page))
        ApplyLayout(true);
}

void UI_FailOfferCarousel::ApplyLayout(bool animate, float dragOffset)
{
    for (int index = 0; index < _pageCount; ++index)
    {
        UiRect& page = *_pages[index].rect;
        const bool current = index == _currentPage;
        const float x = PageOffsetX * static_cast<float>(index - _currentPage) + dragOffset;
        // An older tween would pull the page against its new position, above all while a finger
        // drags it.
        Tween::KillAll(page.Object());
        for (const Tween& move : {UiTween::MoveX(page, x, SnapDuration),
                                  Tween::Scale(page.Object(), current ? 1.0f : SideScale, SnapDuration)})
        {
            move.Ease(Ease::OutCubic).Unscaled();
            if (!animate)
                move.Complete();
        }
        _pages[index].dot->SetAlpha(current ? 1.0f : InactiveDotAlpha);
    }
}

float UI_FailOfferCarousel::DraggedBy(const PointerEvent& event) const
{
    return GetRect().ScreenToLocal(event.position).x - GetRect().ScreenToLocal(event.pressPosition).x;
}

void UI_FailOfferCarousel::OnDragPossible(PointerEvent&)
{
    if (_pageCount < 2)
        return;
    PauseAutoScroll();
    _introPending = false;
    StopPagesWhereTheyAre();
    _autoScroll = StartRoutine(HoldUntilLifted());
}

void UI_FailOfferCarousel::OnDragBegin(const PointerEvent&)
{
    if (_pageCount < 2)
        return;
    PauseAutoScroll();
    _isSwiping = _introPending = false;
    _dragging = true;
}

void UI_FailOfferCarousel::OnDrag(const PointerEvent& event)
{
    if (!_dragging)
        return;
    const float distance = DraggedBy(event);
    // Once over the threshold it stays set for the rest of the drag, even if the finger comes
    // back.
    _isSwiping = _isSwiping || std::abs(distance) >= DragThreshold;
    // With no page beyond, the strip lags behind the finger: a drag of 200 moves it by 70.
    const bool pastEnd = _currentPage == (distance < 0.0f ? _pageCount - 1 : 0);
    ApplyLayout(false, Clamp(distance * (pastEnd ? EdgeResistance : 1.0f), -PageOffsetX, PageOffsetX));
}

void UI_FailOfferCarousel::OnDragEnd(const PointerEvent& event)
{
    // Also false when OnDisable has already ended the drag.
    if (!std::exchange(_dragging, false))
        return;
    const float distance = DraggedBy(event);
    // The final distance decides, not _isSwiping: a swipe brought back to within 50 stays on its
    // page. Leftwards leads to the next page.
    if (std::abs(distance) >= DragThreshold)
        _currentPage = ClampPage(_currentPage + (distance < 0.0f ? 1 : -1));
    ApplyLayout(true);
    ResumeAutoScroll();
    _isSwiping = false;
}
} // namespace Pourwell::Game
