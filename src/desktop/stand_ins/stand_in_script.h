#pragma once

#include "base/enum.h"
#include "engine/tasks/task.h"

namespace Pourwell::Desktop
{
/// The calls to a stand-in whose outcome can be chosen.
POURWELL_ENUM(StandInCall, AdsStart, BannerLoad, InterstitialLoad, InterstitialShow, RewardedLoad, RewardedShow,
              AppOpenLoad, AppOpenShow, MediationEvent, CloudStart, RemoteFetch, DatabaseOpen, DatabaseRead, SignIn,
              GamesRequest, TelemetryStart, TelemetryEvent, Attribution, SessionAnalytics, SocialNetworkStart, AdFraud,
              AppSetId, AdvertisingId, NotificationStart, NotificationPermission, NotificationSend, ReviewRequest,
              ReviewLaunch, RewardsAppStart);

/// Throw happens inside the call, the others on a later frame or never.
POURWELL_ENUM(Outcome, Succeed, Fail, Throw, Hang);

/// How the stand-ins answer. Every call succeeds unless a test or a journey says otherwise.
class StandInScript
{
public:
    /// For one call, after those that are queued already.
    static void Next(StandInCall call, Outcome outcome);
    /// For all calls that have nothing queued.
    static void Always(StandInCall call, Outcome outcome);

    // For the stand-ins. Each uses up one outcome, and throws for Throw.
    static Outcome Take(StandInCall call);
    /// For a call without an answer: Fail throws too.
    static void Accept(StandInCall call);
    static void Answer(StandInCall call, std::function<void(bool ok)> onAnswer);
    /// Ends on a later frame, with an error for Fail.
    static Task<> AnswerAsync(StandInCall call);
};

/// Runs an action on the next frame.
Task<> Later(std::function<void()> action);
} // namespace Pourwell::Desktop
