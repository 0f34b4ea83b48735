/*
 * Hands the pass's panel, purchase popup, notice popup and info panel to RegisterScreens as one
 * type list, which a further screen of the pass would join.
 */
#include "events/season_pass/ui/season_pass_screens.h"

#include "events/season_pass/ui/season_pass_info_panel.h"
#include "events/season_pass/ui/season_pass_notice_popup.h"
#include "events/season_pass/ui/season_pass_panel.h"
#include "events/season_pass/ui/season_pass_purchase_popup.h"
#include "ui/screen_templates.h"

namespace Pourwell::SeasonPass
{
void RegisterSeasonPassScreens()
{
    RegisterScreens<SeasonPassPanel, SeasonPassPurchasePopup, SeasonPassNoticePopup, SeasonPassInfoPanel>();
}
} // namespace Pourwell::SeasonPass
