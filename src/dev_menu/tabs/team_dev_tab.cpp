/*
 * Shows a live text summary of team play and offers buttons that put it into chosen situations.
 * Button and Run wrap each action: a normal return is reported as done and a thrown exception as a
 * failure with its text, so the actions return nothing and signal trouble by throwing.
 * RuntimeTeamDevActions keeps no state and looks the runtime up at each call, and the tab can be
 * given another implementation instead.
 */
#include "dev_menu/tabs/team_dev_tab.h"

#include "app/economy/heart_system.h"
#include "app/player/player_data.h"
#include "base/date_time.h"
#include "base/errors.h"
#include "base/format.h"
#include "base/numbers.h"
#include "base/strings.h"
#include "base/time_zone.h"
#include "server/game_server.h"
#include "server/socket/game_socket_client.h"
#include "team/team_runtime.h"
#include "team/team_service.h"

namespace Pourwell
{
namespace
{
// Throws where the runtime has no service, so its callers need no null check and Run turns the
// exception into a failure on the status line. Describe tests the pointer itself, because it is
// also called outside Run, while the page is built and refreshed.
Team::TeamService& Service()
{
    Team::TeamService* service = Team::TeamRuntime::Service();
    if (!service)
        throw InvalidOperationError("TeamRuntime 미초기화");
    return *service;
}

std::string TrueFalse(bool value)
{
    return value ? "True" : "False";
}

// Gives the count and then the senders: two hearts, one of them without a sender name, read "bank
// 2 · Test1, ?". An empty bank stops after "bank 0".
std::string BankText(Team::TeamService& service)
{
    const std::vector<Team::BankRow> rows = service.Bank().Rows();
    std::string text = Format("\nbank {0}", rows.size());
    if (rows.empty())
        return text;
    std::vector<std::string> names;
    for (const Team::BankRow& row : rows)
        names.push_back(row.SenderName.empty() ? "?" : row.SenderName);
    return text + " · " + Join(names, ", ");
}
} // namespace

void RuntimeTeamDevActions::SetClearLevel(int level)
{
    PlayerData::SetClearLevel(level);
    // The level is stored outside the team service, so the change is announced here, after the
    // write, for listeners to find the new level.
    Service().RaiseChanged();
}

void RuntimeTeamDevActions::SetHeart(int heart)
{
    // Only the upper end is limited. The tab's button for full hearts relies on this by passing
    // MaxInt: with a maximum of 5 it is stored as 5.
    PlayerData::SetHeart(std::min(heart, PlayerData::MaxHeart()));
    HeartSystem::RefreshHeart();
}

void RuntimeTeamDevActions::ClearUnlimited()
{
    PlayerData::SetHeartUnlimitedTime(0);
    HeartSystem::RefreshHeart();
}

void RuntimeTeamDevActions::AddFakeBankHearts(int count)
{
    Team::TeamService& service = Service();
    // Numbering goes on from the present count: a bank of 2 given 3 more gets dev_3 to dev_5. Once
    // hearts have been taken out, numbers can repeat: a bank that holds only dev_3 counts 1, so
    // the next three are dev_2 to dev_4. The tab's hint covers that case.
    const int banked = service.Bank().Count();
    std::vector<Team::HeartGift> gifts;
    for (int number = banked + 1; number <= banked + count; ++number)
        gifts.push_back({Format("dev_{0}", number), Format("Test{0}", number), 1});
    service.Bank().Deposit(gifts);
    service.RaiseChanged();
}

void RuntimeTeamDevActions::ClearBank()
{
    Team::TeamService& service = Service();
    // Takes the first heart until no more can be taken; the call in the condition does all the
    // work. The change is announced once after the loop, not for each heart.
    while (service.Bank().TryTake(0))
    {
    }
    service.RaiseChanged();
}

void RuntimeTeamDevActions::Refresh()
{
    // The request is not awaited, so the status line can tell only that it was made. The same
    // holds for ReloadChat and Leave.
    Service().RefreshAsync();
}

void RuntimeTeamDevActions::ReloadChat()
{
    Team::TeamRuntime::LoadChatAsync();
}

void RuntimeTeamDevActions::Leave()
{
    Service().LeaveAsync();
}

void RuntimeTeamDevActions::ResetTutorial()
{
    Team::TeamRuntime::SetTutorialSeen(false);
}

std::string RuntimeTeamDevActions::Describe()
{
    Team::TeamService* service = Team::TeamRuntime::Service();
    if (!service)
        return "TeamRuntime 미초기화";
    const std::string userId = Server::GameServer::UserId();
    // Describe may run before the player data is ready, and then shows level 0 instead of reading
    // it.
    const int clearLevel = PlayerData::IsInitialized() ? PlayerData::ClearLevel() : 0;
    const Team::TeamConfig& config = Team::TeamRuntime::Config();
    const Team::MyTeamState& state = service->State();

    std::string text = Format("user {0} · Lv {1}", userId.empty() ? "-" : userId, clearLevel);
    text += Format("\nenabled {0} · unlock {1} · loaded {2}", TrueFalse(config.Enabled), config.UnlockClearLevel,
                   TrueFalse(service->HasLoaded()));
    text += "\nteam " + (state.Team ? Format("{0} ({1}) {2}", state.Team->Name, state.Team->Id, state.Role) : "-");
    if (state.Hearts)
        text += Format("\nsent {0} · pending {1}", state.Hearts->SentToday, state.Hearts->Pending);
    text += BankText(*service);
    if (state.CooldownEndsAtMs > 0)
    {
        // The state holds milliseconds and ToLocal is given whole seconds, so the remainder is
        // dropped: 61999 becomes 61.
        const DateTime end = TimeZone::Local().ToLocal(state.CooldownEndsAtMs / 1000);
        text += Format("\ncooldown {0} until {1}", state.CooldownReason, end.ToString("MM-dd HH:mm"));
    }
    const Ref<Server::GameSocketClient> socket = Team::TeamRuntime::Socket();
    text += "\nsocket " + std::string(!socket ? "-" : socket->IsRunning() ? "running" : "stopped");
    if (!service->LastError().empty())
        text += "\nlast error " + service->LastError();
    return text;
}

// A null argument selects the runtime's own actions, so _actions is set in either case and Build
// uses it without a check.
TeamDevTab::TeamDevTab(DevStatus status, std::unique_ptr<ITeamDevActions> actions)
    : _status(std::move(status)), _actions(actions ? std::move(actions) : std::make_unique<RuntimeTeamDevActions>())
{
}

void TeamDevTab::Build(IDevTabBuilder& builder)
{
    // The callbacks refer to the object that _actions owns, and those made by Button also hold
    // this tab, so the rows must not be used after the tab is destroyed.
    ITeamDevActions& actions = *_actions;
    builder.Section("상태");
    builder.Label("팀", actions.Describe(), [&actions] { return actions.Describe(); });
    builder.Section("레벨");
    // The two levels are fixed on either side of the default boundary and do not follow the
    // configured unlock level, which the summary above shows.
    builder.Buttons("해금 경계(기본 80) 앞뒤로 옮긴다",
                    {Button("L80으로", "클리어 레벨 80", [&actions] { actions.SetClearLevel(80); }),
                     Button("L79로", "클리어 레벨 79", [&actions] { actions.SetClearLevel(79); })});
    builder.Section("하트");
    builder.Buttons({Button("하트 0", "하트 0", [&actions] { actions.SetHeart(0); }),
                     Button("하트 최대", "하트 최대", [&actions] { actions.SetHeart(MaxInt); }),
                     Button("무제한 해제", "무제한 해제", [&actions] { actions.ClearUnlimited(); })});
    builder.Section("보관함");
    builder.Buttons("이름 Test1~n, 같은 이름이 이미 있으면 건너뜀(보낸 사람당 1개)",
                    {Button("가짜 하트 3개", "가짜 하트 3개", [&actions] { actions.AddFakeBankHearts(3); }),
                     Button("보관함 비우기", "보관함 비우기", [&actions] { actions.ClearBank(); })});
    builder.Section("팀");
    builder.Buttons("쿨다운은 서버 값 — 남은 시간만 표시",
                    {Button("GET /guild 새로고침", "새로고침 요청", [&actions] { actions.Refresh(); }),
                     Button("채팅 다시 받기", "채팅 요청", [&actions] { actions.ReloadChat(); }),
                     Button("탈퇴", "탈퇴 요청", [&actions] { actions.Leave(); }),
                     Button("튜토리얼 초기화", "튜토리얼 초기화", [&actions] { actions.ResetTutorial(); })});
}

// The text stands on the button, while the label is what Run writes to the status line.
DevButtonItem TeamDevTab::Button(std::string text, std::string label, std::function<void()> action) const
{
    return {std::move(text), [this, label = std::move(label), action = std::move(action)] { Run(label, action); }};
}

void TeamDevTab::Run(const std::string& label, const std::function<void()>& action) const
{
    try
    {
        action();
        if (_status)
            _status(DevStatusKind::Done, label);
    }
    catch (const std::exception& error)
    {
        if (_status)
            _status(DevStatusKind::Fail, label + ": " + error.what());
    }
}
} // namespace Pourwell
