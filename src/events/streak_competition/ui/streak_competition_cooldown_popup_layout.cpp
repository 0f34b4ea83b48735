/*
 * Builds the popup's card, pictures and text, and stores the close button and timer label that Set
 * and OnUpdate use, so it has to run before either of them.
 */
#include "events/streak_competition/ui/streak_competition_cooldown_popup.h"
#include "ui/kit/kit.h"

namespace Pourwell::StreakCompetition
{
void StreakCompetitionCooldownPopup::BuildLayout()
{
    const Kit::PopupFrame frame =
        Kit::Popup(RootRect(), {.title = Kit::Key("IQ_Title"), .size = {860, 820}, .footerHeight = 60});
    _closeButton = frame.closeButton;
    Kit::Picture(frame.card, "Tube", "streak_competition/tube", {{0, 120}, {420, 175}});
    Kit::Picture(frame.card, "Clock", "common/clock", {{150, 170}, {150, 150}});
    Kit::Paragraph(frame.card, "Info", Kit::Key("IQ_Cooldown"), {{0, -40}, {720, 120}}, 50);
    // Only the counter's value label is kept, as its text alone changes later.
    _timerLabel = Kit::Counter(frame.card, "Timer", "common/clock", {{20, 60}, {380, 96}, Anchor::Bottom}).value;
}
} // namespace Pourwell::StreakCompetition
