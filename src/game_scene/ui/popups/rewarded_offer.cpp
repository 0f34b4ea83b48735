/*
 * Runs one rewarded ad from request to answer: it gathers the report data, shows the ad, lets the
 * caller pay, reports the result and then tells the caller. The data is fixed before the ad
 * starts, so level, attempt and policy describe the moment of the offer.
 */
#include "game_scene/ui/popups/rewarded_offer.h"

#include "analytics/analytics_events.h"
#include "base/log.h"
#include "base/strings.h"
#include "game_scene/ui/stage_attempt.h"
#include "platform/ads/ad_attempt.h"
#include "platform/ads/ads_manager.h"

namespace Pourwell::Game
{
using namespace Analytics;
using Platform::AdsManager;

namespace
{
constexpr std::string_view ReportFailed = "[RewardedOffer] Ad report failed";

// The same placement in two forms: the id goes to the analytics events, the name to the ad
// attempt.
struct Placement
{
    RewardedAdPlacement id;
    std::string_view name;
};

Placement PlacementOf(Platform::RewardAdKind kind)
{
    switch (kind)
    {
    case Platform::RewardAdKind::StageClear:
        return {RewardedAdPlacement::ClearDouble, "clear_double"};
    case Platform::RewardAdKind::LivesRefill:
        return {RewardedAdPlacement::HeartRefill, "heart_refill"};
    case Platform::RewardAdKind::Continue:
        return {RewardedAdPlacement::Continue, "continue"};
    // Covers item ads and also any kind without a case above.
    default:
        return {RewardedAdPlacement::Item, "item"};
    }
}
} // namespace

void RewardedOffer::Show(std::function<std::optional<AdGrant>()> grant, std::function<void(bool paid)> onDone) const
{
    const Placement placement = PlacementOf(kind);
    const std::string policySource = AdsManager::GetRewardPolicySource(kind);
    const int adLevel = inLobby ? 0 : level;
    const std::int64_t attemptId = inLobby ? 0 : StageAttempt::TryGetActiveStageAttemptId().value_or(0);
    // Stays null for an untracked offer, which is also how the callbacks below know to send no
    // report.
    Platform::AdAttemptPtr attempt;
    if (tracked)
    {
        const auto itemName = item ? std::optional(ToLower(EnumName(*item))) : std::nullopt;
        attempt = std::make_shared<Platform::AdAttempt>(adLevel, "rewarded", placement.name, attemptId, policySource,
                                                        itemName);
    }

    // Callers use a temporary RewardedOffer, which may be gone when the ad ends. Members are
    // therefore copied into the callbacks by name, and none may be read through this.
    const auto onRewarded = [=, item = item] {
        const std::optional<AdGrant> paid = grant();
        if (paid && attempt)
        {
            // A grant of 0 hearts with worthAnything false skips this mark, yet the completed ad
            // is still reported below.
            if (paid->worthAnything)
                attempt->RewardGranted();
            Guarded(ReportFailed, [&] {
                AnalyticsEvents::RewardedAdCompleted(placement.id, paid->coins, paid->hearts, adLevel, attemptId,
                                                     policySource, item);
            });
        }
        // Outside the guarded report, so a failure in analytics cannot keep the caller waiting.
        onDone(paid.has_value());
    };
    const auto onFailed = [=, level = level](RewardedAdFailureReason reason) {
        if (attempt)
            Guarded(ReportFailed, [&] { AnalyticsEvents::RewardedAdFailed(level, placement.id, reason); });
        onDone(false);
    };
    AdsManager::ShowRewardThen(kind, onRewarded, onFailed, attempt);
}
} // namespace Pourwell::Game
