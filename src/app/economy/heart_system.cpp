/*
 * Works the hearts out from two stored times: the start of the running refill, where 0 means that
 * no clock runs, and the end of unlimited play. RefreshHeart turns the time since that start into
 * hearts, and spending, refunding and the countdown call it before they read the count. Setting a
 * value can reach listeners that call back in here, so the order of the writes matters.
 */
#include "app/economy/heart_system.h"

#include "app/player/player_data.h"
#include "base/date_time.h"
#include "base/format.h"
#include "base/numbers.h"
#include "base/scope_exit.h"
#include "engine/system/engine_state.h"
#include "server/time/server_time.h"

namespace Pourwell
{
namespace
{
using Server::ServerTime;

constexpr std::int64_t RefillSeconds = PlayerData::HeartInterval * SecondsPerMinute;

struct HeartState
{
    bool isUnlimited = false;
    bool isRefreshing = false;
};

// Whole hours are dropped: 1600 seconds give 26:40, and 3700 give 01:40.
std::string MinutesAndSeconds(std::int64_t seconds)
{
    return Format("{0:00}:{1:00}", seconds % SecondsPerHour / SecondsPerMinute, seconds % SecondsPerMinute);
}

void Refill(std::int64_t now)
{
    const std::int64_t refillStart = PlayerData::LastHeartUsedTime();
    // Only whole intervals count, and the rest stays on the clock: 2.5 intervals after the start,
    // 2 hearts are earned and the start moves on by 2 intervals, unless the bar is full, which
    // stops the clock. A start later than now earns nothing.
    const std::int64_t earned = (now - refillStart) / RefillSeconds;
    if (earned < 1)
        return;

    const int maxHeart = PlayerData::MaxHeart();
    const int hearts = ClampToInt(std::min<std::int64_t>(PlayerData::Heart() + earned, maxHeart));
    // The clock moves first, so that a listener to the count sees, or saves, the two in step.
    PlayerData::SetLastHeartUsedTime(hearts < maxHeart ? refillStart + earned * RefillSeconds : 0);
    PlayerData::SetHeart(hearts);
}
} // namespace

bool HeartSystem::IsUnlimited()
{
    return EngineState<HeartState>().isUnlimited;
}

void HeartSystem::RefreshHeart()
{
    HeartState& state = EngineState<HeartState>();
    if (state.isRefreshing)
        return;

    PlayerData::Initialized();
    const std::int64_t now = ServerTime::NowUnix();
    // Updated ahead of the early returns below, so that the flag is current even when the bar is
    // full.
    state.isUnlimited = now < PlayerData::HeartUnlimitedTime();
    if (PlayerData::Heart() >= PlayerData::MaxHeart())
        return;
    // A bar below the cap without a clock gets one from now on, and earns nothing for the time
    // before.
    if (PlayerData::LastHeartUsedTime() == 0)
    {
        PlayerData::SetLastHeartUsedTime(now);
        return;
    }

    // A listener may ask for a refresh while Refill writes. The flag makes that inner call return
    // at once, and the scope exit clears it even when a write throws.
    state.isRefreshing = true;
    const ScopeExit done([&] { state.isRefreshing = false; });
    Refill(now);
}

bool HeartSystem::UseHeart()
{
    RefreshHeart();
    if (IsUnlimited())
        return true;
    const int before = PlayerData::Heart();
    if (before < 1)
        return false;

    // The clock restarts first: a listener that refreshes on a stale time would refill the heart just spent.
    if (before >= PlayerData::MaxHeart() || PlayerData::LastHeartUsedTime() == 0)
        PlayerData::SetLastHeartUsedTime(ServerTime::NowUnix());
    PlayerData::SetHeart(before - 1);
    return true;
}

void HeartSystem::AddHeart()
{
    const int before = PlayerData::Heart();
    if (before >= PlayerData::MaxHeart())
        return;
    // While the bar stays below the cap a running clock is left alone, which keeps the time
    // already waited; the refresh at the end starts one if none runs.
    PlayerData::SetHeart(before + 1);
    if (PlayerData::Heart() == PlayerData::MaxHeart())
        PlayerData::SetLastHeartUsedTime(0);
    RefreshHeart();
}

void HeartSystem::RefundHeart()
{
    RefreshHeart();
    const int hearts = PlayerData::Heart();
    if (hearts < PlayerData::MaxHeart())
        return AddHeart();
    // At the cap, a running refill clock means that no refill has filled the bar since the start.
    if (PlayerData::LastHeartUsedTime() == 0)
        return;
    // With a cap of 5, a start at 6 leaves 5 and a running clock; the refund stops the clock and
    // restores 6. A second refund then finds no clock and adds nothing.
    PlayerData::SetLastHeartUsedTime(0);
    PlayerData::SetHeart(SaturatingAdd(hearts, 1));
}

std::string HeartSystem::GetTimeNextHeartString()
{
    RefreshHeart();
    const std::int64_t now = ServerTime::NowUnix();
    if (now < PlayerData::HeartUnlimitedTime())
    {
        const std::int64_t left = PlayerData::HeartUnlimitedTime() - now;
        return left >= SecondsPerHour ? Format("{0}HR", left / SecondsPerHour) : MinutesAndSeconds(left);
    }
    if (PlayerData::Heart() >= PlayerData::MaxHeart())
        return "Max";
    return MinutesAndSeconds(std::max<std::int64_t>(0, PlayerData::LastHeartUsedTime() - now + RefillSeconds));
}

void HeartSystem::AddHeartUnlimitedTime(int minutes)
{
    // New time goes on top of what is left: with 10 minutes to go, 30 more end 40 minutes from
    // now. An end already past counts from now instead.
    const std::int64_t currentEnd = PlayerData::HeartUnlimitedTime();
    const std::int64_t start = std::max(ServerTime::NowUnix(), currentEnd);
    PlayerData::SetHeartUnlimitedTime(SaturatingAdd(start, std::int64_t{minutes} * SecondsPerMinute));
}
} // namespace Pourwell
