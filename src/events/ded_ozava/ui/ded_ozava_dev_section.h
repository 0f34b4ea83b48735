#pragma once

#include "events/ded_ozava/ded_ozava_dev_actions.h"
#include "ui/dev/dev_section_kit.h"

namespace Pourwell::DedOzava
{
/// The fishing race's rows in the developer menu: unlock, its own clock, a round's start, fish, give-up, win and loss,
/// and the pace history.
class DedOzavaDevSection final : public FeatureDevSection<DedOzavaDevActions>
{
public:
    /// openScreen, when given, opens what a tap on the lobby icon opens, and answers whether there was something.
    DedOzavaDevSection(DevStatus status, std::function<void()> closePopup, std::function<bool()> openScreen = nullptr);

    void Build(IDevTabBuilder& builder) override;

private:
    void Result(const std::function<DedOzavaCommandResult(DedOzavaDevActions&)>& command, const std::string& label);
    void OpenScreen();
    std::string StateText();
    std::string FishText();
    std::string ScheduleText();
    std::string OffsetText();
    std::string PaceText();

    std::function<bool()> _openScreen;
    int _fish = 3;
    int _pacePercent = 100;
};
} // namespace Pourwell::DedOzava
