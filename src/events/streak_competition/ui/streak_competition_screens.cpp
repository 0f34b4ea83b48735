/*
 * Hands the competition's popups and its panel to the shared screen registration in one call.
 */
#include "events/streak_competition/ui/streak_competition_screens.h"

#include "events/streak_competition/ui/streak_competition_cooldown_popup.h"
#include "events/streak_competition/ui/streak_competition_info_popup.h"
#include "events/streak_competition/ui/streak_competition_matching_popup.h"
#include "events/streak_competition/ui/streak_competition_panel.h"
#include "events/streak_competition/ui/streak_competition_reward_popup.h"
#include "events/streak_competition/ui/streak_competition_start_popup.h"
#include "ui/screen_templates.h"

namespace Pourwell::StreakCompetition
{
void RegisterStreakCompetitionScreens()
{
    // A further screen of the competition has to be added to this list, with its header included
    // above, to be registered along with the others.
    RegisterScreens<StreakCompetitionStartPopup, StreakCompetitionCooldownPopup, StreakCompetitionMatchingPopup,
                    StreakCompetitionPanel, StreakCompetitionInfoPopup, StreakCompetitionRewardPopup>();
}
} // namespace Pourwell::StreakCompetition
