#pragma once

#include "engine/tween/tween.h"
#include "events/leaderboard/leaderboard_snapshot.h"
#include "events/leaderboard/ui/leaderboard_panel_presenter.h"
#include "ui/kit/kit.h"

#include <map>
#include <optional>
#include <vector>

namespace Pourwell
{
class ScrollView;
}

namespace Pourwell::Profile
{
class ProfileService;
}

namespace Pourwell::Leaderboard
{
class LeaderboardRowView;

/// The rows of a board in a scroll view. Only the rows from one above the viewport to one below it have a view, and
/// the views are used again, so that a board of a thousand rows costs a screenful.
class LeaderboardRowList final : public UiComponent
{
public:
    static constexpr float RowHeight = 150.0f;
    static constexpr float TopPadding = 10.0f;
    static constexpr float JumpSpeed = 9000.0f;
    static constexpr float JumpMinDuration = 0.12f;
    static constexpr float JumpMaxDuration = 0.45f;

    /// Makes the rectangle the list's scroll view.
    static LeaderboardRowList& Create(UiRect& rect);

    /// first and last are -1 while the list is empty.
    Event<int, int> VisibleRangeChanged;

    void Bind(const std::vector<LeaderboardRowSnapshot>& rows, LeaderboardBoard board, int displayCount,
              const Profile::ProfileService* profile, bool resetScroll);
    void Refresh();
    void JumpTo(float targetY);
    void ScrollToTop() { JumpTo(0.0f); }
    void ScrollToBottom();
    StickySide StickyFor() const;
    /// Distances downward from the viewport's top edge.
    bool TryGetRowViewportBounds(int index, float& top, float& bottom) const;
    bool TryGetViewportBounds(const UiRect& target, float& top, float& bottom) const;

    float ScrollY() const;
    float MaxScrollY() const;
    bool IsAtTop() const { return ScrollY() <= 4.0f; }
    bool IsAtBottom() const { return ScrollY() >= MaxScrollY() - 4.0f; }
    int Count() const { return static_cast<int>(_rows.size()); }
    int FirstVisible() const { return _first; }
    int LastVisible() const { return _last; }
    int MyIndex() const { return _myIndex; }
    std::optional<LeaderboardRowSnapshot> MyRow() const;
    /// The view bound to a row, if it has one.
    LeaderboardRowView* ViewAt(int index) const;
    ScrollView* Scroll() const { return _scroll.Get(); }

private:
    void OnLateUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;

    LeaderboardRowView& Acquire();
    void StopJump();
    void SetScrollY(float y);

    Ref<ScrollView> _scroll;
    Ref<UiRect> _content;
    std::vector<Ref<LeaderboardRowView>> _pool;
    std::map<int, Ref<LeaderboardRowView>> _bound;
    std::vector<LeaderboardRowSnapshot> _rows;
    LeaderboardBoard _board = LeaderboardBoard::Weekly;
    int _displayCount = 1000;
    const Profile::ProfileService* _profile = nullptr;
    int _first = -1;
    int _last = -1;
    bool _rebind = false;
    int _myIndex = -1;
    Tween _jumpTween;
};

/// A copy of the player's row pinned to the top or the bottom edge of the list while the real row is out of sight, and
/// always when the player ranks beyond the listed rows.
class LeaderboardStickyMyRow final : public Component
{
public:
    LeaderboardStickyMyRow(LeaderboardRowList& list, LeaderboardRowView& top, LeaderboardRowView& bottom);

    void Bind(const std::optional<LeaderboardRowSnapshot>& meBeyondList, LeaderboardBoard board, int displayCount,
              const Profile::ProfileService* profile);
    void Evaluate();
    StickySide Side() const { return _side; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override { Evaluate(); }
    StickySide Pick() const;
    void Apply(StickySide side);

    Ref<LeaderboardRowList> _list;
    Ref<LeaderboardRowView> _top;
    Ref<LeaderboardRowView> _bottom;
    std::optional<LeaderboardRowSnapshot> _me;
    LeaderboardBoard _board = LeaderboardBoard::Weekly;
    int _displayCount = 1000;
    const Profile::ProfileService* _profile = nullptr;
    /// Empty until a side has been applied since the last bind.
    std::optional<StickySide> _applied;
    StickySide _side = StickySide::None;
};

/// Jumps to the top or the bottom of a long board; each shows while there is somewhere to jump.
class LeaderboardScrollButtons final : public Component
{
public:
    LeaderboardScrollButtons(LeaderboardRowList& list, UI_Button& top, UI_Button& bottom);

private:
    void OnCreate() override;
    void OnEnable() override { OnLateUpdate(); }
    void OnLateUpdate() override;

    Ref<LeaderboardRowList> _list;
    Ref<UI_Button> _top;
    Ref<UI_Button> _bottom;
};
} // namespace Pourwell::Leaderboard
