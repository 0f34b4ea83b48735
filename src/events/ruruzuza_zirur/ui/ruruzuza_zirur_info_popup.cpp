/*
 * Lays out the rules popup as three pages under one title, each pairing a picture with the key of
 * its text.
 */
#include "events/ruruzuza_zirur/ui/ruruzuza_zirur_info_popup.h"

namespace Pourwell::RuruzuzaZirur
{
void RuruzuzaZirurInfoPopup::BuildLayout()
{
    BuildPages(Kit::Key("Firework_Title"), {{"firework/rocket", "Firework_InfoEarn"},
                                            {"firework/burst", "Firework_InfoMultiplier"},
                                            {"firework/exit_warning", "Firework_InfoFail"}});
}
} // namespace Pourwell::RuruzuzaZirur
