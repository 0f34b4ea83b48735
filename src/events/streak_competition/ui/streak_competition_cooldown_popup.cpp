/*
 * Shows the remaining cooldown and refreshes it when the server clock reaches a new second. Set
 * fills the label at once, OnUpdate keeps it current and closes the popup when the service leaves
 * Cooldown, and OnRelease clears what the next showing must not inherit.
 */
#include "events/streak_competition/ui/streak_competition_cooldown_popup.h"

#include "engine/canvas/image.h"
#include "engine/canvas/label.h"

#include "events/streak_competition/streak_competition_runtime.h"
#include "events/streak_competition/ui/streak_competition_icon_presenter.h"
#include "server/time/server_time.h"

namespace Pourwell::StreakCompetition
{
void StreakCompetitionCooldownPopup::Set(const std::optional<StreakCompetitionSnapshot>& snapshot)
{
    Initialize();
    _closeButton->Rebind([this] { Close(); });
    const std::optional<StreakCompetitionSnapshot> shown =
        snapshot ? snapshot : std::optional(StreakCompetitionRuntime::Service().Snapshot());
    _timerLabel->SetText(StreakCompetitionIconPresenter::FormatDuration(shown ? shown->RemainingSeconds : 0));
}

void StreakCompetitionCooldownPopup::OnUpdate()
{
    const std::int64_t now = Server::ServerTime::NowUnix();
    // Frames within the same second stop here, so the service is not asked for a snapshot on each
    // frame.
    if (now == _lastDisplayedSecond || IsClosing())
        return;
    _lastDisplayedSecond = now;
    const StreakCompetitionSnapshot snapshot = StreakCompetitionRuntime::Service().Snapshot();
    if (snapshot.State != StreakCompetitionState::Cooldown)
    {
        Close();
        return;
    }
    _timerLabel->SetText(StreakCompetitionIconPresenter::FormatDuration(snapshot.RemainingSeconds));
}

void StreakCompetitionCooldownPopup::OnRelease()
{
    if (_closeButton)
        _closeButton->ClearEvents();
    // Back to a value no clock reading matches, so the first update after reuse refreshes the
    // label.
    _lastDisplayedSecond = std::numeric_limits<std::int64_t>::min();
    UI_Popup::OnRelease();
}
} // namespace Pourwell::StreakCompetition
