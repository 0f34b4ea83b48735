#pragma once

#include "base/enum.h"
#include "base/event.h"

// What the game needs of the package that links a player to the rewards app.
namespace Pourwell::FreeCash
{
POURWELL_ENUM(FreeCashLinkStatus, NotInitialized, Eligible, Linked, NotAvailable, Blocked, Disabled);
POURWELL_ENUM(FreeCashLinkErrorCode, Unknown, InvalidConfiguration, NetworkFailure, ServerError, RateLimited, Disabled,
              LinkingFailed, InvalidState, Unexpected);
POURWELL_ENUM(FreeCashLinkScreen, Linking, RewardHub, Offer);
POURWELL_ENUM(FreeCashLinkScreenResult, Completed, Cancelled, Failed);
POURWELL_ENUM(FreeCashLinkLogLevel, Verbose, Debug, Info, Warning, Error);
POURWELL_ENUM(FreeCashLinkPlacement, Popup, RewardHub, Banner);

struct FreeCashLinkConfig
{
    std::optional<std::string> AccountId;
    std::optional<std::string> Gaid;
    std::optional<std::string> Asid;
    std::optional<std::string> Idfa;
    std::optional<std::string> Idfv;
};

/// Something that the player has earned in the rewards app. It may be reported more than once.
struct FreeCashLinkGrant
{
    struct Item
    {
        std::string Code;
        double Amount = 0.0;
    };

    std::string Id;
    std::vector<Item> Rewards = {};
};

struct FreeCashLinkError
{
    FreeCashLinkErrorCode Code = FreeCashLinkErrorCode::Unknown;
    std::string Message;
};

/// The host installs it with Platform::Sdk. It shows its own screens over the game, and raises its events on the frame
/// loop.
class IFreeCashLinkClient
{
public:
    Event<FreeCashLinkStatus> StatusChanged;
    /// With the time of the linking.
    Event<const std::string&> LinkCompleted;
    Event<FreeCashLinkScreen> ScreenPresented;
    Event<FreeCashLinkScreen, FreeCashLinkScreenResult> ScreenDismissed;
    Event<const FreeCashLinkError&> ErrorOccurred;
    Event<FreeCashLinkLogLevel, const std::string&> Logged;
    Event<const FreeCashLinkGrant&> InGameRewardGrantRequested;

    virtual ~IFreeCashLinkClient() = default;

    virtual FreeCashLinkStatus CurrentStatus() const = 0;
    virtual bool CanShowOffer() const = 0;
    virtual bool CanShowRewardHub() const = 0;

    virtual void Initialize(const FreeCashLinkConfig& config) = 0;
    virtual void StartLinking(FreeCashLinkPlacement placement) = 0;
    virtual void ShowRewardHub() = 0;
    virtual void ShowOffer() = 0;
};
} // namespace Pourwell::FreeCash
