/*
 * Decides whether the profile can offer the pass, and opens the screen that fits the player. Both
 * entry points go through OpenPass, which syncs the season with the player's clear level and
 * returns an empty optional for each reason not to offer it. Open then picks the panel for a
 * premium owner and the purchase popup for anyone else.
 */
#include "events/season_pass/ui/season_pass_profile_offer.h"

#include "app/player/player_data.h"
#include "app/root/game_services.h"
#include "base/log.h"
#include "events/season_pass/season_pass_runtime.h"
#include "events/season_pass/ui/season_pass_panel.h"
#include "events/season_pass/ui/season_pass_purchase_popup.h"
#include "ui/ui_manager.h"

namespace Pourwell::SeasonPass
{
namespace
{
std::optional<SeasonPassSnapshot> OpenPass()
{
    std::optional<SeasonPassSnapshot> snapshot;
    if (!PlayerData::IsInitialized())
        return snapshot;
    try
    {
        snapshot = SeasonPassRuntime::Service().Sync(PlayerData::ClearLevel());
    }
    catch (const std::exception& error)
    {
        Log::Warning("[ProfileItem] Season pass state skipped: {0}", error.what());
    }
    // A locked season gives the same empty result as a failed sync, so callers need only one test.
    if (snapshot && !snapshot->IsUnlocked)
        snapshot.reset();
    return snapshot;
}
} // namespace

// Also true for a premium owner, as only the unlocked flag counts.
bool SeasonPassProfileOffer::IsOnSale()
{
    return OpenPass().has_value();
}

bool SeasonPassProfileOffer::Open()
{
    const std::optional<SeasonPassSnapshot> snapshot = OpenPass();
    if (!snapshot)
        return false;
    UIManager& screens = GameServices::UI();
    if (snapshot->IsPremium)
    {
        screens.CloseAllPopups();
        screens.CloseAllPanels();
        const Ref<SeasonPassPanel> panel = screens.OpenPopup<SeasonPassPanel>();
        if (panel)
            panel->Set(SeasonPassPanel::EntryBanner);
        return static_cast<bool>(panel);
    }
    const Ref<SeasonPassPurchasePopup> purchase = screens.OpenPopup<SeasonPassPurchasePopup>();
    if (purchase)
        purchase->Set(SeasonPassPurchasePopup::EntryProfile);
    return static_cast<bool>(purchase);
}
} // namespace Pourwell::SeasonPass
