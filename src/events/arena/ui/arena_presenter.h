#pragma once

#include "events/arena/arena_results.h"
#include "simulation/items/diru_item_type.h"
#include "ui/reward_fly/reward_fly_plan.h"

#include <optional>
#include <string>
#include <utility>

namespace Pourwell::Arena
{
/// What the board panel shows of a snapshot. RewardItem None stands for gold, or for no reward.
struct ArenaBoardPresentation
{
    bool IsResult = false;
    std::string RemainLabel;
    bool ShowClose = true;
    std::string RankText;
    int RewardGold = 0;
    std::string ActionLabel;
    bool ShowGuide = false;
    Core::DiruItemType RewardItem = Core::DiruItemType::None;
    std::string RewardText;
};

struct ArenaRowPresentation
{
    std::string RankText;
    /// 0, 1 or 2 for the first three ranks, otherwise -1.
    int MedalIndex = -1;
    bool IsMe = false;
    bool ShowMedals = true;
    std::string MedalText;
    bool ShowReward = false;
    std::string RewardText;
    Core::DiruItemType RewardItem = Core::DiruItemType::None;
};

struct ArenaIconPresentation
{
    bool IsVisible = false;
    bool ShowsRedDot = false;
    std::string RemainingLabel;
    std::string RankLabel;
};

/// Every rule of the Arena's screens, without the screens.
namespace ArenaPresenter
{
ArenaBoardPresentation PresentBoard(const ArenaSnapshot& s);
ArenaRowPresentation PresentRow(const ArenaRowSnapshot& r);
/// Gold first, whatever else the reward holds; otherwise its first item as "x3".
std::pair<Core::DiruItemType, std::string> DescribeReward(const Reward& reward);
ArenaIconPresentation PresentIcon(const ArenaSnapshot& s);
/// The round about to be played.
std::string PlayLabel(const ArenaSnapshot& s);
std::string RoundLabel(int rounds);
/// Empty below 1.
std::string RankNumber(int rank);
bool UsesEnterLook(const std::optional<ArenaSnapshot>& s);
bool ShowsArenaBackground(const ArenaSnapshot& s);

namespace Text
{
std::string Title();
std::string Enter();
/// "Round {0}", for the round about to be played.
std::string RoundFormat();
/// "Round {0} Clear", for the round just cleared.
std::string RoundClearFormat();
std::string Finished();
std::string Claim();
std::string Confirm();
std::string Rank();
std::string Reward();
std::string IntroDesc01();
std::string IntroDesc02();
std::string Info1();
std::string Info2();
std::string Info3();
std::string ComingSoon();
} // namespace Text
} // namespace ArenaPresenter

/// The pictures of the kinds of reward.
namespace ArenaRewardIcons
{
/// None is gold.
SpritePtr For(Core::DiruItemType item);
RewardFlyRequests Flights(const Reward& reward);
} // namespace ArenaRewardIcons
} // namespace Pourwell::Arena
