#pragma once

#include "events/coral_garden/coral_garden_dev_actions.h"
#include "ui/dev/dev_section_kit.h"

namespace Pourwell::CoralGarden
{
/// The tower's rows in the developer menu: unlock, reset, a clear or a fall, the next cycle, a level and its rise.
class CoralGardenDevSection final : public FeatureDevSection<CoralGardenDevActions>
{
public:
    static constexpr int MaxFieldLevel = 60;

    /// openPanel, when given, opens the tower's panel bound to the snapshot; without one the menu offers no panel row.
    CoralGardenDevSection(DevStatus status, std::function<void()> closePopup,
                          std::function<void(const CoralGardenSnapshot&)> openPanel = nullptr);

    void Build(IDevTabBuilder& builder) override;

private:
    void Told(const CoralGardenCommandResult& result, const char* doneFormat);
    void OpenPanel();
    std::string StateText();
    std::string ChestText();
    std::string RemainingText();

    std::function<void(const CoralGardenSnapshot&)> _openPanel;
    int _targetLevel = 5;
    int _replayFrom = 0;
};
} // namespace Pourwell::CoralGarden
