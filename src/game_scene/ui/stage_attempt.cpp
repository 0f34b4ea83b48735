/*
 * Passes the popups' analytics calls to the attempt bound last, held as engine state. While none
 * is bound, questions answer false or nullopt and reports do nothing, so callers need no check of
 * their own.
 */
#include "game_scene/ui/stage_attempt.h"

#include "base/log.h"
#include "engine/system/engine_state.h"

namespace Pourwell::Game::StageAttempt
{
namespace
{
Ref<IStageAttempt>& Current()
{
    return EngineState<Ref<IStageAttempt>>();
}
} // namespace

// Replaces the earlier attempt; binding an empty Ref turns tracking off.
void Bind(Ref<IStageAttempt> attempt)
{
    Current() = std::move(attempt);
}

bool TracksCurrentStageAnalytics()
{
    return Current() && Current()->TracksAnalytics();
}

std::optional<std::int64_t> TryGetActiveStageAttemptId()
{
    return Current() ? Current()->ActiveAttemptId() : std::nullopt;
}

void ReportStageFailureOffer(int price, Analytics::ContinuePriceAvailability availability, bool adOffered)
{
    if (Current())
        Guarded("[StageAttempt] Failure offer report failed",
                [&] { Current()->ReportFailureOffer(price, availability, adOffered); });
}

void EndStageAnalytics(Analytics::StageEndResult result, bool clearDoubled)
{
    if (Current())
        Guarded("[StageAttempt] Stage end report failed", [&] { Current()->End(result, clearDoubled); });
}
} // namespace Pourwell::Game::StageAttempt
