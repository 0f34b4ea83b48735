#pragma once

#include "events/leaderboard/leaderboard_dev_actions.h"
#include "ui/dev/dev_section_kit.h"

namespace Pourwell::Leaderboard
{
/// The weekly room's rows in the developer menu: unlock and join, score, its own clock and the settlement, the bots
/// and the claim.
class LeaderboardDevSection final : public DevSectionBase
{
public:
    /// openTab, when given, shows the lobby's leaderboard tab and answers whether a lobby was there.
    LeaderboardDevSection(DevStatus status, std::function<void()> closePopup, std::function<bool()> openTab = nullptr);

    void Build(IDevTabBuilder& builder) override;

private:
    void Cmd(const std::function<LeaderboardCommandResult()>& command, const std::string& label);
    void OpenTab();
    static std::string StateText();
    static std::string ScheduleText();

    std::function<bool()> _openTab;
};
} // namespace Pourwell::Leaderboard
