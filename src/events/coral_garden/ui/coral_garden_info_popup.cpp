/*
 * Gives the paged info popup its title and three pages, each pairing a picture with a text key.
 */
#include "events/coral_garden/ui/coral_garden_info_popup.h"

namespace Pourwell::CoralGarden
{
void CoralGardenInfoPopup::BuildLayout()
{
    BuildPages(Kit::Key("Coral_Title"), {{"coral/submarine", "Coral_InfoClimb"},
                                         {"coral/chest_purple", "Coral_InfoChest"},
                                         {"coral/exit_warning", "Coral_InfoFall"}});
}
} // namespace Pourwell::CoralGarden
