#pragma once

#include "team/team_economy.h"
#include "team/team_repository.h"

#include <deque>
#include <map>

namespace Pourwell::Team
{
/// Other players' public profiles, fetched once each and a few at a time. It backs off after a failure, and pauses
/// altogether while the server limits the rate.
class TeamProfileCache
{
public:
    using Profile = std::optional<PublicProfile>;

    static constexpr int ProfileParallel = 2;
    static constexpr std::int64_t ProfileCooldownMs = 60'000;
    static constexpr std::string_view RateLimitedCode = "RATE_LIMITED";

    TeamProfileCache(ITeamRepository& repo, const ITeamEconomy& economy) : _repo(repo), _economy(economy) {}

    Profile TryGetCachedProfile(const std::string& userId) const;
    /// Never fails: nothing stands for a profile that cannot be had now.
    Task<Profile> GetProfileAsync(const std::string& userId);

private:
    Task<Profile> FetchProfileAsync(std::string userId);
    Task<Profile> RequestAsync(std::string userId);
    bool IsPaused() const { return _economy.NowMs() < _profileBlockedUntilMs; }
    Task<> EnterProfileSlotAsync();
    void LeaveProfileSlot();

    ITeamRepository& _repo;
    const ITeamEconomy& _economy;
    std::map<std::string, Task<Profile>> _profiles;
    std::map<std::string, std::int64_t> _profileRetryAtMs;
    std::deque<CompletionSource<>> _profileWaiters;
    int _profileRunning = 0;
    std::int64_t _profileBlockedUntilMs = 0;
};
} // namespace Pourwell::Team
