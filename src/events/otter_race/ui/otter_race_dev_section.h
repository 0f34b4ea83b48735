#pragma once

#include "events/otter_race/otter_race_dev_actions.h"
#include "ui/dev/dev_section_kit.h"

namespace Pourwell::OtterRace
{
/// The weekend race's rows in the developer menu: unlock, the race's commands, a won or lost race, its own clock and
/// the player's wins.
class OtterRaceDevSection final : public FeatureDevSection<OtterRaceDevActions>
{
public:
    /// openPanel, when given, opens the race's panel; without one the menu offers no panel row.
    OtterRaceDevSection(DevStatus status, std::function<void()> closePopup, std::function<void()> openPanel = nullptr);

    void Build(IDevTabBuilder& builder) override;

private:
    void Cmd(const std::function<OtterRaceCommandResult(OtterRaceDevActions&)>& command, const std::string& label);
    void OpenPanel();
    std::string StateText();
    std::string ScheduleText();
    std::string OffsetText();

    std::function<void()> _openPanel;
    int _targetWins = 0;
};
} // namespace Pourwell::OtterRace
