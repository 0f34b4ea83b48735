#pragma once

#include "freecash/free_cash_link_client.h"

namespace Pourwell::FreeCash
{
/// The game's side of the link package: it remembers the status across launches, pauses the game under the package's
/// screens, and passes on what the player earns.
class FreeCashManager : public Tracked
{
public:
    static constexpr std::string_view LastStatusPrefsKey = "FreeCash.LastStatus";

    /// While a panel or popup of the game is open, the game is paused already and is left so.
    FreeCashManager(IFreeCashLinkClient& client, std::function<bool()> isGameUiOpen);

    Event<> StateChanged;
    /// With the grant's id, which is never empty.
    Event<const std::string&> EarnGrantReceived;
    Event<> Linked;

    FreeCashLinkStatus Status() const { return _client.CurrentStatus(); }
    /// The last known one until the package has started.
    FreeCashLinkStatus DisplayStatus() const;
    bool IsSdkScreenPresented() const { return _isSdkScreenPresented; }

    void Initialize(const FreeCashLinkConfig& config);
    void StartLinking() { _client.StartLinking(FreeCashLinkPlacement::Popup); }
    void ShowRewardHub() { _client.ShowRewardHub(); }
    void ShowOffer() { _client.ShowOffer(); }
    /// Answers whether it was the offer.
    bool ShowOfferOrRewardHub();
    void ShowRewardHubOrOffer();

private:
    void OnStatusChanged(FreeCashLinkStatus status);
    void OnLinkCompleted();
    void OnScreenPresented();
    void OnScreenDismissed();
    void OnGrantRequested(const FreeCashLinkGrant& grant);

    IFreeCashLinkClient& _client;
    std::function<bool()> _isGameUiOpen;
    FreeCashLinkStatus _lastKnownStatus;
    bool _isSdkScreenPresented = false;
};
} // namespace Pourwell::FreeCash
