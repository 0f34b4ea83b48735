/*
 * Stands between the link package and the game. Initialize subscribes to the client's events, and
 * the handlers update the manager's own state before they raise the game-side events. Status,
 * link, dismissal and grant handling end with StateChanged, so listeners can refresh after them.
 * The last real status goes to the preferences, which lets DisplayStatus answer at the next launch
 * before the package has started.
 */
#include "freecash/free_cash_manager.h"

#include "app/game_events.h"
#include "base/log.h"
#include "base/strings.h"
#include "engine/system/preferences.h"

namespace Pourwell::FreeCash
{
namespace
{
FreeCashLinkStatus LoadLastStatus()
{
    // The status is stored as the enumerator's number, so reordering FreeCashLinkStatus would
    // change what saved values mean. A number outside the enum reads as NotInitialized.
    const auto stored = static_cast<FreeCashLinkStatus>(Preferences::GetInt(FreeCashManager::LastStatusPrefsKey));
    return IsDefined(stored) ? stored : FreeCashLinkStatus::NotInitialized;
}

std::string DescribeRewards(const FreeCashLinkGrant& grant)
{
    std::vector<std::string> rewards;
    for (const FreeCashLinkGrant::Item& reward : grant.Rewards)
        rewards.push_back(Format("{0} x{1}", reward.Code, reward.Amount));
    return Join(rewards, ", ");
}

void LogSdkError(const FreeCashLinkError& error)
{
    Log::Error("[FreeCash] SDK error {0}: {1}", error.Code, error.Message);
}

void LogSdkLine(FreeCashLinkLogLevel level, const std::string& message)
{
    // Verbose, Debug and Info lines are all written as Info.
    const LogLevel belowError = level == FreeCashLinkLogLevel::Warning ? LogLevel::Warning : LogLevel::Info;
    Log::Write(level == FreeCashLinkLogLevel::Error ? LogLevel::Error : belowError, "[FreeCash] SDK {0}", message);
}
} // namespace

FreeCashManager::FreeCashManager(IFreeCashLinkClient& client, std::function<bool()> isGameUiOpen)
    : _client(client), _isGameUiOpen(std::move(isGameUiOpen)), _lastKnownStatus(LoadLastStatus())
{
}

FreeCashLinkStatus FreeCashManager::DisplayStatus() const
{
    return Status() == FreeCashLinkStatus::NotInitialized ? _lastKnownStatus : Status();
}

void FreeCashManager::Initialize(const FreeCashLinkConfig& config)
{
    // The handlers go in before the client starts, so an event raised during its Initialize is not
    // missed.
    _client.StatusChanged.Add(this, &FreeCashManager::OnStatusChanged);
    _client.LinkCompleted.Add(this, &FreeCashManager::OnLinkCompleted);
    _client.ScreenPresented.Add(this, &FreeCashManager::OnScreenPresented);
    _client.ScreenDismissed.Add(this, &FreeCashManager::OnScreenDismissed);
    _client.InGameRewardGrantRequested.Add(this, &FreeCashManager::OnGrantRequested);
    _client.ErrorOccurred.Add(&LogSdkError);
    _client.Logged.Add(&LogSdkLine);
    _client.Initialize(config);
}

bool FreeCashManager::ShowOfferOrRewardHub()
{
    const bool hasOffer = _client.CanShowOffer();
    if (hasOffer)
        ShowOffer();
    else
        ShowRewardHub();
    return hasOffer;
}

void FreeCashManager::ShowRewardHubOrOffer()
{
    // The offer is chosen only when it can be shown and the hub cannot. When neither can, the hub
    // is still asked for.
    if (_client.CanShowRewardHub() || !_client.CanShowOffer())
        ShowRewardHub();
    else
        ShowOffer();
}

void FreeCashManager::OnStatusChanged(FreeCashLinkStatus status)
{
    Log::Info("[FreeCash] status={0}", status);
    // NotInitialized is not stored, so it cannot wipe the status of the last launch, and an
    // unchanged status costs no write.
    if (status != FreeCashLinkStatus::NotInitialized && status != _lastKnownStatus)
    {
        _lastKnownStatus = status;
        Preferences::SetInt(LastStatusPrefsKey, static_cast<int>(status));
        Preferences::Save();
    }
    StateChanged.RaiseGuarded();
}

void FreeCashManager::OnLinkCompleted()
{
    Linked.RaiseGuardedAs("[FreeCash] Linked handler failed");
    StateChanged.RaiseGuarded();
}

void FreeCashManager::OnScreenPresented()
{
    // Set before the pause is raised, so its handlers already see the screen as presented.
    _isSdkScreenPresented = true;
    if (!_isGameUiOpen())
        GameEvents::OnGamePause.Raise();
}

void FreeCashManager::OnScreenDismissed()
{
    _isSdkScreenPresented = false;
    if (!_isGameUiOpen())
        GameEvents::OnGameResume.Raise();
    StateChanged.RaiseGuarded();
}

void FreeCashManager::OnGrantRequested(const FreeCashLinkGrant& grant)
{
    // The id is what tells a repeated report from a new grant, so a grant without one cannot be
    // credited just once.
    if (grant.Id.empty())
    {
        Log::Warning("[FreeCash] Earn grant without id — ignored.");
        return;
    }
    Log::Info("[FreeCash] Earn grant id={0} rewards={1}", grant.Id, DescribeRewards(grant));
    EarnGrantReceived.RaiseGuardedAs("[FreeCash] Earn grant accrual failed", grant.Id);
    StateChanged.RaiseGuarded();
}
} // namespace Pourwell::FreeCash
