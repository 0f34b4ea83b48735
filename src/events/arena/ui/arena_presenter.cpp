/*
 * Turns Arena snapshots and rewards into the texts, flags, item kinds and pictures that the
 * screens show, and keeps no state of its own. PresentBoard and PresentRow both describe their
 * reward through DescribeReward, whose item kind None stands for gold as well as for no reward; an
 * empty text tells the two apart. ArenaRewardIcons takes None for gold too, and Flights builds on
 * it to list the pictures that fly after a claim.
 */
#include "events/arena/ui/arena_presenter.h"

#include "base/format.h"
#include "events/common/ui/coral_garden_panel_presenter.h"
#include "localization/loc.h"

namespace Pourwell::Arena
{
namespace
{
std::string Digits(int value)
{
    return std::to_string(value);
}
} // namespace

// These texts are functions that look their key up on every call, so a caller can hold the
// function itself and ask again after a change of language; the intro panel passes them on in this
// way.
std::string ArenaPresenter::Text::Title()
{
    return Loc::Get("Arena_Title");
}

std::string ArenaPresenter::Text::Enter()
{
    return Loc::Get("Arena_Enter");
}

std::string ArenaPresenter::Text::RoundFormat()
{
    return Loc::Get("Common_RoundN");
}

std::string ArenaPresenter::Text::RoundClearFormat()
{
    return Loc::Get("Clear_RoundNClear");
}

std::string ArenaPresenter::Text::Finished()
{
    return Loc::Get("Time_Finished");
}

std::string ArenaPresenter::Text::Claim()
{
    return Loc::Get("Common_Claim");
}

std::string ArenaPresenter::Text::Confirm()
{
    return Loc::Get("Common_Confirm");
}

std::string ArenaPresenter::Text::Rank()
{
    return Loc::Get("Arena_Rank");
}

std::string ArenaPresenter::Text::Reward()
{
    return Loc::Get("Common_Reward");
}

std::string ArenaPresenter::Text::IntroDesc01()
{
    return Loc::Get("Arena_IntroDesc1");
}

std::string ArenaPresenter::Text::IntroDesc02()
{
    return Loc::Get("Arena_IntroDesc2");
}

std::string ArenaPresenter::Text::Info1()
{
    return Loc::Get("Arena_Info1");
}

std::string ArenaPresenter::Text::Info2()
{
    return Loc::Get("Arena_Info2");
}

std::string ArenaPresenter::Text::Info3()
{
    return Loc::Get("Arena_Info3");
}

std::string ArenaPresenter::Text::ComingSoon()
{
    return Loc::Get("Arena_ComingSoon");
}

// A season without a pending result gets an empty reward, so its action button reads as a
// confirmation. With a pending result of rank 2 and 50 gold, the rank text is "#2", the reward
// text "50", the label that of a claim, and the close button is hidden.
ArenaBoardPresentation ArenaPresenter::PresentBoard(const ArenaSnapshot& s)
{
    const bool isResult = s.HasPendingResult();
    const Reward reward = isResult ? s.PendingReward : Reward{};
    const auto [item, text] = DescribeReward(reward);
    return {.IsResult = isResult,
            .RemainLabel = isResult ? Text::Finished() : CoralGardenPanelPresenter::RemainingLabel(s.RemainingSeconds),
            .ShowClose = !isResult,
            .RankText = isResult ? "#" + Digits(s.LastRank) : std::string(),
            .RewardGold = reward.Gold,
            .ActionLabel = isResult && !reward.IsEmpty() ? Text::Claim() : Text::Confirm(),
            .ShowGuide = !s.GuideSeen,
            .RewardItem = item,
            .RewardText = text};
}

ArenaRowPresentation ArenaPresenter::PresentRow(const ArenaRowSnapshot& r)
{
    const auto [item, text] = DescribeReward(r.Reward);
    // Ranks 1 to 3 become indices 0 to 2; rank 4, like 0, gives -1.
    return {.RankText = Digits(r.Rank),
            .MedalIndex = r.Rank >= 1 && r.Rank <= 3 ? r.Rank - 1 : -1,
            .IsMe = r.IsMe,
            .ShowMedals = true,
            .MedalText = Digits(r.Medals),
            .ShowReward = !r.Reward.IsEmpty(),
            .RewardText = text,
            .RewardItem = item};
}

// 50 gold with two items gives None and "50"; without gold, a first item of count 3 gives that
// item and "x3", and later items are not mentioned.
std::pair<Core::DiruItemType, std::string> ArenaPresenter::DescribeReward(const Reward& reward)
{
    if (reward.IsEmpty())
        return {Core::DiruItemType::None, {}};
    if (reward.Gold >= 1)
        return {Core::DiruItemType::None, Digits(reward.Gold)};
    if (reward.Items.empty())
        return {Core::DiruItemType::None, {}};
    const ItemGrant& first = reward.Items.front();
    return {first.Item, "x" + Digits(first.Count)};
}

// A pending result wins over the season's state: it keeps the icon up, with a red dot and the last
// rank, when the season is no longer active.
ArenaIconPresentation ArenaPresenter::PresentIcon(const ArenaSnapshot& s)
{
    const bool pending = s.HasPendingResult();
    if (!pending && s.State != ArenaState::Active)
        return {};
    return {.IsVisible = true,
            .ShowsRedDot = pending,
            .RemainingLabel =
                pending ? Text::Finished() : CoralGardenPanelPresenter::RemainingLabel(s.RemainingSeconds),
            .RankLabel = RankNumber(pending ? s.LastRank : s.MyRank)};
}

std::string ArenaPresenter::PlayLabel(const ArenaSnapshot& s)
{
    return RoundLabel(s.Rounds);
}

// Takes the count of rounds behind the player, so 0 gives round 1 and 4 gives round 5.
std::string ArenaPresenter::RoundLabel(int rounds)
{
    return Format(Text::RoundFormat(), rounds + 1);
}

std::string ArenaPresenter::RankNumber(int rank)
{
    return rank < 1 ? std::string() : Digits(rank);
}

bool ArenaPresenter::UsesEnterLook(const std::optional<ArenaSnapshot>& s)
{
    return s && !s->HasJoined;
}

bool ArenaPresenter::ShowsArenaBackground(const ArenaSnapshot& s)
{
    return s.HasPendingResult() || (s.IsUnlocked && s.State == ArenaState::Active);
}

SpritePtr ArenaRewardIcons::For(Core::DiruItemType item)
{
    if (item == Core::DiruItemType::None)
        return Sprites::Find("common/coin");
    return RewardIcons::OfItem(item);
}

// Gold comes first, then one request for each grant, so two grants of one item stay two requests.
// A kind without a picture is left out alone; the list can thus be empty for a reward that is not,
// and the board then finishes without a flight.
RewardFlyRequests ArenaRewardIcons::Flights(const Reward& reward)
{
    RewardFlyRequests requests;
    if (reward.IsEmpty())
        return requests;
    if (reward.Gold > 0)
    {
        if (SpritePtr gold = For(Core::DiruItemType::None))
            requests.push_back({std::move(gold), RewardFlyPlan::SpriteCountForGold(reward.Gold), FlyTarget::Gold()});
    }
    for (const ItemGrant& grant : reward.Items)
    {
        if (SpritePtr icon = For(grant.Item))
            requests.push_back(
                {std::move(icon), RewardFlyPlan::SpriteCountForItem(grant.Count), FlyTarget::Item(grant.Item)});
    }
    return requests;
}
} // namespace Pourwell::Arena
