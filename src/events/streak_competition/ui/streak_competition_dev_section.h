#pragma once

#include "events/streak_competition/streak_competition_dev_actions.h"
#include "ui/dev/dev_section_kit.h"

namespace Pourwell::StreakCompetition
{
/// The daily elimination's rows in the developer menu: unlock and reset, starting, clears and eliminations, the
/// cooldown, the claim and a forced victory.
class StreakCompetitionDevSection final : public FeatureDevSection<StreakCompetitionDevActions>
{
public:
    /// openScreen, when given, opens what a tap on the lobby icon opens for the snapshot.
    StreakCompetitionDevSection(DevStatus status, std::function<void()> closePopup,
                                std::function<void(const StreakCompetitionSnapshot&)> openScreen = nullptr);

    void Build(IDevTabBuilder& builder) override;

private:
    void Cmd(const std::function<StreakCompetitionCommandResult(StreakCompetitionDevActions&)>& command,
             const std::string& label);
    void OpenScreen();
    std::string StateText();
    std::string RemainingText();

    std::function<void(const StreakCompetitionSnapshot&)> _openScreen;
    int _victorySurvivors = 1;
};
} // namespace Pourwell::StreakCompetition
