#pragma once

#include "events/streak_competition/streak_competition_snapshot.h"
#include "ui/ui_popup.h"
#include "ui/widgets/ui_button.h"

#include <limits>
#include <optional>

namespace Pourwell::StreakCompetition
{
/// The wait before a new attempt, ticking; it closes by itself once the wait is over.
class StreakCompetitionCooldownPopup final : public UI_Popup
{
public:
    void BuildLayout();
    /// Without a snapshot the service's.
    void Set(const std::optional<StreakCompetitionSnapshot>& snapshot);

    bool AllowDuplicate() const override { return false; }
    void OnDimClicked() override { Close(); }
    void OnRelease() override;

private:
    void OnUpdate() override;

    Ref<Label> _timerLabel;
    Ref<UI_Button> _closeButton;
    std::int64_t _lastDisplayedSecond = std::numeric_limits<std::int64_t>::min();
};
} // namespace Pourwell::StreakCompetition
