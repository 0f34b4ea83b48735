/*
 * Gives ad kinds their text labels and refuses kinds that have none.
 */
#include "platform/ads/ad_kinds.h"

#include "analytics/analytics_event_validation.h"
#include "base/strings.h"

namespace Pourwell::Platform
{
using Analytics::AnalyticsEventValidation::RefuseRange;

// The label is the enumerator's name in lower case, and AdsCooldownAnchor builds its preference
// keys from it. Renaming an enumerator therefore loses the stored cooldown.
std::string LabelOf(InterstitialKind kind)
{
    if (!IsDefined(kind))
        RefuseRange("Unknown interstitial kind.", "kind", static_cast<int>(kind));
    return ToLower(EnumName(kind));
}

std::string LabelOf(RewardAdKind kind)
{
    // Checked first, since the choice below would call any other kind "lives".
    if (kind != RewardAdKind::StageClear && kind != RewardAdKind::LivesRefill)
        RefuseRange("레벨 게이트가 없는 리워드 종류다.", "kind", static_cast<int>(kind));
    return kind == RewardAdKind::StageClear ? "clear" : "lives";
}

void RefuseAdKind(RewardAdKind kind)
{
    RefuseRange("Unknown rewarded ad kind.", "kind", static_cast<int>(kind));
}
} // namespace Pourwell::Platform
