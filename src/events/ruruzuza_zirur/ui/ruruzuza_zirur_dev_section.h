#pragma once

#include "events/ruruzuza_zirur/ruruzuza_zirur_dev_actions.h"
#include "ui/dev/dev_section_kit.h"

namespace Pourwell::RuruzuzaZirur
{
/// The experience ladder's rows in the developer menu: unlock, reset, clears, the streak, the cycle's end.
class RuruzuzaZirurDevSection final : public FeatureDevSection<RuruzuzaZirurDevActions>
{
public:
    /// openPanel, when given, opens the ladder's panel; without one the menu offers no panel row.
    RuruzuzaZirurDevSection(DevStatus status, std::function<void()> closePopup,
                            std::function<void()> openPanel = nullptr);

    void Build(IDevTabBuilder& builder) override;

private:
    void AddWins(int count);
    void OpenPanel();
    std::string StateText();

    std::function<void()> _openPanel;
};
} // namespace Pourwell::RuruzuzaZirur
