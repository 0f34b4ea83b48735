/*
 * Resumes a stage that ran out of time, in three ways built on each other. TryUncounted restores
 * the time scale and resumes; TryCounted wraps it with the continue count, and TryForGold wraps
 * that with the payment. When the stage refuses, each layer takes back its own step.
 */
#include "game_scene/ui/fail/stage_continues.h"

#include "analytics/analytics_events.h"
#include "app/economy/game_continue_handler.h"
#include "app/player/player_data.h"
#include "base/log.h"
#include "engine/scene/time.h"
#include "events/common/save_transaction.h"
#include "game_scene/ui/running_stage.h"
#include "game_scene/ui/stage_attempt.h"

namespace Pourwell::Game::StageContinues
{
bool TryUncounted()
{
    Time::SetScale(1.0f);
    return RunningStage::ResumeAfterContinue();
}

bool TryCounted()
{
    GameContinueHandler::MarkContinued();
    const bool resumed = TryUncounted();
    if (!resumed)
        GameContinueHandler::UnmarkContinued();
    return resumed;
}

bool TryForGold(int levelIndex)
{
    // Read before TryCounted, which raises the price; the refund and the report need the amount
    // actually paid.
    const int price = GameContinueHandler::ContinueCurrency();
    const int gold = PlayerData::Gold();
    const auto attemptId = StageAttempt::TryGetActiveStageAttemptId();
    // The price is saved before the continue that it buys, so that a kill after it neither refunds nor charges twice.
    const bool paid = SaveTransaction::TryCommit("[StageFailedPopup] The continue's price was not saved",
                                                 [&] { PlayerData::SetGold(gold - price); });
    if (!paid)
        return false;
    if (!TryCounted())
    {
        // Added to the gold held now, not reset to the earlier amount, so a change made in between
        // is kept.
        SaveTransaction::TryCommit("[StageFailedPopup] The continue's refund was not saved",
                                   [&] { PlayerData::SetGold(PlayerData::Gold() + price); });
        return false;
    }
    if (StageAttempt::TracksCurrentStageAnalytics())
    {
        // The gold is already spent and the stage running, so a failed report must not turn the
        // result into false.
        Guarded("[StageFailedPopup] Spend report failed", [&] {
            Analytics::AnalyticsEvents::GoldSpent(levelIndex, Analytics::GoldSink::Continue, price, gold - price,
                                                  attemptId);
        });
    }
    return true;
}
} // namespace Pourwell::Game::StageContinues
