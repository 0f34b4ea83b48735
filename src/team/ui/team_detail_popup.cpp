/*
 * Drives two popups: one shows a team and sends a join or its withdrawal, the other takes over
 * when that join is refused for size or level. Set draws what is known at once, then starts a
 * coroutine that fetches the rest and draws again. Coroutines hold a Ref and the session number
 * read at their start, and touch the popup after an await only if both still hold. Whether a
 * request is pending is read from the service's state, not kept here.
 */
#include "team/ui/team_detail_popup.h"

#include "app/player/player_data.h"
#include "app/root/game_services.h"
#include "localization/loc.h"
#include "localization/loc_text.h"
#include "team/team_runtime.h"
#include "team/ui/team_emblem_catalog.h"
#include "team/ui/team_form_state.h"
#include "team/ui/team_member_row.h"
#include "team/ui/team_panel_actions.h"
#include "team/ui/team_presenters.h"
#include "team/ui/team_tasks.h"
#include "team/ui/team_toast.h"
#include "team/ui/team_view_kit.h"
#include "ui/ui_manager.h"

namespace Pourwell::Team
{
// Clearing _info first makes Draw take its loading branch. That branch leaves the member rows
// alone, so ClearRows has to remove those of a team shown earlier.
void TeamDetailPopup::Set(std::string teamId)
{
    _teamId = std::move(teamId);
    _info.reset();
    _request = {};
    WireBase(Loc::Get("Team_Info"));
    Bind(JoinButton, [this] { StartRequest(&TeamDetailPopup::JoinAsync); });
    Bind(CancelButton, [this] { StartRequest(&TeamDetailPopup::CancelAsync); });
    TeamViewKit::ClearRows(RootRect(), Rows);
    Draw();
    FollowLanguage("Team_Info", [this] { Draw(); });
    Start(&TeamDetailPopup::LoadAsync);
}

void TeamDetailPopup::Start(Task<> (*action)(Ref<TeamDetailPopup>, int))
{
    TeamTasks::Forget(action(*this, Session()), "[TeamDetailPopup]");
}

void TeamDetailPopup::StartRequest(Task<> (*action)(Ref<TeamDetailPopup>, int))
{
    // Session is read at the tap, not when the action runs, so an answer that comes after the
    // popup was set up anew fails the IsLive check.
    _request.Start([self = Ref<TeamDetailPopup>(*this), session = Session(), action] { return action(self, session); },
                   "[TeamDetailPopup]");
}

bool TeamDetailPopup::Applied() const
{
    const TeamService* service = TeamViewKit::Service();
    return service && TeamListPresenter::Contains(service->State().AppliedTeamIds, _teamId);
}

void TeamDetailPopup::Redraw()
{
    const UiRect& root = RootRect();
    const bool applied = Applied();
    TeamViewKit::Active(root, Pending, applied);
    TeamViewKit::Active(root, CancelButton, applied);
    TeamViewKit::Active(root, JoinButton, !applied);
    // While _info is empty this is false, so the caption reads Team_Join until a team that is not
    // public has loaded.
    const bool needsApproval = _info && !_info->IsPublic;
    // Its caption follows the language by itself.
    if (const Ref<LocText> caption = TeamViewKit::Find<LocText>(root, std::string(JoinButton) + "/Text"))
        caption->SetKey(needsApproval ? "Team_Request" : "Team_Join");
    // JoinAsync needs _info for its summary, so the button takes no taps before the details are
    // there.
    TeamViewKit::Interactable(root, JoinButton, _info.has_value());
}

Task<> TeamDetailPopup::LoadAsync(Ref<TeamDetailPopup> self, int session)
{
    TeamService* service = TeamViewKit::Service();
    if (!service)
        co_return;
    const std::optional<TeamInfo> team = co_await service->GetTeamAsync(self->_teamId, self->Token());
    // The Ref is tested before IsLive because the popup may be gone after the await. A late answer
    // is dropped without an error message.
    if (!self || !self->IsLive(session))
        co_return;
    // On failure _info stays empty: the popup keeps its loading texts and the join button stays
    // locked.
    if (!team)
    {
        TeamViewKit::ShowLastError();
        co_return;
    }
    self->_info = team;
    self->Draw();
}

void TeamDetailPopup::Draw()
{
    const UiRect& root = RootRect();
    if (!_info)
    {
        TeamViewKit::Text(root, Name, Loc::Get("Common_Loading"));
        TeamViewKit::Text(root, Desc, "");
        TeamViewKit::Stat(root, Members, Loc::Get("Team_Member"), "");
        TeamViewKit::Stat(root, Required, Loc::Get("Team_Required"), "");
        TeamViewKit::Stat(root, Type, Loc::Get("Team_TypeShort"), "");
        TeamViewKit::Text(root, MembersHeader, "");
        TeamViewKit::Emblem(root, Emblem, std::nullopt);
        // Needed before the early return too, since a request already pending must show its note
        // and cancel button while the details load.
        Redraw();
        return;
    }
    const TeamInfo& team = *_info;
    TeamViewKit::Emblem(root, Emblem, team.Data.Emblem);
    TeamViewKit::Text(root, Name, team.Name);
    TeamViewKit::Text(root, Desc, team.Description);
    const TeamConfig& config = TeamRuntime::Config();
    TeamViewKit::Stat(root, Members, Loc::Get("Team_Member"), Format("{0}/{1}", team.MemberCount, team.MaxMembers));
    TeamViewKit::Stat(root, Required, Loc::Get("Team_Required"),
                      TeamFormState::LevelText(team.Data.MinLevel, config.UnlockClearLevel));
    TeamViewKit::Stat(root, Type, Loc::Get("Team_TypeShort"), TeamFormState::TypeText(team.IsPublic));
    TeamViewKit::Text(root, MembersHeader, Loc::Get("Team_MemberN", team.MemberCount));

    const std::vector<TeamMember> members = TeamInfoPresenter::Sorted(team);
    const std::vector<Ref<UiRect>> rows = TeamViewKit::SyncRows(root, Rows, members.size());
    const std::string me = TeamViewKit::MyUserId();
    // Row n takes member n of the sorted list, so SyncRows must not return more rows than the size
    // it was given.
    for (std::size_t index = 0; index < rows.size(); ++index)
        TeamMemberRow::Fill(*rows[index], members[index], me, false);
    Redraw();
}

// Checks the join against the state on this device first and asks the server only when nothing
// blocks it. The team's summary is taken before the await, so the later messages don't depend on
// the popup or its _info.
Task<> TeamDetailPopup::JoinAsync(Ref<TeamDetailPopup> self, int session)
{
    TeamService* service = TeamViewKit::Service();
    if (!service || !self->_info)
        co_return;
    const TeamSummary summary = self->_info->Summary();
    const JoinBlock block = TeamJoinPolicy::Check(summary, PlayerData::ClearLevel(), service->State(),
                                                  TeamViewKit::NowMs(), TeamRuntime::Config());
    // Reported for every outcome, None included, before the switch can return.
    service->TrackJoinBlocked(block);
    switch (block)
    {
    case JoinBlock::Full:
    case JoinBlock::LevelTooLow:
        // This popup closes before the other opens. If that one can't be opened, the player gets
        // no explanation but is still back at the screen below.
        self->Close();
        if (const Ref<TeamJoinFailedPopup> failed = GameServices::UI().OpenPopup<TeamJoinFailedPopup>())
            failed->Set(summary, block);
        co_return;
    case JoinBlock::Cooldown:
        TeamToast::Show(
            TeamToastText::ForError("REJOIN_COOLDOWN", TeamViewKit::NowMs(), service->State().CooldownEndsAtMs));
        co_return;
    // These two end without a message, and the popup stays open.
    case JoinBlock::Locked:
    case JoinBlock::AlreadyInTeam:
        co_return;
    case JoinBlock::None:
        break;
    }
    const std::optional<TeamJoinResult> result = co_await service->JoinAsync(summary.Id, self->Token());
    if (!result)
    {
        TeamViewKit::ShowLastError();
        co_return;
    }
    // Joined closes the popup; any other result counts as a request waiting for approval, and
    // Redraw swaps the join button for the cancel button. The toast appears in both cases even if
    // the popup has been closed meanwhile.
    if (*result == TeamJoinResult::Joined)
    {
        TeamToast::Show(TeamToastText::Joined(summary.Name));
        if (self && self->IsLive(session))
            self->Close();
        co_return;
    }
    TeamToast::Show(TeamToastText::Requested());
    if (self && self->IsLive(session))
        self->Redraw();
}

Task<> TeamDetailPopup::CancelAsync(Ref<TeamDetailPopup> self, int session)
{
    TeamService* service = TeamViewKit::Service();
    if (!service)
        co_return;
    const bool cancelled = co_await service->CancelJoinAsync(self->_teamId, self->Token());
    if (!cancelled)
        TeamViewKit::ShowLastError();
    // Redrawn after a failure as well: the buttons follow AppliedTeamIds, so they show what the
    // service now holds.
    if (self && self->IsLive(session))
        self->Redraw();
}

void TeamJoinFailedPopup::Set(const TeamSummary& blocked, JoinBlock reason)
{
    WireBase(Loc::Get("Team_JoinFailedTitle"));
    const UiRect& root = RootRect();
    _alternatives.clear();
    // Runs again on a language change, long after Set has returned, so it captures the reason by
    // value and asks for RootRect each time instead of capturing the local root.
    const auto draw = [this, reason] {
        TeamViewKit::Text(RootRect(), Reason,
                          Loc::Get(reason == JoinBlock::LevelTooLow ? "Team_JoinFailedLevel" : "Team_JoinFailedFull"));
        TeamViewKit::Text(RootRect(), Sub, Loc::Get("Team_JoinFailedSub"));
        DrawAlternatives();
    };
    draw();
    FollowLanguage("Team_JoinFailedTitle", draw);
    const Ref<TeamJoinFailedPopup> self = *this;
    Bind(QuickJoinButton, [self] {
        TeamPanelActions::StartQuickJoin([self] {
            if (self)
                self->Close();
        });
    });
    TeamViewKit::ClearRows(root, Rows);
    // The id goes into a by-value parameter and so lives in the coroutine. A reference to blocked
    // would dangle, as JoinAsync's summary ends soon after Set returns.
    TeamTasks::Forget(LoadAsync(self, Session(), blocked.Id), "[TeamJoinFailedPopup]");
}

Task<> TeamJoinFailedPopup::LoadAsync(Ref<TeamJoinFailedPopup> self, int session, std::string excludeId)
{
    TeamService* service = TeamViewKit::Service();
    if (!service)
        co_return;
    const std::vector<TeamSummary> list = co_await service->SearchAsync("", self->Token());
    if (!self || !self->IsLive(session))
        co_return;
    self->_alternatives = TeamListPresenter::Alternatives(list, excludeId, PlayerData::ClearLevel());
    self->DrawAlternatives();
}

// Draws from the stored list, so a language change needs no new search. Before the search answers,
// the list is empty and no cards are shown.
void TeamJoinFailedPopup::DrawAlternatives()
{
    const int clearLevel = PlayerData::ClearLevel();
    const std::vector<Ref<UiRect>> rows = TeamViewKit::SyncRows(RootRect(), Rows, _alternatives.size());
    const Ref<TeamJoinFailedPopup> self = *this;
    for (std::size_t index = 0; index < rows.size(); ++index)
    {
        const TeamSummary& team = _alternatives[index];
        UiRect& row = *rows[index];
        TeamPanelActions::FillCard(row, team, clearLevel);
        // The id is copied because _alternatives can be replaced while the card's handler lives
        // on.
        TeamViewKit::Bind(row, "Button", [self, id = team.Id] {
            if (self)
                self->Close();
            if (const Ref<TeamDetailPopup> detail = GameServices::UI().OpenPopup<TeamDetailPopup>())
                detail->Set(id);
        });
    }
}
} // namespace Pourwell::Team
