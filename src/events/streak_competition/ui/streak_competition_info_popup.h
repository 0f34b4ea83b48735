#pragma once

#include "ui/live_event/ui_paged_info_popup.h"

namespace Pourwell::StreakCompetition
{
/// The competition's rules, block after block: win the levels in a row, against the group, and share the prize.
class StreakCompetitionInfoPopup final : public UI_PagedInfoPopup
{
public:
    void BuildLayout();
    /// Fills the blocks with the competition's numbers and starts their reveal; false when it cannot be shown.
    bool Set();
};
} // namespace Pourwell::StreakCompetition
