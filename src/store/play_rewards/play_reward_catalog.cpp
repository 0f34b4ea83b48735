#include "store/play_rewards/play_reward_catalog.h"

#include "localization/loc.h"

#include <algorithm>

namespace Pourwell::Store
{
const PlayRewardDefinition* PlayRewardCatalogSO::TryGet(IAPProductID productId) const
{
    const auto found = std::ranges::find(definitions, productId, &PlayRewardDefinition::productId);
    return found == definitions.end() ? nullptr : &*found;
}

std::string PlayRewardNoticeText::Title(PlayRewardSource source)
{
    return Loc::Get(source == PlayRewardSource::PlayPoints ? "PlayReward_TitlePoints" : "PlayReward_TitleQuest");
}

std::string PlayRewardNoticeText::Body(const PlayRewardDefinition& definition)
{
    const bool isPoints = definition.source == PlayRewardSource::PlayPoints;
    // The catalog names a reward in English; the texts have its name in the player's language.
    return Loc::Get(isPoints ? "PlayReward_DescPoints" : "PlayReward_DescQuest",
                    Loc::FromEnglish(definition.displayName));
}
} // namespace Pourwell::Store
