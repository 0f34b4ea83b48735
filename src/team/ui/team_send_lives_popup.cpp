#include "team/ui/team_send_lives_popup.h"

#include "base/format.h"
#include "base/numbers.h"
#include "localization/loc.h"
#include "server/server_availability.h"
#include "server/time/server_time.h"
#include "team/team_runtime.h"
#include "team/ui/team_member_row.h"
#include "team/ui/team_tasks.h"
#include "team/ui/team_toast.h"
#include "team/ui/team_view_kit.h"
#include "ui/kit/indicators.h"

namespace Pourwell::Team
{
namespace
{
constexpr std::int64_t SecondMs = 1000;

bool DeviceOnline()
{
    return Server::ServerAvailability::IsConnected();
}

Tone ToneOf(HeartButtonState state)
{
    return state == HeartButtonState::Sendable ? Tone::Green : Tone::Grey;
}

UiRect& AddSendRow(UiRect& rows)
{
    UiRect& row = TeamMemberRow::Add(rows);
    if (const Ref<SceneObject> level = row.Object().TryFind("Level"))
        UiRect::Of(*level).SetAnchoredX(-250);
    Kit::TextButton(row, "Button", {}, {{-20, 0}, {220, 100}, Anchor::Right});
    return row;
}
} // namespace

std::vector<TeamMember> TeamSendLivesPresenter::Rows(const std::optional<TeamInfo>& team, const std::string& myUserId)
{
    std::vector<TeamMember> rows;
    if (!team)
        return rows;
    std::ranges::copy_if(team->Members, std::back_inserter(rows),
                         [&myUserId](const TeamMember& member) { return member.UserId != myUserId; });
    return rows;
}

std::vector<TeamMember> TeamSendLivesPresenter::SendAllTargets(const std::vector<TeamMember>& rows,
                                                               const std::optional<TeamHearts>& hearts, bool online,
                                                               const TeamConfig& config)
{
    const int remaining = TeamHeartSendPolicy::RemainingToday(hearts, config);
    std::vector<TeamMember> targets;
    for (const TeamMember& member : rows)
    {
        if (CountOf(targets) >= remaining)
            break;
        if (TeamHeartSendPolicy::Evaluate(member, hearts, online, config) == HeartButtonState::Sendable)
            targets.push_back(member);
    }
    return targets;
}

SendButtonModel TeamSendLivesPresenter::Button(const TeamMember& member, const std::optional<TeamHearts>& hearts,
                                               bool online, const TeamConfig& config, bool sending)
{
    const HeartButtonState state = TeamHeartSendPolicy::Evaluate(member, hearts, online, config);
    switch (state)
    {
    case HeartButtonState::Hidden:
        return {state, "", false};
    case HeartButtonState::Offline:
        return {state, Loc::Get("Team_Offline"), false};
    default:
        break;
    }
    if (sending || state == HeartButtonState::Sent)
        return {HeartButtonState::Sent, Loc::Get("Team_Sent"), false};
    if (state == HeartButtonState::ReceiverFull)
        return {state, Loc::Get("Team_SendFull"), false};
    if (state == HeartButtonState::DailyLimitReached)
        return {state, Loc::Get("Team_Tomorrow"), false};
    return {state, Loc::Get("Team_Send"), true};
}

float TeamSendLivesPresenter::GaugeFill(const std::optional<TeamHearts>& hearts, const TeamConfig& config)
{
    if (config.GiftDailyLimit < 1)
        return 0.0f;
    const int sent = hearts ? hearts->SentToday : 0;
    return std::min(1.0f, static_cast<float>(sent) / static_cast<float>(config.GiftDailyLimit));
}

std::string TeamSendLivesPresenter::Header(const std::optional<TeamHearts>& hearts, const TeamConfig& config)
{
    return Loc::Get("Team_SentToday", hearts ? hearts->SentToday : 0, config.GiftDailyLimit);
}

std::string TeamSendLivesPresenter::ResetIn(std::int64_t nowUtcMs)
{
    const std::int64_t seconds = std::max<std::int64_t>(0, KstDay::NextMidnightUtcMs(nowUtcMs) - nowUtcMs) / SecondMs;
    const std::string span = Format("{0:00}:{1:00}:{2:00}", seconds / 3600, seconds / 60 % 60, seconds % 60);
    return Loc::Get("Time_ResetsIn", span);
}

void TeamSendLivesPopup::Set()
{
    WireBase(Loc::Get("Team_SendLivesTitle"));
    const Ref<TeamSendLivesPopup> self = *this;
    Bind(SendAllButton, [self] { TeamTasks::Forget(SendAllAsync(self), "[TeamSendLivesPopup]"); });
    SubscribeChanged(TeamViewKit::Service(), [this] { Redraw(); });
    Redraw();
}

void TeamSendLivesPopup::Redraw()
{
    TeamService* service = TeamViewKit::Service();
    if (!service)
        return;
    const TeamConfig& config = TeamRuntime::Config();
    const std::optional<TeamHearts> hearts = service->HeartsWithInFlight();
    const UiRect& root = RootRect();
    TeamViewKit::Text(root, Header, TeamSendLivesPresenter::Header(hearts, config));
    if (const Ref<Kit::ProgressBar> gauge = TeamViewKit::Find<Kit::ProgressBar>(root, Gauge))
        gauge->SetValue(TeamSendLivesPresenter::GaugeFill(hearts, config));
    TeamViewKit::Text(root, Footer, Loc::Get("Team_SendLivesLimit", config.GiftDailyLimit));
    _drawnSecond = Server::ServerTime::NowUnix();
    TeamViewKit::Text(root, Reset, TeamSendLivesPresenter::ResetIn(TeamViewKit::NowMs()));

    const std::string me = TeamViewKit::MyUserId();
    const std::vector<TeamMember> rows = TeamSendLivesPresenter::Rows(service->State().Team, me);
    const bool online = DeviceOnline();
    TeamViewKit::Interactable(root, SendAllButton,
                              !TeamSendLivesPresenter::SendAllTargets(rows, hearts, online, config).empty());
    TeamViewKit::ClearRows(root, Rows);
    const Ref<SceneObject> rowsObject = root.Object().TryFind(Rows);
    if (!rowsObject)
        return;
    const Ref<TeamSendLivesPopup> self = *this;
    for (const TeamMember& member : rows)
    {
        UiRect& row = AddSendRow(UiRect::Of(*rowsObject));
        TeamMemberRow::Fill(row, member, me, false);
        const SendButtonModel button =
            TeamSendLivesPresenter::Button(member, hearts, online, config, service->IsSendingHeart(member.UserId));
        TeamViewKit::Active(row, "Button", button.State != HeartButtonState::Hidden);
        TeamViewKit::Text(row, "Button/Text", button.Text);
        if (const Ref<UI_Button> send = TeamViewKit::Find<UI_Button>(row, "Button"))
            Kit::SetTone(*send, ToneOf(button.State));
        TeamViewKit::Interactable(row, "Button", button.Interactable);
        TeamViewKit::Bind(row, "Button",
                          [self, member] { TeamTasks::Forget(SendAsync(self, member), "[TeamSendLivesPopup]"); });
    }
}

void TeamSendLivesPopup::OnUpdate()
{
    if (Server::ServerTime::NowUnix() != _drawnSecond)
    {
        _drawnSecond = Server::ServerTime::NowUnix();
        TeamViewKit::Text(RootRect(), Reset, TeamSendLivesPresenter::ResetIn(TeamViewKit::NowMs()));
    }
}

Task<> TeamSendLivesPopup::SendAsync(Ref<TeamSendLivesPopup> self, TeamMember target)
{
    TeamService* service = TeamViewKit::Service();
    if (!service)
        co_return;
    const TeamConfig& config = TeamRuntime::Config();
    const int gold = TeamHeartSendPolicy::GoldFor(target, TeamViewKit::NowMs(), config);
    const HeartSendOutcome outcome = co_await service->SendHeartAsync(target.UserId, self->Token());
    const int remaining = TeamHeartSendPolicy::RemainingToday(service->HeartsWithInFlight(), config);
    TeamToast::Show(TeamToastText::ForSendOutcome(outcome, service->LastError(), remaining, gold));
}

Task<> TeamSendLivesPopup::SendAllAsync(Ref<TeamSendLivesPopup> self)
{
    TeamService* service = TeamViewKit::Service();
    if (!service)
        co_return;
    const TeamConfig& config = TeamRuntime::Config();
    const std::vector<TeamMember> rows = TeamSendLivesPresenter::Rows(service->State().Team, TeamViewKit::MyUserId());
    std::vector<std::string> ids;
    for (const TeamMember& member :
         TeamSendLivesPresenter::SendAllTargets(rows, service->HeartsWithInFlight(), DeviceOnline(), config))
        ids.push_back(member.UserId);
    if (ids.empty())
        co_return;
    const HeartSendBatchResult result = co_await service->SendHeartsAsync(ids, self->Token());
    if (result.Sent > 0)
        TeamToast::Show(TeamToastText::SentAll(result.Sent, result.Gold));
    else
    {
        const int remaining = TeamHeartSendPolicy::RemainingToday(service->HeartsWithInFlight(), config);
        TeamToast::Show(TeamToastText::ForSendOutcome(result.Last, service->LastError(), remaining, 0));
    }
}
} // namespace Pourwell::Team
