#pragma once

#include "app/static_event.h"
#include "base/json.h"
#include "engine/tasks/task.h"

namespace Pourwell::Platform
{
struct SocialConfig;

struct SocialAchievementState
{
    std::string Key;
    double PercentCompleted = 0.0;
    bool Completed = false;
};

struct SocialGameEventProperty
{
    std::string Key;
    std::variant<std::int64_t, bool, std::string> Value;
};

struct SocialGameEvent
{
    std::string Name;
    std::vector<SocialGameEventProperty> Properties;
};

/// The client of the platform's games service, which callers address by the game's own keys. While the player is
/// signed out, a request is refused with a warning and a false callback.
class SocialManager
{
public:
    using Done = std::function<void(bool ok)>;
    using AchievementsCallback = std::function<void(std::optional<std::vector<SocialAchievementState>> states)>;

    /// After each successful sign-in.
    static inline StaticEvent<> Authenticated;

    static bool IsSupported();
    static bool SupportsGameStats() { return IsSupported(); }
    /// Null while the asset is missing.
    static const SocialConfig* Config();

    /// The silent sign-in of the start-up. It goes on in the background after its time-out.
    static Task<> Initialized();
    static bool IsInitialized();
    static void ManualSignIn(Done onComplete = {});
    static bool IsAuthenticated();
    /// These two are those of the last successful sign-in.
    static std::string UserId();
    static std::string UserName();
    static bool IsSessionScopedFallbackId(std::string_view id);

    static bool HasAchievementId(const std::string& key);
    static void UnlockAchievement(const std::string& key, Done onComplete = {});
    static void ReportAchievementProgress(const std::string& key, double progress, Done onComplete = {});
    static void IncrementAchievement(const std::string& key, int steps, Done onComplete = {});
    static void SetAchievementStepsAtLeast(const std::string& key, int steps, int totalSteps, Done onComplete = {});
    static void LoadAchievements(AchievementsCallback onLoaded);
    static void ShowAchievements();

    static void ReportScore(const std::string& key, std::int64_t score, Done onComplete = {});
    /// All of them, for a key without an id.
    static void ShowLeaderboard(const std::string& key);

    /// False while signed out. Nothing is held for later.
    static bool RecordGameEvents(const std::vector<SocialGameEvent>& events);
    static void RequestGameEventsUpload();
};
} // namespace Pourwell::Platform
