/*
 * Decides whether a banner, an interstitial or a rewarded ad may show now, and runs the show when
 * it may. Each query builds the policy layers afresh, resolves its settings from them and lets
 * AdsGateDecision or the switch over the reward kinds answer. The show methods ask that gate
 * first; on a refusal they run the caller's callback at once, otherwise SDKManager takes over. The
 * ends of ads feed back into the gates: an interstitial stamps its kind's cooldown, and a closed
 * rewarded ad opens a quiet window for interstitials.
 */
#include "platform/ads/ads_manager.h"

#include "analytics/game_event_tracker.h"
#include "analytics/mediation_event_tracker.h"
#include "app/economy/game_continue_handler.h"
#include "base/log.h"
#include "engine/scene/time.h"
#include "freecash/free_cash_runtime.h"
#include "platform/ads/ads_gates.h"
#include "platform/ads/policy/ads_policy.h"
#include "platform/ads/sdk_manager.h"
#include "platform/callbacks.h"
#include "platform/platform_hooks.h"
#include "platform/platform_support.h"
#include "platform/segments/install_time.h"
#include "store/offers/permanent_offers.h"

namespace Pourwell::Platform
{
namespace Resolver = AdsPolicyResolver;

namespace
{
// One open window is enough to hold interstitials back. The install grace compares milliseconds
// with hours, while the other two compare seconds with seconds.
bool IsQuietTime(const AdPolicySources& sources)
{
    using namespace AdsGateDecision;
    const double now = AdsQuietWindow::NowSec();
    return WithinInstallGrace(InstallTime::RecordedMs(), WallClock::UnixMilliseconds(),
                              Resolver::InterstitialInstallGraceHours(sources)) ||
           WithinQuietWindow(AdsQuietWindow::LaunchOrResumeAt(), now, Resolver::InterstitialAfterLaunchSec(sources)) ||
           WithinQuietWindow(AdsQuietWindow::RewardClosedAt(), now, Resolver::InterstitialAfterRewardSec(sources));
}

void CountWatchedInterstitial()
{
    Analytics::GameEventTracker::InterstitialWatched();
    Store::NoAdsAutoPopupRuntime::RecordInterstitialWatched();
}

// Both outcomes stamp the cooldown, but only a watched ad is counted. The counting runs under
// Guarded so that a failure in it cannot keep onDone from running, as the game waits for that call
// to go on.
void EndInterstitial(InterstitialKind kind, bool watched, const AdCallback& onDone)
{
    AdsCooldownAnchor::Stamp(kind);
    if (watched)
        Guarded("[AdsManager] Counting the interstitial failed", CountWatchedInterstitial);
    CallIfSet(onDone);
}
} // namespace

bool AdsManager::CanShowBanner()
{
    const int minLevel = Resolver::BannerMinLevel(AdsPolicyStore::BuildSources());
    return AdsGateDecision::Banner(AreAdsRemoved(), ClearLevelOrZero(), minLevel);
}

bool AdsManager::CanShowInterstitial(InterstitialKind kind)
{
    if (FreeCash::FreeCashRuntime::IsInterstitialSuppressed())
        return false;
    const AdPolicySources sources = AdsPolicyStore::BuildSources();
    if (IsQuietTime(sources))
        return false;
    // Read once, so that the level gate and the cooldown lookup work with the same level.
    const int stage = ClearLevelOrZero();
    return AdsGateDecision::Interstitial({.isRemovedAds = AreAdsRemoved(),
                                          .isDoingIap = SDKManager::IsDoingIAP(),
                                          .noShow = Resolver::InterstitialNoShow(sources, kind),
                                          .stage = stage,
                                          .minLevel = Resolver::InterstitialMinLevel(sources, kind),
                                          .elapsedSec = AdsCooldownAnchor::TryGetElapsed(kind),
                                          .requiredCooldown = Resolver::InterstitialCooldownSec(sources, kind, stage)});
}

bool AdsManager::CanShowReward(RewardAdKind kind)
{
    const AdPolicySources sources = AdsPolicyStore::BuildSources();
    switch (kind)
    {
    case RewardAdKind::StageClear:
    case RewardAdKind::LivesRefill:
        return AdsGateDecision::Reward(ClearLevelOrZero(), Resolver::RewardMinLevel(sources, kind));
    case RewardAdKind::Continue:
        // Both conditions must hold. Under the local defaults alone no_reward_continue is true, so
        // this kind is refused until a higher layer sets it to false.
        return !Resolver::NoRewardContinue(sources) && GameContinueHandler::ContinueCount() == 0;
    case RewardAdKind::Item:
        return Resolver::ItemAdPurchaseEnabled(sources);
    case RewardAdKind::DailyReward:
        return Resolver::RewardDailyEnabled(sources);
    }
    RefuseAdKind(kind);
}

bool AdsManager::CanPurchaseItemWithGold()
{
    return Resolver::ItemGoldPurchaseEnabled(AdsPolicyStore::BuildSources());
}

bool AdsManager::DailyRewardEnabled()
{
    return CanShowReward(RewardAdKind::DailyReward);
}

std::string AdsManager::GetRewardPolicySource(RewardAdKind kind)
{
    return Resolver::RewardPolicySource(AdsPolicyStore::BuildSources(), kind);
}

void AdsManager::ApplyBanner(bool show)
{
    // A refused show also hides, so a banner that is already up goes away once the gate has
    // closed.
    if (show && CanShowBanner())
        SDKManager::ShowBanner();
    else
        SDKManager::HideBanner();
}

void AdsManager::ShowInterstitialThen(InterstitialKind kind, AdCallback onDone)
{
    if (!CanShowInterstitial(kind))
        return CallIfSet(onDone);

    const AdStageContext stage = PlatformHooks::Get().adStageContext();
    const std::string source = Resolver::InterstitialPolicySource(AdsPolicyStore::BuildSources(), kind);
    auto attempt = std::make_shared<AdAttempt>(stage.Level, "interstitial", "stage_end", stage.StageAttemptId, source);
    // The ad is on its way: a process killed before it ends has still shown it, so its cooldown starts now, and
    // again from the end for a run that lives to see it.
    AdsCooldownAnchor::Stamp(kind);
    // Both callbacks go through the same FirstAnswer because both end in onDone, which must run
    // only once.
    const FirstAnswer answer;
    // Captured by value, since the ad may end long after this call has returned.
    const AdCallback onWatched = [=] { EndInterstitial(kind, true, onDone); };
    const AdCallback onFailed = [=] { EndInterstitial(kind, false, onDone); };
    SDKManager::ShowInterstitial(answer.Guard(onWatched), answer.Guard(onFailed), {}, std::move(attempt));
}

void AdsManager::ShowRewardThen(RewardAdKind kind, AdCallback onRewarded, RewardFailureCallback onFailed,
                                AdAttemptPtr attempt)
{
    // Counted before the gate, so refused requests are opportunities too.
    Analytics::MediationEventTracker::RewardedAdOpportunity();
    // The caller sees a closed gate as NoFill.
    if (!CanShowReward(kind))
        return CallIfSet(onFailed, RewardedAdFailureReason::NoFill);

    // The quiet window is marked before the reward callback, so an interstitial requested from
    // inside that callback already meets it.
    const auto succeed = [onRewarded] {
        AdsQuietWindow::MarkRewardClosed();
        CallIfSet(onRewarded);
    };
    const auto fail = [onFailed](RewardedAdFailureReason reason) {
        // Among the failures only a cancelled ad starts the quiet window; the other reasons leave
        // the last mark as it is.
        if (reason == RewardedAdFailureReason::Cancel)
            AdsQuietWindow::MarkRewardClosed();
        CallIfSet(onFailed, reason);
    };
    SDKManager::ShowReward(succeed, fail, std::move(attempt));
}

void AdsManager::ShowRewardThen(RewardAdKind kind, AdCallback onRewarded, AdCallback onFailed)
{
    ShowRewardThen(kind, std::move(onRewarded), [onFailed](RewardedAdFailureReason) { CallIfSet(onFailed); }, nullptr);
}
} // namespace Pourwell::Platform
