/*
 * Builds the popup's frame, its pictures, the description and the start button, and keeps the two
 * buttons that Initialize later binds.
 */
#include "events/coral_garden/ui/coral_garden_start_popup.h"
#include "ui/effects/ambient_motions.h"
#include "ui/kit/kit.h"

namespace Pourwell::CoralGarden
{
void CoralGardenStartPopup::BuildLayout()
{
    const Kit::PopupFrame frame = Kit::Popup(RootRect(), {.title = Kit::Key("Coral_Title"), .size = {900, 1120}});
    Kit::Rays(frame.card, {0, 130}, 560, Color::Hex(0x62c4ff, 0.6f));
    Kit::Picture(frame.card, "Chest", "coral/chest_pink", {{170, 60}, {260, 228}});
    Kit::Picture(frame.card, "Submarine", "coral/submarine", {{-120, 200}, {330, 242}});
    Kit::Picture(frame.card, "Kelp", "coral/kelp", {{-310, 40}, {90, 240}});
    Kit::Paragraph(frame.card, "Description", Kit::Key("Coral_StartDesc"), {{0, -220}, {720, 200}}, 52);
    _startButton = Kit::TextButton(frame.footer, "StartButton", Kit::Key("Common_Start"), {{}, Kit::WideButton});
    // The frame makes its own close button, so it is only taken over here. Leaving out either
    // assignment would give Initialize an empty reference.
    _closeButton = frame.closeButton;
}
} // namespace Pourwell::CoralGarden
