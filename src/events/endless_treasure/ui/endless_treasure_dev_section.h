#pragma once

#include "events/endless_treasure/endless_treasure_dev_actions.h"
#include "ui/dev/dev_section_kit.h"

namespace Pourwell::EndlessTreasure
{
/// The weekly ladder's rows in the developer menu: unlock, claims, a paid cell as if bought, the next week, a fresh
/// week on any ladder set, and any cell at the front.
class EndlessTreasureDevSection final : public FeatureDevSection<EndlessTreasureDevActions>
{
public:
    /// openPopup, when given, opens the ladder's popup; without one the menu offers no screen row.
    EndlessTreasureDevSection(DevStatus status, std::function<void()> closePopup,
                              std::function<void()> openPopup = nullptr);

    void Build(IDevTabBuilder& builder) override;

private:
    void ClaimFront();
    void JumpToCell(int position);
    void ClaimAllOpen();
    void OpenPopup();
    std::string StateText();

    std::function<void()> _openPopup;
};
} // namespace Pourwell::EndlessTreasure
