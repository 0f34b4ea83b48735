#pragma once

#include "engine/canvas/image.h"
#include "engine/canvas/pointer_handlers.h"

namespace Pourwell::Game
{
/// A strip of pages that can be swiped, and that moves to and fro by itself, on unscaled time. A finger on it holds it
/// where it is until the finger lifts, so that a tap reaches the page that was under it when it went down.
class UI_FailOfferCarousel final : public UiComponent, public IDragHandler
{
public:
    static constexpr float PageOffsetX = 876.0f;

    void AddPage(UiRect& page, Image& dot);
    /// Shows the first pages. From a later start it slides back to the first after a moment.
    void Set(int pageCount, int startPage);
    void PauseAutoScroll() { _autoScroll.Stop(); }
    void ResumeAutoScroll();

    int PageCount() const { return _pageCount; }
    int CurrentPage() const { return _currentPage; }
    bool IsSwiping() const { return _isSwiping; }
    void SwitchPage(int page);
    int ClampPage(int page) const { return Clamp(page, 0, std::max(_pageCount - 1, 0)); }

    void OnDragPossible(PointerEvent& event) override;
    void OnDragBegin(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnDragEnd(const PointerEvent& event) override;

private:
    struct Page
    {
        Ref<UiRect> rect;
        Ref<Image> dot;
    };

    void OnDisable() override;
    Routine AutoScroll();
    Routine HoldUntilLifted();
    void StopPagesWhereTheyAre();
    void ApplyLayout(bool animate, float dragOffset = 0.0f);
    float DraggedBy(const PointerEvent& event) const;

    std::vector<Page> _pages;
    int _pageCount = 0;
    int _currentPage = 0;
    int _autoStep = 1;
    bool _introPending = false;
    bool _dragging = false;
    bool _isSwiping = false;
    Routine _autoScroll;
};
} // namespace Pourwell::Game
