/*
 * Signs the player in to the games service and passes on achievements, scores and game events,
 * with the session kept in one SocialState. Sign-ins, silent or manual, activate the service first
 * and end in HandleSignInResult, which sets the flag that the other requests test. A keyed report
 * looks up the service's id in the configuration, passes EnsureReady and goes out with a callback
 * wrapped by Completion. The launch waits for the silent sign-in for a limited time, and a later
 * answer still updates the state.
 */
#include "platform/social/social_manager.h"

#include "base/log.h"
#include "engine/system/resources.h"
#include "engine/tasks/wait.h"
#include "platform/callbacks.h"
#include "platform/sdk/games_service_sdk.h"
#include "platform/social/social_config.h"

namespace Pourwell::Platform
{
namespace
{
using Done = SocialManager::Done;

constexpr double FullProgress = 100.0;
constexpr float ShortestSignInTimeout = 1.0f;

struct SocialState
{
    // Stays empty after a load that found nothing, so the next Config call tries again.
    std::optional<SocialConfig> config;
    bool isInitialized = false;
    bool activated = false;
    bool isAuthenticated = false;
    std::string userId;
    std::string userName;
};

SocialState& State()
{
    return EngineState<SocialState>();
}

IGamesServiceSdk& Service()
{
    return Sdk<IGamesServiceSdk>::Get();
}

IGamesServiceSdk& ActivatedService()
{
    // The flag keeps a second sign-in from activating the service again. It is set after Activate,
    // so an activation that throws is tried again.
    if (!State().activated)
        Service().Activate();
    State().activated = true;
    return Service();
}

void HandleSignInResult(const Done& onComplete, SignInStatus status)
{
    SocialState& state = State();
    // A failed sign-in clears the flag but leaves the id and name of the last success in place.
    state.isAuthenticated = status == SignInStatus::Success;
    if (state.isAuthenticated)
    {
        // The id and name are stored before the event is raised, so that its listeners can read
        // them.
        state.userId = Service().UserId();
        state.userName = Service().UserName();
        Log::Info("[Social] Signed in to the games service as {0}.", state.userName);
        SocialManager::Authenticated.RaiseGuarded();
    }
    else
    {
        Log::Warning("[Social] The sign-in to the games service failed: {0}", status);
    }
    CallIfSet(onComplete, state.isAuthenticated);
}

Task<> SignInAtLaunch(float timeout)
{
    const CompletionSource<> answered;
    // A failed sign-in also ends the wait, because the launch needs an answer and not a success.
    const Done onComplete = [answered](bool) { answered.TrySetResult(); };
    ActivatedService().SignInSilently(std::bind_front(HandleSignInResult, onComplete));
    // The configured time is raised to at least one second: 0.2 becomes 1, and 3 stays 3.
    if (!co_await Wait::AtMost(answered.GetTask(), std::max(ShortestSignInTimeout, timeout), Clock::Scaled))
        Log::Error("[Social][진단] 로그인 응답 지연(타임아웃) — 로딩을 계속 진행합니다.");
}

std::string GetAchievementId(const std::string& key)
{
    return SocialManager::Config() ? SocialManager::Config()->GetAchievementId(key) : "";
}

std::string GetLeaderboardId(const std::string& key)
{
    return SocialManager::Config() ? SocialManager::Config()->GetLeaderboardId(key) : "";
}

bool EnsureReady(const std::string& id, const Done& onComplete)
{
    // Being signed out and having no id both end in a false callback; a true result leaves the
    // callback to the request.
    if (!State().isAuthenticated)
        Log::Warning("[Social] 로그인 상태가 아니라 요청을 건너뜁니다.");
    else if (!id.empty())
        return true;
    CallIfSet(onComplete, false);
    return false;
}

bool EnsureAuthenticated()
{
    if (!State().isAuthenticated)
        Log::Warning("[Social] 로그인 상태가 아닙니다. ManualSignIn() 먼저 호출하세요.");
    return State().isAuthenticated;
}

Done Completion(const char* action, std::string key, Done onComplete)
{
    // The key is captured by value, since the answer may come after the caller's string is gone.
    // The action is captured as a pointer and must outlive the request, as the literals passed in
    // this code do.
    return [=](bool ok) {
        if (!ok)
            Log::Warning("[Social] {0} 실패 (key: {1})", action, key);
        CallIfSet(onComplete, ok);
    };
}

std::vector<SocialAchievementState> KnownAchievements(const std::vector<PlatformAchievement>& achievements)
{
    std::vector<SocialAchievementState> states;
    for (const PlatformAchievement& achievement : achievements)
    {
        // An achievement whose id is not configured is left out, so the list can be shorter than
        // the service's. Config is not tested here because LoadAchievements has done so before the
        // request.
        if (std::string key = SocialManager::Config()->FindAchievementKey(achievement.id); !key.empty())
            states.push_back({std::move(key), achievement.percentCompleted, achievement.completed});
    }
    return states;
}
} // namespace

bool SocialManager::IsSupported()
{
    return Sdk<IGamesServiceSdk>::Find() != nullptr;
}

const SocialConfig* SocialManager::Config()
{
    std::optional<SocialConfig>& config = State().config;
    if (!config)
        config = Resources::LoadSettings<SocialConfig>(SocialConfig::ResourcePath);
    return config ? &*config : nullptr;
}

Task<> SocialManager::Initialized()
{
    if (IsInitialized())
        co_return;
    try
    {
        if (const SocialConfig* config = Config(); config && config->autoSignInOnLaunch)
            co_await SignInAtLaunch(config->signInTimeout);
    }
    catch (const std::exception& error)
    {
        Log::Error("[Social] 초기화 실패: {0}", error);
    }
    // Set after a timeout or an error as well, since it means that the start-up has finished and
    // not that the player is signed in.
    State().isInitialized = true;
}

bool SocialManager::IsInitialized()
{
    return State().isInitialized;
}

void SocialManager::ManualSignIn(Done onComplete)
{
    if (IsAuthenticated())
        CallIfSet(onComplete, true);
    else
        ActivatedService().SignInManually(std::bind_front(HandleSignInResult, std::move(onComplete)));
}

bool SocialManager::IsAuthenticated()
{
    return State().isAuthenticated;
}

std::string SocialManager::UserId()
{
    return State().userId;
}

std::string SocialManager::UserName()
{
    return State().userName;
}

bool SocialManager::IsSessionScopedFallbackId(std::string_view id)
{
    constexpr std::size_t FallbackIdLength = 64;
    return id.size() == FallbackIdLength && id.find_first_not_of("0123456789abcdefABCDEF") == std::string_view::npos;
}

bool SocialManager::HasAchievementId(const std::string& key)
{
    return Config() && Config()->TryGetAchievementId(key);
}

void SocialManager::UnlockAchievement(const std::string& key, Done onComplete)
{
    ReportAchievementProgress(key, FullProgress, std::move(onComplete));
}

void SocialManager::ReportAchievementProgress(const std::string& key, double progress, Done onComplete)
{
    if (const std::string id = GetAchievementId(key); EnsureReady(id, onComplete))
        Service().ReportProgress(id, progress, Completion("Achievement", key, onComplete));
}

void SocialManager::IncrementAchievement(const std::string& key, int steps, Done onComplete)
{
    if (const std::string id = GetAchievementId(key); EnsureReady(id, onComplete))
        Service().Increment(id, steps, Completion("Increment", key, onComplete));
}

void SocialManager::SetAchievementStepsAtLeast(const std::string& key, int steps, int /*totalSteps*/, Done onComplete)
{
    if (const std::string id = GetAchievementId(key); EnsureReady(id, onComplete))
        Service().SetStepsAtLeast(id, steps, Completion("SetStepsAtLeast", key, onComplete));
}

void SocialManager::LoadAchievements(AchievementsCallback onLoaded)
{
    if (!onLoaded)
        throw ArgumentError("Value cannot be null. (Parameter 'onLoaded')");
    // The caller gets nullopt for a load that was not possible, and an empty list when no
    // achievement is known.
    if (!IsAuthenticated() || !Config())
        return onLoaded(std::nullopt);
    Service().LoadAchievements([onLoaded](std::optional<std::vector<PlatformAchievement>> achievements) {
        onLoaded(achievements ? std::optional(KnownAchievements(*achievements)) : std::nullopt);
    });
}

void SocialManager::ShowAchievements()
{
    if (EnsureAuthenticated())
        Service().ShowAchievements();
}

void SocialManager::ReportScore(const std::string& key, std::int64_t score, Done onComplete)
{
    if (const std::string id = GetLeaderboardId(key); EnsureReady(id, onComplete))
        Service().ReportScore(id, score, Completion("ReportScore", key, onComplete));
}

void SocialManager::ShowLeaderboard(const std::string& key)
{
    // An unresolved key is passed on as an empty id, unlike in ReportScore, where it stops the
    // request.
    if (EnsureAuthenticated())
        Service().ShowLeaderboard(GetLeaderboardId(key));
}

bool SocialManager::RecordGameEvents(const std::vector<SocialGameEvent>& events)
{
    // An empty list counts as done even when signed out, so false means that events were turned
    // away.
    if (events.empty() || !IsAuthenticated())
        return events.empty();
    std::vector<PlatformGameEvent> built;
    for (const SocialGameEvent& event : events)
    {
        // The reference points into the vector's last element and is finished with before the next
        // emplace_back, which may move the elements.
        Json& properties = built.emplace_back(event.Name).properties;
        for (const SocialGameEventProperty& property : event.Properties)
            properties.Set(property.Key, std::visit([](const auto& value) { return Json(value); }, property.Value));
    }
    Service().RecordEvents(built);
    return true;
}

void SocialManager::RequestGameEventsUpload()
{
    if (IsAuthenticated())
        Service().RequestEventsUpload();
}
} // namespace Pourwell::Platform
