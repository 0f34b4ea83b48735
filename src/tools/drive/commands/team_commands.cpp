#include "base/format.h"
#include "team/team_runtime.h"
#include "tools/drive/commands/commands.h"

namespace Pourwell::Drive
{
namespace
{
const Team::MyTeamState& TeamState()
{
    static const Team::MyTeamState none;
    const Team::TeamService* service = Team::TeamRuntime::Service();
    return service ? service->State() : none;
}

/// "Member 13 Otter Pals": the player's role, the team's size and its name; "None 0" outside a team.
void ExpectTeam(Driver& driver, const JourneyLine& line)
{
    const auto standing = [] {
        const Team::MyTeamState& state = TeamState();
        if (!state.Team)
            return std::string("None 0");
        return Format("{0} {1} {2}", state.Role, state.Team->MemberCount, state.Team->Name);
    };
    driver.WaitUntil([&] { return standing() == line.Text(); }, "The team is " + standing());
}

/// A confirmed line of the team chat with this text.
void ExpectTeamChat(Driver& driver, const JourneyLine& line)
{
    const auto holds = [&] {
        for (const Team::TeamChatMessage& message : Team::TeamRuntime::Chat().Messages())
        {
            if (!message.IsSystem && message.Text == line.Text())
                return true;
        }
        return false;
    };
    driver.WaitUntil(holds, "The team chat does not hold that line");
}

/// The lives the player has sent today, as the server counts them.
void ExpectTeamSent(Driver& driver, const JourneyLine& line)
{
    const auto sent = [] {
        const auto& hearts = TeamState().Hearts;
        return std::to_string(hearts ? hearts->SentToday : 0);
    };
    driver.WaitUntil([&] { return sent() == line.Text(); }, "Lives sent today: " + sent());
}
} // namespace

void AddTeamCommands(CommandRegistry& registry)
{
    registry.Add("expect-team", ExpectTeam);
    registry.Add("expect-team-chat", ExpectTeamChat);
    registry.Add("expect-team-sent", ExpectTeamSent);
}
} // namespace Pourwell::Drive
