/*
 * Sets out the interface through which the game signs a player in, reports achievements and
 * scores, and records game events. Sign-in, progress and scores report their outcome through a
 * callback, while RecordEvents and the calls that show something give none. There is no
 * IsInitialized here, so Sdk's IfStarted does not compile for this interface and callers need Find
 * or Get.
 */
#pragma once

#include "base/enum.h"
#include "base/json.h"
#include "platform/sdk/sdk.h"

#include <functional>

namespace Pourwell::Platform
{
POURWELL_ENUM(SignInStatus, Success, Canceled, InternalError);

struct PlatformAchievement
{
    std::string id;
    double percentCompleted = 0.0;
    bool completed = false;
};

struct PlatformGameEvent
{
    std::string name;
    // Starts as an empty object rather than null, so an event without properties still carries a
    // JSON object.
    Json properties = Json::Object();
};

/// The platform's games service. It answers on the frame loop, and knows things by the platform's ids.
class IGamesServiceSdk
{
public:
    using Done = std::function<void(bool ok)>;
    using SignInCallback = std::function<void(SignInStatus status)>;
    using AchievementsCallback = std::function<void(std::optional<std::vector<PlatformAchievement>> achievements)>;

    virtual ~IGamesServiceSdk() = default;

    virtual void Activate() = 0;
    virtual void SignInSilently(SignInCallback onAnswer) = 0;
    virtual void SignInManually(SignInCallback onAnswer) = 0;
    virtual std::string UserId() const = 0;
    virtual std::string UserName() const = 0;

    virtual void ReportProgress(const std::string& id, double percent, Done onComplete) = 0;
    virtual void Increment(const std::string& id, int steps, Done onComplete) = 0;
    virtual void SetStepsAtLeast(const std::string& id, int steps, Done onComplete) = 0;
    // The optional lets the callback tell a missing list from an empty one.
    virtual void LoadAchievements(AchievementsCallback onLoaded) = 0;
    virtual void ShowAchievements() = 0;

    virtual void ReportScore(const std::string& id, std::int64_t score, Done onComplete) = 0;
    /// An empty id shows them all.
    virtual void ShowLeaderboard(const std::string& id) = 0;

    virtual void RecordEvents(const std::vector<PlatformGameEvent>& events) = 0;
    virtual void RequestEventsUpload() = 0;
};
} // namespace Pourwell::Platform
