/*
 * Hands the feature's popups, save record, lobby parts and developer section to the game's
 * registries. The lobby part is registered as a function, and each call of it builds a presence
 * with references of its own. Within one presence, the step that builds the icons and the step
 * that syncs them share the icon's reference.
 */
#include "freecash/ui/free_cash_feature.h"

#include "app/feature/feature_registry.h"
#include "freecash/free_cash_cloud_record.h"
#include "freecash/free_cash_save_data.h"
#include "freecash/ui/free_cash_chance_popup.h"
#include "freecash/ui/free_cash_dev_section.h"
#include "freecash/ui/free_cash_earn_popup.h"
#include "freecash/ui/free_cash_entry.h"
#include "freecash/ui/free_cash_link_popup.h"
#include "freecash/ui/free_cash_lobby_icon.h"
#include "freecash/ui/free_cash_reward_popup.h"
#include "freecash/ui/reward_app_icon.h"
#include "ui/screen_templates.h"

namespace Pourwell::FreeCash
{
namespace
{
Lobby::LobbyPresence MakeLobbyPresence()
{
    using Lobby::LobbyEntryPopup;
    // Held on the heap because both closures below outlive this call: buildSideIcon writes the
    // reference and sync reads it later. With a plain Ref captured by value, sync would keep its
    // own empty copy.
    const auto icon = std::make_shared<Ref<FreeCashLobbyIcon>>();
    const auto rewardApp = std::make_shared<Ref<RewardApp::RewardAppIcon>>();
    return {.name = "FreeCash",
            .buildSideIcon =
                [icon, rewardApp](UiRect& column) {
                    *icon = FreeCashLobbyIcon::Create(column);
                    *rewardApp = RewardApp::RewardAppIcon::Create(column);
                },
            .popups = {{LobbyEntryPopup::FreeCashUnlock, FreeCashAutoPopup::TryOpenUnlockOnLobbyEntry},
                       {LobbyEntryPopup::FreeCash, FreeCashAutoPopup::TryOpenOnLobbyEntry}},
            .sync =
                [icon] {
                    // Empty until buildSideIcon has run, so an earlier sync does nothing.
                    if (*icon)
                        (*icon)->Refresh();
                }};
}
} // namespace

void RegisterFreeCashScreens()
{
    RegisterScreens<FreeCashLinkPopup, FreeCashEarnPopup, FreeCashChancePopup, FreeCashRewardPopup>();
}

void RegisterFreeCashFeature()
{
    FeatureRegistry::Register("FreeCash")
        .SaveRecord<FreeCashSaveData>(FreeCashCloudParts())
        .LobbyPresence(MakeLobbyPresence)
        .DevSection(DevSectionOf<FreeCashDevSection>("FreeCash"));
}
} // namespace Pourwell::FreeCash
