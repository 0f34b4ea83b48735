/*
 * Stores one task per user id, so that a second request joins a fetch already running. Traffic is
 * held down by a slot count with a queue, and by a pause that starts when the server answers with
 * the rate limit code. A failure is kept as an empty result with a retry time, after which the
 * next GetProfileAsync drops it and fetches again.
 */
#include "team/team_profile_cache.h"

#include "base/date_time.h"

namespace Pourwell::Team
{
using Profile = TeamProfileCache::Profile;

Profile TeamProfileCache::TryGetCachedProfile(const std::string& userId) const
{
    const auto fetch = _profiles.find(userId);
    return fetch != _profiles.end() && fetch->second.IsDone() ? fetch->second.Result() : std::nullopt;
}

Task<Profile> TeamProfileCache::GetProfileAsync(const std::string& userId)
{
    if (const auto mark = _profileRetryAtMs.find(userId);
        mark != _profileRetryAtMs.end() && _economy.NowMs() >= mark->second)
    {
        _profileRetryAtMs.erase(mark);
        _profiles.erase(userId);
    }
    if (const auto fetch = _profiles.find(userId); fetch != _profiles.end())
        return fetch->second;
    // A call turned away by the pause stores nothing, so the id can be fetched once the pause is
    // over.
    if (userId.empty() || IsPaused())
        return Task<Profile>::Completed();
    return _profiles[userId] = FetchProfileAsync(userId);
}

Task<Profile> TeamProfileCache::FetchProfileAsync(std::string userId)
{
    co_await EnterProfileSlotAsync();
    const Profile profile = co_await RequestAsync(userId);
    LeaveProfileSlot();
    co_return profile;
}

Task<Profile> TeamProfileCache::RequestAsync(std::string userId)
{
    try
    {
        // Checked again, as the pause may have begun while this request waited for its slot.
        if (!IsPaused())
            co_return co_await _repo.GetProfileAsync(userId, {});
    }
    catch (const std::exception& error)
    {
        const auto* refusal = dynamic_cast<const TeamApiException*>(&error);
        if (refusal && refusal->Code == RateLimitedCode)
        {
            const std::int64_t askedMs = std::int64_t{refusal->RetryAfterSeconds} * MillisecondsPerSecond;
            const std::int64_t until = _economy.NowMs() + (askedMs > 0 ? askedMs : ProfileCooldownMs);
            _profileBlockedUntilMs = std::max(_profileBlockedUntilMs, until);
        }
    }
    // If the server asks for 90 seconds, the retry is due after 90000 ms rather than 60000. An
    // answer without a profile is no failure: it gets no mark and stays cached.
    _profileRetryAtMs[userId] = std::max(_economy.NowMs() + ProfileCooldownMs, _profileBlockedUntilMs);
    co_return std::nullopt;
}

Task<> TeamProfileCache::EnterProfileSlotAsync()
{
    if (_profileRunning >= ProfileParallel)
        return _profileWaiters.emplace_back().GetTask();
    ++_profileRunning;
    return {};
}

void TeamProfileCache::LeaveProfileSlot()
{
    if (_profileWaiters.empty())
    {
        --_profileRunning;
        return;
    }
    // The slot passes straight to the waiter: with two running and a third waiting,
    // _profileRunning stays 2.
    const CompletionSource<> next = _profileWaiters.front();
    _profileWaiters.pop_front();
    next.TrySetResult();
}
} // namespace Pourwell::Team
