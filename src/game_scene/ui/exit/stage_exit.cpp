/*
 * Takes the player out of a stage, by retry or to the menu, through one shared path. Leave
 * restores the time scale, ends the analytics attempt, and hands the scene change to the ad
 * manager to run after the interstitial. HasHeartForRetry is a separate check that Retry does not
 * make itself, so callers ask it first.
 */
#include "game_scene/ui/exit/stage_exit.h"

#include "analytics/analytics_events.h"
#include "app/economy/heart_system.h"
#include "app/player/player_data.h"
#include "app/root/game_services.h"
#include "base/log.h"
#include "engine/scene/time.h"
#include "game_scene/ui/popups/heart_refill_popup.h"
#include "game_scene/ui/running_stage.h"
#include "game_scene/ui/stage_attempt.h"
#include "platform/ads/ads_manager.h"

namespace Pourwell::Game::StageExit
{
namespace
{
void Leave(Analytics::StageEndResult result, Platform::InterstitialKind ad, std::function<void()> before,
           std::function<void()> changeScene)
{
    Time::SetScale(1.0f);
    StageAttempt::EndStageAnalytics(result);
    Platform::AdsManager::ShowInterstitialThen(ad, [before = std::move(before), changeScene = std::move(changeScene)] {
        // Both callbacks are moved into the closure because they run after Leave has returned. A
        // failure in the first is caught, so that it cannot keep the scene from changing.
        if (before)
            Guarded("[StageExit] Closing the popup failed", before);
        changeScene();
    });
}
} // namespace

bool HasHeartForRetry(int levelIndex)
{
    // A retry that costs no heart, or a player whose data is not loaded, is let through without a
    // count.
    if (!PlayerData::IsInitialized() || !RunningStage::ConsumesHeart())
        return true;
    HeartSystem::RefreshHeart();
    if (HeartSystem::IsUnlimited() || PlayerData::Heart() > 0)
        return true;
    OpenHeartRefill(levelIndex);
    return false;
}

void OpenHeartRefill(int levelIndex)
{
    if (const Ref<HeartRefillPopup> popup = GameServices::UI().OpenPopup<HeartRefillPopup>())
        popup->Set(levelIndex, false);
    // Reported even when the popup did not open.
    Guarded("[StageExit] Heart report failed", [=] { Analytics::AnalyticsEvents::HeartEmpty(levelIndex); });
}

void Retry(int levelIndex, Analytics::StageEndResult result, std::function<void()> before)
{
    Leave(result, Platform::InterstitialKind::Retry, std::move(before),
          [=] { RunningStage::ReloadForLevel(levelIndex); });
}

void GoHome(Analytics::StageEndResult result, std::function<void()> before)
{
    Leave(result, Platform::InterstitialKind::Fail, std::move(before), RunningStage::ExitToMenu);
}
} // namespace Pourwell::Game::StageExit
