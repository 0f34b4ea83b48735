/*
 * Gives the shared paged popup its title and three help pages, each a picture with a text:
 * collecting keys, unlocking rewards and the closing description.
 */
#include "events/season_pass/ui/season_pass_info_panel.h"

#include "localization/loc.h"

namespace Pourwell::SeasonPass
{
void SeasonPassInfoPanel::BuildLayout()
{
    BuildPages(Kit::Key(LocKey::Pass_Title), {{"season_pass/key", LocKey::Pass_CollectKeys},
                                              {"common/chest", LocKey::Pass_UnlockRewards},
                                              {"season_pass/ticket", LocKey::Pass_InfoDesc}});
}
} // namespace Pourwell::SeasonPass
