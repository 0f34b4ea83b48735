#pragma once

#include "events/ruruzuza_zirur/ruruzuza_zirur_dev_actions.h"
#include "ui/dev/dev_section_kit.h"

#include <memory>

namespace Pourwell::RuruzuzaZirur
{
/// The experience ladder's rows in the developer menu: unlock, reset, clears, the streak, the cycle's end.
class RuruzuzaZirurDevSection final : public DevSectionBase
{
public:
    /// openPanel, when given, opens the ladder's panel; without one the menu offers no panel row.
    RuruzuzaZirurDevSection(DevStatus status, std::function<void()> closePopup,
                            std::function<void()> openPanel = nullptr);

    void Build(IDevTabBuilder& builder) override;

private:
    RuruzuzaZirurDevActions& Dev();
    void AddWins(int count);
    void RunReported(const std::function<void(RuruzuzaZirurDevActions&)>& command, const std::string& done);
    void OpenPanel();
    std::string StateText();

    std::unique_ptr<RuruzuzaZirurDevActions> _dev;
    std::function<void()> _openPanel;
};
} // namespace Pourwell::RuruzuzaZirur
