#pragma once

#include "app/static_event.h"

#include <string>

namespace Pourwell::Platform
{
/// Finds out which campaign brought the installation: from the game server, or else from the hosted database under
/// the device's ids. It tries often for the first day, until it has an answer, and then once a day.
class CampaignResolver
{
public:
    static constexpr std::int64_t ThrottleMs = 86'400'000;
    static constexpr std::int64_t MinGapMs = 60'000;
    /// Seconds.
    static constexpr double FirstAttemptDelay = 300.0;
    static constexpr double NodeTimeout = 5.0;

    static inline StaticEvent<> OnDebugChanged;

    static void OnAppStart();
    static void OnStageEnded();
    static void OnForeground();

    static bool HasAttempted();
    static std::string LastResult();
    static std::string GetDebugText();

    static bool IsDailyPhase(bool firstDone, std::int64_t firstTryMs, std::int64_t nowMs);
    static bool IsGapElapsed(std::int64_t lastTryMs, std::int64_t nowMs);
    static bool ShouldCheckAtStageEnd(int clearLevel, int interstitialMinLevel);
    static bool IsDailyPhaseNow();
    static bool ShouldRetryNow();
};
} // namespace Pourwell::Platform
