/*
 * Builds the nodes of the three leaderboard popups and stores the references that their Set and
 * tap handling use later. Rank and gold labels start empty, because the values arrive with Set.
 * The order in which steps enter _animationSteps is the order in which they are revealed. The
 * guide and the reward popup register such steps; the week-end popup has none and shows its
 * content at once.
 */
#include "engine/canvas/canvas.h"
#include "events/leaderboard/ui/leaderboard_popups.h"
#include "ui/effects/popup_entrances.h"
#include "ui/kit/kit.h"
#include "ui/live_event/info_row.h"
#include "ui/widgets/shared_text_size.h"

namespace Pourwell::Leaderboard
{
namespace
{
struct GuideStep
{
    std::string_view icon;
    std::string_view text;
};

// The order here is the order on the card from top to bottom, and also the order of the reveal.
constexpr std::array GuideSteps{GuideStep{"common/star", "LB_Guide1"}, GuideStep{"common/trophy", "LB_Guide2"},
                                GuideStep{"common/coin_pile_3", "LB_Guide3"}};

/// A step that the popup fades in: its group starts hidden.
Ref<GroupAlpha> FadedStep(UiRect& rect)
{
    return rect.Add<GroupAlpha>(0.0f);
}
} // namespace

void LeaderboardInfoPopup::BuildLayout()
{
    const Kit::PopupFrame frame =
        Kit::Popup(RootRect(), {.title = Kit::Key("LB_GuideTitle"), .size = {InfoRow::PopupWidth, 1180}});
    // Three steps, the middle one in the card's middle, all within the card.
    constexpr float StepHeight = 240.0f;
    constexpr float StepPitch = 260.0f;
    std::vector<Ref<Label>> texts;
    for (std::size_t i = 0; i < GuideSteps.size(); ++i)
    {
        // The factor runs 1, 0, -1, which puts the steps at 260, 0 and -260. With a height of 240
        // that leaves gaps of 20. The centring holds for exactly three steps; a fourth would land
        // at -520.
        const float y = StepPitch * (1.0f - static_cast<float>(i));
        UiRect& step = Kit::Card(frame.card, "Step" + std::to_string(i + 1), {{0, y}, {InfoRow::Width, StepHeight}});
        texts.emplace_back(
            InfoRow::Fill(step, std::string(GuideSteps[i].icon), Kit::Key(std::string(GuideSteps[i].text))));
        _animationSteps.push_back(FadedStep(step));
    }
    // The labels are bound together, so this waits until the loop has collected them all. The list
    // is moved away and must not be used afterwards.
    RootRect().Add<SharedTextSize>().Bind(std::move(texts));
    _continueButton =
        Kit::TextButton(frame.footer, "ContinueButton", Kit::Key("Common_Continue"), {{}, Kit::WideButton});
    _closeButton = frame.closeButton;
}

void LeaderboardRewardPopup::BuildLayout()
{
    const Kit::PopupFrame frame =
        Kit::Popup(RootRect(), {.title = Kit::Key("LB_RewardTitle"), .size = {900, 1180}, .hasCloseButton = false});
    // This popup has no close button: the whole body is one button that leads to Advance, as a tap
    // on the dim does.
    Kit::MakeButton(frame.body).Rebind([this] { Advance(); });

    UiRect& rankStep = Kit::Node(frame.card, "RankStep", {{0, 250}, {760, 200}});
    Kit::Paragraph(rankStep, "Caption", Kit::Key("LB_FinalRank"), {{0, 55}, {700, 70}}, 50);
    _rankLabel = Kit::Text(rankStep, "Rank", "", {{0, -40}, {400, 120}}, 110, Tone::Gold);
    _animationSteps.push_back(FadedStep(rankStep));

    // The reward has to stay the last step, because Set attaches its pop to whichever step comes
    // last.
    UiRect& rewardStep = Kit::Node(frame.card, "RewardStep", {{0, -100}, {760, 460}});
    // The pop scales this inner node while the fade works on the step around it, so the two do not
    // touch the same node. Rays, coins and amount are its children and grow together.
    _rewardPopTarget = Kit::Node(rewardStep, "Reward", {{0, 0}, {500, 460}});
    Kit::Rays(*_rewardPopTarget, {0, 40}, 560);
    Kit::Picture(*_rewardPopTarget, "Coins", "common/coin_pile_3", {{0, 60}, {360, 300}});
    _goldLabel = Kit::Text(*_rewardPopTarget, "Gold", "", {{0, -150}, {500, 130}}, 110, Tone::Gold);
    _animationSteps.push_back(FadedStep(rewardStep));

    // Sits in the footer outside the steps, so it does not fade in with them. Set shows it and
    // Claim hides it.
    _tapToClaim = Kit::Node(frame.footer, "TapToClaim", {{}, {800, 100}});
    Kit::Text(*_tapToClaim, "Text", Kit::Key("LB_TapToClaim"), {{}, {800, 100}}, 60);
}

void LeaderboardWeekEndPopup::BuildLayout()
{
    const Kit::PopupFrame frame = Kit::Popup(RootRect(), {.title = Kit::Key("LB_WeekEnded"), .size = {900, 900}});
    Kit::Rays(frame.card, {0, 40}, 560);
    UiRect& decos = Kit::Node(frame.card, "Decos", {{0, 40}, {700, 500}});
    std::vector<Ref<UiRect>> pieces;
    // The three stars are collected as rectangles, since the burst below takes them together with
    // their parent and needs them built first.
    for (const auto& [name, key, position] :
         {std::tuple{"Star1", "common/star", Vec2{-250, 150}}, std::tuple{"Star2", "common/star", Vec2{260, 120}},
          std::tuple{"Star3", "common/star", Vec2{-300, -170}}})
        pieces.emplace_back(Kit::Picture(decos, name, key, {position, {90, 90}}).GetRect());
    Kit::Picture(frame.card, "Trophy", "common/trophy", {{0, 90}, {260, 260}});
    Kit::Paragraph(frame.card, "Caption", Kit::Key("LB_FinalRank"), {{0, -110}, {700, 70}}, 50);
    _rankLabel = Kit::Text(frame.card, "Rank", "", {{0, -210}, {400, 120}}, 110, Tone::Gold);
    _decoBurst = Object().Add<UI_PopupDecoBurst>(decos, pieces);
    _continueButton =
        Kit::TextButton(frame.footer, "ContinueButton", Kit::Key("Common_Continue"), {{}, Kit::WideButton});
    _closeButton = frame.closeButton;
}
} // namespace Pourwell::Leaderboard
