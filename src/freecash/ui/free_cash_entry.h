#pragma once

#include "analytics/analytics_payloads.h"
#include "analytics/analytics_types.h"
#include "freecash/free_cash_entry_policy.h"

#include <functional>

namespace Pourwell::FreeCash
{
using Analytics::FreeCashEntryTrigger;
using Analytics::FreeCashPopupAction;

/// Where every tap on an entry of the rewards app leads. Each catches and logs what goes wrong.
struct FreeCashEntry
{
    /// The lobby icon, the store card and the developer section.
    static void Open(FreeCashEntryTrigger trigger);
    static void OpenFromLobbyIcon() { Open(FreeCashEntryTrigger::LobbyIcon); }
    static void OpenFromStoreCard() { Open(FreeCashEntryTrigger::StoreCard); }
    /// A banner, or an icon on the fail or clear screen.
    static void OpenDirect(FreeCashEntryTrigger trigger);
    /// The rewards app's offer, or its rewards hub.
    static void OpenEarnTab(FreeCashEntryTrigger trigger);
    /// False when no popup opened.
    static bool OpenMissionPopup(FreeCashEntryTrigger trigger);
    /// False when no popup opened.
    static bool OpenLinkPopup(FreeCashEntryTrigger trigger);

    static void Track(FreeCashEntryTrigger trigger, FreeCashPopupAction action,
                      const Analytics::FreeCashPopupDetails& details = {});
};

/// The popups that the lobby gives a turn on entry. Each answers whether it opened one.
struct FreeCashAutoPopup
{
    static bool TryOpenUnlockOnLobbyEntry();
    static bool TryOpenOnLobbyEntry();
    /// The player's record is open, and no popup is.
    static bool CanOpen();
};

/// The chance popup after a failed stage, and when the hearts run out.
struct FreeCashChance
{
    /// onFreeContinue runs when the player took the link reward, which brings a free continue.
    static bool TryOpenFail(FreeCashFailMoment moment, bool goldShort, bool firstContinue,
                            std::function<void()> onFreeContinue);
    static bool TryOpenHeart(std::function<void(bool claimed)> onResolved);
};
} // namespace Pourwell::FreeCash
