#pragma once

#include "freecash/free_cash_manager.h"
#include "freecash/free_cash_service.h"

namespace Pourwell::FreeCash
{
/// The way into the rewards-app link for the rest of the game.
class FreeCashRuntime
{
public:
    /// The package reports a grant only once, so one whose save has failed waits in the preferences, and is tried again
    /// at this interval and at the next start.
    static constexpr std::string_view UnsavedGrantsPrefsKey = "FreeCash.UnsavedEarnGrants";
    static constexpr double GrantRetrySeconds = 30.0;

    /// Starts the package in the background, once. If that fails, the entries stay hidden.
    static void Start();

    static FreeCashManager& Manager();
    /// Throws when the settings asset is missing or not valid.
    static FreeCashService& Service();
    /// The asset, with the remote value over it unless that is refused.
    static FreeCashConfig BuildConfig();

    static void SetRemoteConfigJson(const std::string& json);
    static bool HasRemoteConfig();
    /// The boot says how to tell whether a panel or popup of the game is open.
    static void SetGameUiProbe(std::function<bool()> isOpen);

    // These two build nothing, and never throw.
    static bool IsSdkScreenPresented();
    static bool IsInterstitialSuppressed();
};
} // namespace Pourwell::FreeCash
