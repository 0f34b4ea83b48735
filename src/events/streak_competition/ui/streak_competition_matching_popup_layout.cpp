/*
 * Builds the matching popup's widgets and stores those that the popup's logic changes later. The
 * frame holds the prize with the counter, the well for the player and the crowd, and the Continue
 * button in the footer.
 */
#include "engine/canvas/canvas.h"
#include "events/streak_competition/ui/streak_competition_matching_popup.h"
#include "localization/loc_key.h"
#include "ui/kit/kit.h"

namespace Pourwell::StreakCompetition
{
void StreakCompetitionMatchingPopup::BuildLayout()
{
    // Has no close button, because leaving through Continue also consumes the pending reveal.
    const Kit::PopupFrame frame = Kit::Popup(
        RootRect(),
        {.title = Kit::Key(LocKey::IQ_Matching), .size = {980, 1300}, .footerHeight = 230, .hasCloseButton = false});
    _title = frame.title.Object().Get<LocText>();

    UiRect& prize = Kit::Node(frame.card, "Prize", {{0, -30}, {780, 250}, Anchor::Top});
    Kit::Rays(prize, {-200, 0}, 280);
    // A starting picture; Set picks the one for a single or double prize.
    _rewardImage = Kit::Picture(prize, "RewardImage", "common/coin_pile_4", {{-200, 0}, {220, 190}});
    UiRect& doubled = Kit::Node(prize, "DoubleRewardMarker", {{-110, 70}, {110, 60}});
    Kit::Tag(doubled, "Tag", "x2", {{}, {110, 60}}, Tone::Red);
    _doubleRewardMarker = doubled.Object();
    // Outlined in ink: a cream outline melts into the card that the counter lies on.
    Kit::Text(prize, "PeopleCaption", Kit::Key("IQ_People"), {{150, 60}, {400, 70}}, 52);
    Label& counter = Kit::Text(prize, "ParticipantCount", {}, {{150, -30}, {400, 110}}, 96);
    // Wraps the label, and the popup writes the count through this wrapper.
    _participantCountLabel = counter.GetRect().Add<RollingDigitsLabel>(counter);

    UiRect& crowd = Kit::Well(frame.card, "Crowd", {{0, 30}, {880, 640}, Anchor::Bottom}, Tone::Blue);
    // As large as CrowdArea, the same area in which BindProfiles lays out the crowd's positions.
    _participantsRoot = Kit::Node(crowd, "Participants", {{0, 70}, CrowdArea});
    // Nearly twice the side of a rival's view, 190 against 100, so the player stands out in the
    // crowd.
    _playerView = StreakCompetitionParticipantView::Create(crowd, "PlayerView", 190.0f);
    _playerView->VisualRoot().SetAnchoredPosition({});

    UiRect& holder = Kit::Node(frame.footer, "ContinueGroup", {{}, Kit::WideButton});
    // The group on the holder lets SetContinueVisible hide the whole button and stop its hits in
    // one place.
    _continueGroup = holder.Add<GroupAlpha>();
    _continueButton = Kit::TextButton(holder, "ContinueButton", Kit::Key("Common_Continue"), {{}, Kit::WideButton});
}
} // namespace Pourwell::StreakCompetition
