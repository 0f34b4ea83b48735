/*
 * Fills and drives two popups, one that edits the player's team and one that answers the requests
 * to join it. In both, Set wires the nodes and Redraw writes the current state into them, finding
 * each node by its path. Calls to the team service run as coroutines that carry a Ref to the popup
 * and its session number, and they test both after the wait before touching the popup. Saves and
 * decisions start through a TeamRequestGate, while profiles load freely, one call for each row
 * without a cached profile.
 */
#include "team/ui/team_manage_popups.h"

#include "team/ui/team_member_profile.h"

#include "engine/canvas/text_field.h"
#include "localization/loc.h"
#include "team/team_runtime.h"
#include "team/ui/team_row_template.h"
#include "team/ui/team_tasks.h"
#include "team/ui/team_toast.h"
#include "team/ui/team_view_kit.h"

namespace Pourwell::Team
{
namespace
{
constexpr std::int64_t MinuteMs = 60'000;
constexpr std::int64_t HourMs = 3'600'000;
constexpr float RequestRowWidth = 820.0f;
constexpr float RequestRowHeight = 140.0f;
} // namespace

// Redraw and ApplyProfile find these pieces by name, so a renamed piece needs the same change
// there. The two round buttons are 110 wide and stand 120 apart, which leaves 10 between them.
void TeamJoinRequestsPopup::BuildRow(UiRect& row)
{
    row.SetSizeDelta({RequestRowWidth, RequestRowHeight});
    Kit::Well(row, "Back", {{0, 0}, {RequestRowWidth, RequestRowHeight - 10}});
    TeamMemberProfile::AddAvatar(row, {{16, 0}, {110, 110}, Anchor::Left});
    Kit::Paragraph(row, "Name", {}, {{144, 20}, {320, 60}, Anchor::Left}, 44).SetAlign(TextAlign::Left);
    Kit::Paragraph(row, "Ago", {}, {{144, -30}, {170, 44}, Anchor::Left}, 32).SetAlign(TextAlign::Left);
    Kit::Tag(row, "Level", {}, {{320, -28}, {150, 54}, Anchor::Left}, Tone::Blue);
    Kit::RoundButton(row, "Btn_Reject", "common/glyph_close", {{-170, 0}, {110, 110}, Anchor::Right}, Tone::Red);
    Kit::RoundButton(row, "Btn_Accept", "common/glyph_check", {{-50, 0}, {110, 110}, Anchor::Right}, Tone::Green);
}

namespace
{
/// The requester's avatar and level, once the profile is known; the default avatar without one.
void ApplyProfile(UiRect& row, const TeamJoinRequest& request, const std::optional<PublicProfile>& profile)
{
    // Redraw hides the avatar while the profile is on its way, so it has to be shown again here.
    TeamViewKit::Active(row, TeamMemberProfile::Avatar, true);
    TeamMemberProfile::Fill(row, TeamMember{.UserId = request.UserId, .Name = request.Name, .Profile = profile});
    // No profile counts as level 0, and any level below 1 hides the tag; a clear level of 12 shows
    // it with 12.
    const int level = profile ? profile->ClearLevel : 0;
    TeamViewKit::Text(row, "Level/Text", level >= 1 ? Loc::Get("Common_LvN", level) : "");
    TeamViewKit::Active(row, "Level", level >= 1);
}
} // namespace

void TeamEditPopup::Set()
{
    WireBase(Loc::Get("Team_EditTitle"));
    const TeamService* service = TeamViewKit::Service();
    // Without a team there is nothing to edit, so the popup closes before any button is bound.
    if (!service || !service->State().Team)
    {
        Close();
        return;
    }
    const TeamInfo& team = *service->State().Team;
    // The form is a working copy: the arrows and the emblem grid change only `_form`, and the team
    // itself changes when SaveAsync sends the patch.
    _form.Load(team.Data, team.IsPublic);
    const UiRect& root = RootRect();
    TeamViewKit::Text(root, NameValue, team.Name);
    if (const Ref<TextField> description = TeamViewKit::Find<TextField>(root, DescInput))
    {
        description->SetCharacterLimit(TeamRuntime::Config().DescriptionMax);
        description->SetText(team.Description);
    }
    // The type has two values, so a step either way lands on the other one and both arrows share
    // this handler.
    const auto toggle = [this] {
        _form.ToggleType();
        Redraw();
    };
    Bind(TypePrev, toggle);
    Bind(TypeNext, toggle);
    Bind(LevelPrev, [this] {
        TeamFormState::StepLevelAndToast(_form, -1);
        Redraw();
    });
    Bind(LevelNext, [this] {
        TeamFormState::StepLevelAndToast(_form, +1);
        Redraw();
    });
    TeamViewKit::Active(root, MembersButton, false);
    TeamViewKit::Active(root, RequestsButton, false);
    TeamViewKit::Text(root, std::string(RequestsButton) + "/Text",
                      Loc::Get("Team_JoinRequestsN", CountOf(service->State().Requests)));
    const Ref<TeamEditPopup> self = *this;
    _save = {};
    // The session is read at the tap, not when Set runs, so the save is tied to the showing in
    // which it was asked for.
    Bind(SaveButton, [self] {
        self->_save.Start([self, session = self->Session()] { return SaveAsync(self, session); }, "[TeamEditPopup]");
    });
    TeamFormState::BuildEmblemGrid(root, Emblems, TeamFormState::EmblemTemplate, _form, [this] { Redraw(); });
    FollowLanguage("Team_EditTitle", [this] { Redraw(); });
    Redraw();
}

// Leaves the description alone. The typed text lives only in its text field until SaveAsync reads
// it, so writing the team's description here would wipe it at the next arrow tap or language
// change.
void TeamEditPopup::Redraw()
{
    const UiRect& root = RootRect();
    TeamViewKit::Text(root, TypeValue, TeamFormState::TypeText(_form.IsPublic));
    TeamViewKit::Text(root, LevelValue,
                      TeamFormState::LevelText(_form.MinLevel(), TeamRuntime::Config().UnlockClearLevel));
    TeamFormState::MarkSelected(root, Emblems, _form.EmblemId);
}

Task<> TeamEditPopup::SaveAsync(Ref<TeamEditPopup> self, int session)
{
    TeamService* service = TeamViewKit::Service();
    if (!service)
        co_return;
    // The text and the form are read before the wait, so the patch holds what stood there at the
    // tap.
    const Ref<TextField> input = TeamViewKit::Find<TextField>(self->RootRect(), DescInput);
    TeamPatch patch;
    patch.Description = input ? input->Text() : std::string();
    patch.IsPublic = self->_form.IsPublic;
    patch.Data = self->_form.ToData();
    // A failed save shows the error and leaves the popup open with the player's edits still in it.
    if (!co_await service->PatchAsync(patch, self->Token()))
    {
        TeamViewKit::ShowLastError();
        co_return;
    }
    TeamToast::Show(Loc::Get("Team_ToastSaved"));
    // The toast appears even if the popup has gone meanwhile; only the closing needs the popup to
    // be still in the session that started the save.
    if (self && self->IsLive(session))
        self->Close();
}

void TeamJoinRequestsPopup::Set()
{
    // The gates are kept by user id, so those from an earlier showing are dropped here.
    _decisions.clear();
    WireBase(Loc::Get("Team_JoinRequests"));
    FollowLanguage("Team_JoinRequests", [this] { Redraw(); });
    Redraw();
}

// Draws the whole list anew from the service's state. It runs on opening, on a language change and
// after each decision, so it must cope with rows that showed somebody else before.
void TeamJoinRequestsPopup::Redraw()
{
    const TeamService* service = TeamViewKit::Service();
    if (!service)
        return;
    const UiRect& root = RootRect();
    const std::optional<TeamInfo>& team = service->State().Team;
    TeamViewKit::Text(root, Footer,
                      Loc::Get("Team_MembersCount", team ? team->MemberCount : 0, team ? team->MaxMembers : 0));
    const std::vector<TeamJoinRequest>& requests = service->State().Requests;
    TeamViewKit::Active(root, Empty, requests.empty());
    // The loop below counts rows but uses the same index for the requests, so there must never be
    // more rows than the number asked for here.
    const std::vector<Ref<UiRect>> rows = TeamViewKit::SyncRows(root, Rows, requests.size());
    const Ref<TeamJoinRequestsPopup> self = *this;
    for (std::size_t index = 0; index < rows.size(); ++index)
    {
        const TeamJoinRequest& request = requests[index];
        UiRect& row = *rows[index];
        // A profile that comes late is drawn only while the row still shows its requester.
        if (const Ref<TeamRowCopy> copy = row.Object().Get<TeamRowCopy>())
            copy->Subject = request.UserId;
        TeamViewKit::Text(row, "Name", request.Name);
        TeamViewKit::Text(row, "Ago", Ago(TeamViewKit::NowMs() - request.AtMs));
        if (const auto cached = service->TryGetCachedProfile(request.UserId))
            ApplyProfile(row, request, cached);
        else
        {
            // Hidden until the profile arrives, so that the row does not show the avatar or level
            // of whoever it held before.
            TeamViewKit::Active(row, TeamMemberProfile::Avatar, false);
            TeamViewKit::Active(row, "Level", false);
            TeamTasks::Forget(LoadProfileAsync(self, Session(), row, request), "[TeamJoinRequestsPopup]");
        }
        // The id is copied because `request` refers into the service's list, which may have
        // changed by the time a button is tapped.
        const std::string id = request.UserId;
        TeamViewKit::Bind(row, "Btn_Reject", [this, id] { StartDecision(id, false); });
        TeamViewKit::Bind(row, "Btn_Accept", [this, id] { StartDecision(id, true); });
    }
}

// Accept and reject of one user share a gate, made at the first tap. The key is the user and not
// the row, since a redraw can put another requester in the same row.
void TeamJoinRequestsPopup::StartDecision(const std::string& userId, bool accept)
{
    _decisions[userId].Start([self = Ref<TeamJoinRequestsPopup>(*this), session = Session(), userId,
                              accept] { return DecideAsync(self, session, userId, accept); },
                             "[TeamJoinRequestsPopup]");
}

// Whole units, rounded down, with hours as the largest. A negative span counts as 0, and minutes
// never go below 1: 30,000 ms gives 1 minute, 3,599,999 gives 59 minutes, 5,400,000 gives 1 hour
// and two days give 48 hours.
std::string TeamJoinRequestsPopup::Ago(std::int64_t ms)
{
    const std::int64_t span = std::max<std::int64_t>(0, ms);
    if (span >= HourMs)
        return Loc::Get("Time_HoursAgo", span / HourMs);
    return Loc::Get("Time_MinutesAgo", std::max<std::int64_t>(1, span / MinuteMs));
}

// The row and the request come by value, because the loop that started this call has moved on
// before the answer comes.
Task<> TeamJoinRequestsPopup::LoadProfileAsync(Ref<TeamJoinRequestsPopup> self, int session, Ref<UiRect> row,
                                               TeamJoinRequest request)
{
    TeamService* service = TeamViewKit::Service();
    if (!service)
        co_return;
    const std::optional<PublicProfile> profile = co_await service->GetProfileAsync(request.UserId);
    const Ref<TeamRowCopy> copy = row ? row->Object().Get<TeamRowCopy>() : Ref<TeamRowCopy>();
    // A row without a TeamRowCopy counts as still showing its requester. So does a row that is
    // gone, which is why `row` is tested on its own below.
    const bool stillShown = !copy || copy->Subject == request.UserId;
    if (self && self->IsLive(session) && row && stillShown)
        ApplyProfile(*row, request, profile);
}

Task<> TeamJoinRequestsPopup::DecideAsync(Ref<TeamJoinRequestsPopup> self, int session, std::string userId, bool accept)
{
    TeamService* service = TeamViewKit::Service();
    if (!service)
        co_return;
    const bool decided = accept ? co_await service->AcceptAsync(userId, self->Token())
                                : co_await service->RejectAsync(userId, self->Token());
    if (!decided)
        TeamViewKit::ShowLastError();
    // Redraws after a failure too, so the rows follow whatever list the service holds by then.
    if (self && self->IsLive(session))
        self->Redraw();
}
} // namespace Pourwell::Team
