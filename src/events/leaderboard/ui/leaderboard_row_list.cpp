/*
 * Scrolls a board through a small pool of row views, pins a copy of the player's row to an edge
 * and drives the two jump buttons. Refresh turns the scroll offset into a range of row indexes,
 * gives back the views that left it, binds those that entered and raises VisibleRangeChanged. The
 * sticky row listens to that event and also checks on every late update, because its choice
 * depends on exact positions and not just on the range. Bind the list before the sticky row, which
 * may take the player's row from it.
 */
#include "events/leaderboard/ui/leaderboard_row_list.h"

#include "engine/canvas/scroll_view.h"
#include "events/leaderboard/ui/leaderboard_row_view.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Pourwell::Leaderboard
{
namespace
{
constexpr float EdgeSlack = 4.0f;

/// "Row_007".
std::string RowName(int index)
{
    std::string digits = std::to_string(index);
    if (digits.size() < 3)
        digits.insert(0, 3 - digits.size(), '0');
    return "Row_" + digits;
}

bool IsLevelBoard(LeaderboardBoard board)
{
    return board == LeaderboardBoard::World || board == LeaderboardBoard::Country;
}
} // namespace

LeaderboardRowList& LeaderboardRowList::Create(UiRect& rect)
{
    ScrollView& scroll = ScrollView::Build(rect);
    scroll.SetEdges(ScrollEdges::Clamped);
    LeaderboardRowList& list = rect.Add<LeaderboardRowList>();
    list._scroll = scroll;
    list._content = scroll.Content();
    // A drag ends a running jump, which would otherwise keep writing the scroll offset against the
    // player's finger.
    scroll.DragBegan.Add(&list, &LeaderboardRowList::StopJump);
    return list;
}

void LeaderboardRowList::OnDisable()
{
    StopJump();
}

void LeaderboardRowList::OnDestroy()
{
    if (_scroll)
        _scroll->DragBegan.Remove(this);
}

void LeaderboardRowList::Bind(const std::vector<LeaderboardRowSnapshot>& rows, LeaderboardBoard board, int displayCount,
                              const Profile::ProfileService* profile, bool resetScroll)
{
    _profile = profile;
    _board = board;
    _displayCount = displayCount;
    _rows = rows;
    const auto mine = std::ranges::find_if(_rows, &LeaderboardRowSnapshot::IsMe);
    _myIndex = mine == _rows.end() ? -1 : static_cast<int>(mine - _rows.begin());
    // The player's row beyond the listed ranks is the sticky row's alone.
    const bool isLast = _myIndex >= 0 && _myIndex == Count() - 1;
    // With displayCount 1000, a last row of the player's at rank 4200 is dropped and _myIndex
    // becomes -1, which the sticky row takes as a reason to stay at the bottom.
    if (IsLevelBoard(board) && isLast && _rows.back().Rank > displayCount)
    {
        _rows.pop_back();
        _myIndex = -1;
    }
    // Room for one row more than the board has: 10 rows give 10 + 150 * 11 = 1660, while the last
    // row ends at 10 + 1350 + 136 = 1496. The 164 units left let it scroll clear of a row pinned
    // at the bottom.
    if (_content)
        _content->SetHeight(TopPadding + RowHeight * static_cast<float>(Count() + 1));
    if (resetScroll)
    {
        StopJump();
        SetScrollY(0.0f);
    }
    // Refresh returns early on an unchanged range, so new data for the same indexes needs this
    // flag to reach the views.
    _rebind = true;
    _first = _last = -1;
    Refresh();
}

void LeaderboardRowList::OnLateUpdate()
{
    Refresh();
}

void LeaderboardRowList::Refresh()
{
    if (!_content || !_scroll)
        return;
    // Handled before the range is computed, as std::clamp below needs count - 1 to be at least 0.
    if (_rows.empty())
    {
        for (const Ref<LeaderboardRowView>& view : _pool)
        {
            if (view)
                view->Object().SetActive(false);
        }
        _bound.clear();
        _first = _last = -1;
        VisibleRangeChanged.Raise(-1, -1);
        return;
    }

    const float y = std::max(0.0f, _content->AnchoredPosition().y - TopPadding);
    const float height = _scroll->Viewport().Height();
    const int count = Count();
    // With an anchored y of 1000, a viewport height of 900 and 20 rows, y is 990: 990 / 150 floors
    // to 6, less 1 is row 5, and 1890 / 150 floors to 12, plus 1 is row 13. The spare row at both
    // ends has its view before it scrolls in.
    const int first = std::clamp(static_cast<int>(std::floor(y / RowHeight)) - 1, 0, count - 1);
    const int last = std::clamp(static_cast<int>(std::floor((y + height) / RowHeight)) + 1, first, count - 1);
    if (first == _first && last == _last && !_rebind)
        return;
    _first = first;
    _last = last;

    // Views out of range are given back first, so that Acquire can hand them to the rows that
    // enter; in the other order the pool would grow.
    for (auto it = _bound.begin(); it != _bound.end();)
    {
        if (it->first >= first && it->first <= last)
        {
            ++it;
            continue;
        }
        if (it->second)
            it->second->Object().SetActive(false);
        it = _bound.erase(it);
    }
    for (int index = first; index <= last; ++index)
    {
        const auto bound = _bound.find(index);
        if (!_rebind && bound != _bound.end() && bound->second)
            continue;
        LeaderboardRowView& view = bound != _bound.end() && bound->second ? *bound->second : Acquire();
        _bound[index] = view;
        view.GetRect().SetAnchoredPosition({0.0f, -(TopPadding + RowHeight * static_cast<float>(index))});
        view.Object().SetActive(true);
        view.Object().SetName(RowName(index));
        view.Bind(_rows[index], LeaderboardPanelPresenter::PresentRow(_rows[index], _board, _displayCount), _profile);
    }
    _rebind = false;
    VisibleRangeChanged.Raise(first, last);
}

// A view is free when it still exists, is inactive and stands for no index in _bound. A new one is
// made when none is free, so the pool grows with the largest number of rows shown at once.
LeaderboardRowView& LeaderboardRowList::Acquire()
{
    for (const Ref<LeaderboardRowView>& view : _pool)
    {
        const bool isBound =
            std::ranges::any_of(_bound, [&](const auto& entry) { return entry.second.Get() == view.Get(); });
        if (view && !view->Object().IsActiveSelf() && !isBound)
            return *view;
    }
    LeaderboardRowView& view = LeaderboardRowView::Create(*_content, "Row");
    _pool.emplace_back(view);
    return view;
}

void LeaderboardRowList::StopJump()
{
    _jumpTween.Kill();
    _jumpTween = {};
}

void LeaderboardRowList::SetScrollY(float y)
{
    if (_content)
        _content->SetAnchoredY(y);
}

void LeaderboardRowList::JumpTo(float targetY)
{
    if (!_content)
        return;
    StopJump();
    if (_scroll)
        _scroll->StopMovement();
    const float from = _content->AnchoredPosition().y;
    const float distance = std::abs(targetY - from);
    if (distance < 0.5f)
    {
        SetScrollY(targetY);
        Refresh();
        return;
    }
    // Time follows distance within limits: 3000 units take 0.33 s, 900 units would take 0.1 s and
    // get 0.12 s, and 9000 units would take 1 s and get 0.45 s.
    const float duration = std::clamp(distance / std::max(1.0f, JumpSpeed), JumpMinDuration, JumpMaxDuration);
    _jumpTween = Tween::Value(*this, from, targetY, duration,
                              [this](float y) {
                                  SetScrollY(y);
                                  Refresh();
                              })
                     .Ease(Ease::OutCubic)
                     .Unscaled()
                     .OnComplete([this] {
                         _jumpTween = {};
                         Refresh();
                     });
}

void LeaderboardRowList::ScrollToBottom()
{
    if (!_scroll || !_content)
        return;
    JumpTo(std::max(0.0f, _content->Height() - _scroll->Viewport().Height()));
}

StickySide LeaderboardRowList::StickyFor() const
{
    return LeaderboardPanelPresenter::StickyPlacement(_myIndex, _first, _last);
}

// Computed from the index alone, so it works for rows that have no view. Row 4 at an anchored y of
// 300 gives a top of 10 + 600 - 300 = 310 and a bottom of 446; a row that starts above the
// viewport gives a negative top.
bool LeaderboardRowList::TryGetRowViewportBounds(int index, float& top, float& bottom) const
{
    top = bottom = 0.0f;
    if (index < 0 || index >= Count() || !_content || !_scroll)
        return false;
    // The content hangs from the viewport's top edge, and moves up by its anchored y.
    const float rowTop = TopPadding + RowHeight * static_cast<float>(index) - _content->AnchoredPosition().y;
    top = rowTop;
    bottom = rowTop + LeaderboardRowView::Size.y;
    return true;
}

bool LeaderboardRowList::TryGetViewportBounds(const UiRect& target, float& top, float& bottom) const
{
    top = bottom = 0.0f;
    if (!_scroll)
        return false;
    const UiRect& viewport = _scroll->Viewport();
    const Rect area = target.RectIn(viewport.Object());
    const float viewportTop = viewport.LocalRect().Max().y;
    // Local y grows upward, so the viewport's top edge minus the target's highest point is the
    // distance down to it: 400 - 390 = 10.
    top = viewportTop - area.Max().y;
    bottom = viewportTop - area.Min().y;
    return true;
}

float LeaderboardRowList::ScrollY() const
{
    return _content ? std::max(0.0f, _content->AnchoredPosition().y) : 0.0f;
}

float LeaderboardRowList::MaxScrollY() const
{
    if (!_content || !_scroll)
        return 0.0f;
    return std::max(0.0f, _content->Height() - _scroll->Viewport().Height());
}

std::optional<LeaderboardRowSnapshot> LeaderboardRowList::MyRow() const
{
    if (_myIndex < 0)
        return std::nullopt;
    return _rows[_myIndex];
}

LeaderboardRowView* LeaderboardRowList::ViewAt(int index) const
{
    const auto found = _bound.find(index);
    return found != _bound.end() ? found->second.Get() : nullptr;
}

LeaderboardStickyMyRow::LeaderboardStickyMyRow(LeaderboardRowList& list, LeaderboardRowView& top,
                                               LeaderboardRowView& bottom)
    : _list(list), _top(top), _bottom(bottom)
{
}

void LeaderboardStickyMyRow::OnEnable()
{
    if (_list)
        _list->VisibleRangeChanged.Add(this, &LeaderboardStickyMyRow::Evaluate);
}

void LeaderboardStickyMyRow::OnDisable()
{
    if (_list)
        _list->VisibleRangeChanged.Remove(this);
}

void LeaderboardStickyMyRow::Bind(const std::optional<LeaderboardRowSnapshot>& meBeyondList, LeaderboardBoard board,
                                  int displayCount, const Profile::ProfileService* profile)
{
    _board = board;
    _displayCount = displayCount;
    _profile = profile;
    _me = meBeyondList ? meBeyondList : (_list ? _list->MyRow() : std::nullopt);
    // An empty value equals no side, so Evaluate applies again and writes the new row even when
    // the side stays the same.
    _applied.reset();
    Evaluate();
}

StickySide LeaderboardStickyMyRow::Pick() const
{
    if (!_me || !_list)
        return StickySide::None;
    if (_list->MyIndex() < 0)
        return StickySide::Bottom;
    float rowTop = 0.0f;
    float rowBottom = 0.0f;
    if (_list->TryGetRowViewportBounds(_list->MyIndex(), rowTop, rowBottom))
    {
        // Without a top slot the viewport's own edge, 0, is the limit; without a bottom slot the
        // largest float keeps Bottom from being picked here.
        float topSlotTop = 0.0f;
        float ignored = 0.0f;
        float bottomSlotBottom = std::numeric_limits<float>::max();
        if (_top)
            _list->TryGetViewportBounds(_top->GetRect(), topSlotTop, ignored);
        if (_bottom)
            _list->TryGetViewportBounds(_bottom->GetRect(), ignored, bottomSlotBottom);
        // The copy takes over once the real row passes its slot: with the top slot at 10, a row
        // top of 12 needs no copy there and one of 8 gives Top.
        if (topSlotTop > rowTop)
            return StickySide::Top;
        if (bottomSlotBottom < rowBottom)
            return StickySide::Bottom;
        return StickySide::None;
    }
    return _list->StickyFor();
}

void LeaderboardStickyMyRow::Evaluate()
{
    const StickySide side = Pick();
    if (_applied == side)
        return;
    _applied = side;
    _side = side;
    Apply(side);
}

void LeaderboardStickyMyRow::Apply(StickySide side)
{
    const auto show = [&](const Ref<LeaderboardRowView>& slot, bool shown) {
        if (!slot)
            return;
        slot->Object().SetActive(shown && _me.has_value());
        if (shown && _me)
            slot->Bind(*_me, LeaderboardPanelPresenter::PresentRow(*_me, _board, _displayCount), _profile);
    };
    show(_top, side == StickySide::Top);
    show(_bottom, side == StickySide::Bottom);
}

LeaderboardScrollButtons::LeaderboardScrollButtons(LeaderboardRowList& list, UI_Button& top, UI_Button& bottom)
    : _list(list), _top(top), _bottom(bottom)
{
}

void LeaderboardScrollButtons::OnCreate()
{
    // The handlers hold a Ref to the list and test it, so a press after the list is gone does
    // nothing.
    if (_top)
        _top->Rebind([list = _list] {
            if (list)
                list->ScrollToTop();
        });
    if (_bottom)
        _bottom->Rebind([list = _list] {
            if (list)
                list->ScrollToBottom();
        });
}

void LeaderboardScrollButtons::OnLateUpdate()
{
    if (!_list)
        return;
    // With a MaxScrollY of 1000 the top button shows above 4 and the bottom one below 996; with 4
    // or less to scroll both hide.
    const float max = _list->MaxScrollY();
    const float y = _list->ScrollY();
    if (_top)
        _top->Object().SetActive(max > EdgeSlack && y > EdgeSlack);
    if (_bottom)
        _bottom->Object().SetActive(max > EdgeSlack && y < max - EdgeSlack);
}
} // namespace Pourwell::Leaderboard
