/*
 * Builds the start popup's widgets and keeps references to those that are used after the build:
 * the close button, the two start buttons, and the labels for the description, prizes, hours and
 * fee. Everything else, such as the scene's pictures, is placed here and not kept.
 */
#include "events/streak_competition/ui/streak_competition_ambient_motions.h"
#include "events/streak_competition/ui/streak_competition_start_popup.h"
#include "ui/kit/kit.h"

namespace Pourwell::StreakCompetition
{
void StreakCompetitionStartPopup::BuildLayout()
{
    const Kit::PopupFrame frame = Kit::Popup(RootRect(), {.title = Kit::Key("IQ_Title"), .size = {920, 1180}});
    _closeButton = frame.closeButton;

    // A text given as {} is created empty. Its label is kept in the popup so that it can be filled
    // later.
    _descriptionLabel = Kit::Paragraph(frame.card, "Description", {}, {{0, -40}, {780, 150}, Anchor::Top}, 48);
    UiRect& scene = Kit::Well(frame.card, "Scene", {{0, 40}, {780, 380}}, Tone::Blue);
    Kit::Picture(scene, "Island", "streak_competition/island", {{-200, -70}, {300, 143}});
    Kit::Picture(scene, "Tube", "streak_competition/tube", {{170, -80}, {280, 117}});
    Kit::Picture(scene, "Shark_0", "streak_competition/shark", {{20, -130}, {120, 82}});
    Kit::Rays(scene, {170, 80}, 300);
    Kit::Picture(scene, "Prize", "common/coin_pile_5", {{170, 60}, {230, 200}});
    scene.Add<StreakCompetitionSharkAnimator>();

    // The free prize stands at x -200 and the doubled one at 200, on the same sides as their
    // buttons at -205 and 205 in the footer.
    UiRect& prizes = Kit::Node(frame.card, "Prizes", {{0, 40}, {780, 220}, Anchor::Bottom});
    // Outlined in ink: a cream outline melts into the card that the prizes lie on.
    _prizeLabel = Kit::Text(prizes, "FreePrize", {}, {{-200, 20}, {360, 160}}, 52);
    _doublePrizeLabel = Kit::Text(prizes, "DoublePrize", {}, {{200, 20}, {360, 160}}, 52);
    // In the sky above the island: lower down it would hide the tube and the shark swimming beside it.
    _hoursLabel = Kit::Tag(scene, "Hours", {}, {{20, -20}, {380, 60}, Anchor::TopLeft});

    _freeButton = Kit::TextButton(frame.footer, "FreeButton", Kit::Key("IQ_StartFree"), {{-205, 0}, Kit::HalfButton});
    // The button's own label carries the fee, so it is kept separately from the button. The coin
    // beside it and the x2 tag stay fixed.
    const Kit::ButtonParts doubled = Kit::IconTextButton(frame.footer, "DoubleRewardButton", "common/coin", {},
                                                         {{205, 0}, Kit::HalfButton}, Tone::Violet);
    _doubleRewardButton = doubled;
    _doubleRewardCostLabel = doubled.label;
    Kit::Tag(doubled.slab.GetRect(), "Double", "x2", {{-6, 26}, {100, 56}, Anchor::TopRight}, Tone::Red);
}
} // namespace Pourwell::StreakCompetition
