#include "events/leaderboard/ui/ui_lobby_leaderboard_panel.h"

#include "account/profile/profile_runtime.h"
#include "app/root/game_services.h"
#include "base/log.h"
#include "base/strings.h"
#include "engine/system/engine_state.h"
#include "engine/text/text_layout.h"
#include "events/leaderboard/leaderboard_runtime.h"
#include "events/leaderboard/ui/leaderboard_board_tabs.h"
#include "events/leaderboard/ui/leaderboard_panel_presenter.h"
#include "events/leaderboard/ui/leaderboard_podium_view.h"
#include "events/leaderboard/ui/leaderboard_popups.h"
#include "events/leaderboard/ui/leaderboard_result_view.h"
#include "events/leaderboard/ui/leaderboard_row_list.h"
#include "events/leaderboard/ui/leaderboard_row_view.h"
#include "localization/localize_provider.h"
#include "server/time/server_time.h"
#include "ui/ui_manager.h"

#include <set>

namespace Pourwell::Leaderboard
{
namespace
{
struct ShownPanel
{
    UI_LobbyLeaderboardPanel* panel = nullptr;
};

bool IsLevelBoard(LeaderboardBoard board)
{
    return board == LeaderboardBoard::World || board == LeaderboardBoard::Country;
}

const Profile::ProfileService* ProfileOrNone()
{
    const Profile::ProfileService* profile = nullptr;
    Guarded(
        "[UI_LobbyLeaderboardPanel] profile skipped", [&] { profile = &Profile::ProfileRuntime::Profile(); },
        LogLevel::Warning);
    return profile;
}

/// The height of a list that holds whole rows above the player's sticky row at its bottom, which then covers the next
/// row exactly, so that no strip of a row shows beside it at rest; at most the height available. A list too short for
/// one row above the sticky row keeps what it has.
float WholeRowsHeight(float available)
{
    const float stickyBand = LeaderboardRowList::TopPadding + LeaderboardRowView::Size.y;
    const float rowsAbove = std::floor((available - stickyBand) / LeaderboardRowList::RowHeight);
    return rowsAbove < 1.0f ? available : stickyBand + rowsAbove * LeaderboardRowList::RowHeight;
}

/// The letters whose glyphs have been rendered for the boards' names.
struct WarmedLetters
{
    std::set<char32_t> letters;
};

/// Renders, once, the glyphs of the names on a board, so that scrolling to a name never waits for its letters.
void WarmNameGlyphs(const std::vector<LeaderboardRowSnapshot>& rows)
{
    std::set<char32_t>& warmed = EngineState<WarmedLetters>().letters;
    std::u32string fresh;
    for (const LeaderboardRowSnapshot& row : rows)
    {
        for (const char32_t letter : ToCodePoints(row.Nickname))
        {
            if (warmed.insert(letter).second)
                fresh.push_back(letter);
        }
    }
    if (fresh.empty())
        return;
    const TextFormat format{.wrap = false, .markup = false};
    const TextLayout layout(ToUtf8(fresh), format, Rect::FromMinMax({}, {format.fontSize * 100, format.fontSize}));
    Mesh mesh;
    layout.AppendTo(mesh);
}

void ShowIf(const auto& view, bool active)
{
    if (view)
        view->Object().SetActive(active);
}
} // namespace

UI_LobbyLeaderboardPanel* UI_LobbyLeaderboardPanel::Shown()
{
    return EngineState<ShownPanel>().panel;
}

void UI_LobbyLeaderboardPanel::OnCreate()
{
    if (_tabs)
        _tabs->Selected.Add(this, &UI_LobbyLeaderboardPanel::OnTabSelected);
    if (_result)
        _result->Completed.Add(this, [this] { Refresh(); });
}

void UI_LobbyLeaderboardPanel::OnDestroy()
{
    if (_tabs)
        _tabs->Selected.Remove(this);
    if (_result)
        _result->Completed.Remove(this);
}

void UI_LobbyLeaderboardPanel::OnEnable()
{
    EngineState<ShownPanel>().panel = this;
    _board = LeaderboardBoard::Weekly;
    _guideOffered = false;
    if (_tabs)
        _tabs->Select(_board, false);
    Refresh(true);
    LocalizeProvider::OnLanguageChanged.Add(this, &UI_LobbyLeaderboardPanel::FollowLanguage);
}

void UI_LobbyLeaderboardPanel::OnDisable()
{
    LocalizeProvider::OnLanguageChanged.Remove(this);
    if (EngineState<ShownPanel>().panel == this)
        EngineState<ShownPanel>().panel = nullptr;
}

void UI_LobbyLeaderboardPanel::FollowLanguage()
{
    // The page's words, its rows' among them, are written by code: all are written again where the list stands.
    Refresh();
}

void UI_LobbyLeaderboardPanel::OnTabSelected(LeaderboardBoard board)
{
    _board = board;
    Refresh(true);
}

void UI_LobbyLeaderboardPanel::SelectBoard(LeaderboardBoard board)
{
    if (_tabs)
        return _tabs->Select(board, true);
    OnTabSelected(board);
}

void UI_LobbyLeaderboardPanel::Refresh(bool resetScroll)
{
    LeaderboardService& service = LeaderboardRuntime::Service();
    const LeaderboardSnapshot snapshot = service.Snapshot();
    const LeaderboardPanelPresentation p = LeaderboardPanelPresenter::Present(snapshot, _board);
    const Profile::ProfileService* profile = ProfileOrNone();
    const bool weekRuns =
        p.ShowBoard && snapshot.State != LeaderboardState::ResultPending && snapshot.RemainingSeconds > 0;
    _weekEndUnix = weekRuns ? Server::ServerTime::NowUnix() + snapshot.RemainingSeconds : 0;

    ShowIf(_locked, p.ShowLocked);
    if (_locked)
        _locked->Bind(p.LockedText);
    ShowIf(_boardRoot, p.ShowBoard);
    if (!p.ShowBoard)
        return;
    if (_badge)
        _badge->Bind(p.RemainTimeText);
    ShowIf(_scrollButtons, p.ShowScrollButtons);
    ShowIf(_result, p.ShowResult);
    if (_result && p.ShowResult)
        _result->Bind(p);
    ApplyListInsets(p.ShowResult);

    const std::vector<LeaderboardRowSnapshot> rows = service.GetBoard(_board);
    WarmNameGlyphs(rows);
    const int displayCount = LeaderboardRuntime::Config().DisplayCount;
    ShowIf(_podium, p.ShowPodium);
    if (_podium && p.ShowPodium)
        _podium->Bind(rows, profile);

    std::optional<LeaderboardRowSnapshot> meBeyondList;
    if (IsLevelBoard(_board) && !rows.empty() && rows.back().IsMe && rows.back().Rank > displayCount)
        meBeyondList = rows.back();
    if (_list)
        _list->Bind(rows, _board, displayCount, profile, resetScroll);
    if (_sticky)
        _sticky->Bind(meBeyondList, _board, displayCount, profile);
    // Once for each visit: a guide whose join failed stays unseen for the next one, and does not hold the player here.
    if (p.ShowInfoPopup && !_infoPopupOpen && !_guideOffered)
        OpenInfoPopup();
}

void UI_LobbyLeaderboardPanel::OnUpdate()
{
    if (_weekEndUnix == 0)
        return;
    const std::int64_t now = Server::ServerTime::NowUnix();
    if (now == _lastTickSecond)
        return;
    _lastTickSecond = now;
    if (now < _weekEndUnix)
    {
        if (_badge)
            _badge->Bind(LeaderboardPanelPresenter::FormatRemain(_weekEndUnix - now));
        return;
    }
    // The week ends while its page is shown: the page shows the week's result, where it was scrolled to.
    Refresh();
}

void UI_LobbyLeaderboardPanel::ApplyListInsets(bool showResult)
{
    if (!_listRootRect)
        return;
    const float top = showResult ? ListResultTopInset : ListActiveTopInset;
    float bottom = showResult ? ListResultBottomInset : ListActiveBottomInset;
    const UiRect* parent = _listRootRect->Parent();
    const float available = parent ? parent->Height() - top - bottom : MinListHeight;
    // What whole rows leave over lies under the list.
    if (available >= MinListHeight)
        bottom += available - WholeRowsHeight(available);
    _listRootRect->SetAnchors({0, 0}, {1, 1}).SetPivot({0.5f, 0.5f});
    _listRootRect->SetOffsets({0, bottom}, {0, -top});
    if (_listRoot)
        _listRoot->Object().SetActive(available >= MinListHeight);
}

void UI_LobbyLeaderboardPanel::OpenInfoPopup()
{
    const Ref<LeaderboardInfoPopup> popup = GameServices::UI().OpenPopup<LeaderboardInfoPopup>();
    if (!popup || !popup->Set())
        return;
    _infoPopupOpen = true;
    _guideOffered = true;
    popup->Completed.Add(this, [this] {
        _infoPopupOpen = false;
        if (IsActiveAndEnabled())
            Refresh(true);
    });
}
} // namespace Pourwell::Leaderboard
