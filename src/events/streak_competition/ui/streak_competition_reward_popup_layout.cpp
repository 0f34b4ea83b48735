/*
 * Builds the reward popup's widgets and stores the references that the popup's other code fills,
 * scales and switches. Fixed texts are set here, while the reward, the caption and the avatar come
 * later from Render.
 */
#include "engine/canvas/canvas.h"
#include "events/streak_competition/ui/streak_competition_reward_popup.h"
#include "ui/kit/kit.h"

namespace Pourwell::StreakCompetition
{
void StreakCompetitionRewardPopup::BuildLayout()
{
    const Kit::PopupFrame frame =
        Kit::Popup(RootRect(), {.title = Kit::Key("IQ_YouWin"), .size = {920, 1240}, .hasCloseButton = false});
    _statusLabel = frame.title;
    _interactionGroup = frame.body.Add<GroupAlpha>();
    // The body takes taps as well as the claim button, both through OnTapped, so either one first
    // finishes the reveal and then claims.
    Kit::MakeButton(frame.body).SetEvent(this, &StreakCompetitionRewardPopup::OnTapped);

    Kit::Rays(frame.card, {0, 200}, 560);
    _prizeObject = Kit::Node(frame.card, "Prize", {{0, 200}, {420, 360}});
    // The picture and the double marker are children of the prize node, so scaling that one node
    // reveals them together.
    _grandPrizePanel = Kit::Picture(*_prizeObject, "GrandPrize", "common/coin_pile_5", {{}, {420, 360}});
    UiRect& doubled = Kit::Node(*_prizeObject, "DoubleRewardMarker", {{150, 140}, {120, 64}});
    Kit::Tag(doubled, "Tag", "x2", {{}, {120, 64}}, Tone::Red);
    _doubleRewardMarker = doubled.Object();

    UiRect& share = Kit::Well(frame.card, "Share", {{0, -130}, {780, 190}});
    UiRect& badge = Kit::Node(share, "Badge", {{-280, 0}, {150, 150}});
    _avatarImage = Kit::Picture(badge, "Avatar", {}, {{}, {120, 120}});
    _frameImage = Kit::Picture(badge, "Frame", {}, {{}, {150, 150}});
    // Outlined in ink, as the start popup's prizes: a cream outline melts into the card's well.
    Kit::Text(share, "YourShare", Kit::Key("IQ_YourShare"), {{60, 45}, {480, 70}}, 48);
    const Kit::CounterParts reward = Kit::Counter(share, "Reward", "common/coin", {{80, -40}, {420, 96}});
    _rewardLabel = reward.value;
    // The coins start from the icon of the reward counter, next to the amount they stand for.
    _coinSpawnOrigin = reward.icon.GetRect();

    _survivorCaption = Kit::Paragraph(frame.card, "SurvivorCaption", {}, {{0, 40}, {780, 150}, Anchor::Bottom}, 46);
    Kit::TextButton(frame.footer, "ClaimButton", Kit::Key("Common_Claim"), {{}, Kit::WideButton})
        .button.SetEvent(this, &StreakCompetitionRewardPopup::OnTapped);
}
} // namespace Pourwell::StreakCompetition
