/*
 * Connects the season pass to the game's shared systems. RegisterSeasonPassFeature hands the
 * feature registry a set of parts and callbacks, and the helpers above it build the larger ones:
 * the lobby presence, the store banner and the profile offer. Little happens at registration
 * itself; most of the work is done later, when the game calls what it was given.
 */
#include "events/season_pass/ui/season_pass_feature.h"

#include "account/profile/profile_catalog.h"
#include "account/profile/profile_runtime.h"
#include "app/feature/feature_registry.h"
#include "base/log.h"
#include "events/season_pass/season_pass_cloud_record.h"
#include "events/season_pass/season_pass_profile_rewards.h"
#include "events/season_pass/season_pass_purchase.h"
#include "events/season_pass/season_pass_remote_config_adapter.h"
#include "events/season_pass/season_pass_runtime.h"
#include "events/season_pass/season_pass_save_data.h"
#include "events/season_pass/ui/season_pass_dev_section.h"
#include "events/season_pass/ui/season_pass_lobby_icon.h"
#include "events/season_pass/ui/season_pass_profile_offer.h"
#include "events/season_pass/ui/season_pass_stage_participant.h"
#include "events/season_pass/ui/season_pass_store_banner.h"
#include "localization/loc_key.h"

namespace Pourwell::SeasonPass
{
namespace
{
void LogKeysFailure(const std::exception& error)
{
    Log::Error("[UI_LobbyScene] Season pass key presentation failed: {0}", error);
}

// The lobby sees the pass only through these callbacks. The key gain splits into a question, a
// playing task and a failure log, so the lobby can ask first, wait for the flight and report an
// error without knowing the icon.
Lobby::LobbyPresence MakeLobbyPresence()
{
    using Lobby::LobbyEntryPopup;
    using Lobby::LobbyIconItem;
    return {.name = "Season Pass",
            .buildSideIcon = [](UiRect& column) { SeasonPassLobbyIcon::Build(column); },
            .popups = {{LobbyEntryPopup::SeasonPassNotice, SeasonPassLobbyIcon::TryAutoOpenForLobbyEntry}},
            .skippedPopupNames = {{LobbyEntryPopup::SeasonPassNotice, "season pass auto notice"}},
            .gains = {{LobbyIconItem::SeasonPassKeys,
                       {.isPending = SeasonPassLobbyIcon::HasPendingKeys,
                        .play = SeasonPassLobbyIcon::PlayPendingKeysForLobbyEntryAsync,
                        .logFailure = LogKeysFailure}}},
            .flights = {SeasonPassLobbyIcon::IsKeysPlaying}};
}

// Builds the banner at once and returns a question that can be asked later, whether the banner is
// available.
std::function<bool()> BuildStoreBanner(SceneObject& panel, UiRect& section)
{
    SeasonPassStoreBanner& banner = panel.Add<SeasonPassStoreBanner>();
    banner.BuildLayout(section);
    // The reference is checked first because the banner may be destroyed while the lobby or store
    // still holds this function; the answer is then false.
    return [card = Ref<SeasonPassStoreBanner>(banner)] { return card && card->IsAvailable(); };
}

ProfileItemOffer MakeProfileItemOffer()
{
    return {.unlocks =
                [](const Profile::ProfileItemDefinition& item) {
                    // Items are matched by the way they unlock, not by id, so a new item of this
                    // kind needs no change here.
                    return item.UnlockKind == Profile::ProfileUnlockKind::SeasonPass;
                },
            .lockMessageKey = LocKey::Profile_LockSeasonPass,
            .isOnSale = SeasonPassProfileOffer::IsOnSale,
            .open = SeasonPassProfileOffer::Open};
}
} // namespace

void RegisterSeasonPassFeature()
{
    // MakeLobbyPresence is passed as a function, to be called by the registry, while
    // MakeProfileItemOffer is called right here. Pictures are wanted only with a validated time
    // and an active season; the time is asked first.
    FeatureRegistry::Register("SeasonPass")
        .SaveRecord<SeasonPassSaveData>(SeasonPassCloudParts())
        .StageParticipant<SeasonPassStageParticipant>()
        .PurchaseHandler(SeasonPassPurchaseHandler())
        .DevSection(DevSectionOf<SeasonPassDevSection>("시즌 패스"))
        .LobbyPresence(MakeLobbyPresence)
        .Pictures(
            {.folders = {"season_pass"},
             .isWanted = [] { return SeasonPassRuntime::IsTimeValidated() && SeasonPassRuntime::HasActiveSeason(); }})
        .DataReset(SeasonPassRuntime::ResetForDataReset)
        .RemoteConfig({.key = SeasonPassRemoteConfigAdapter::RemoteConfigKey,
                       .apply = [](const std::string& text) { SeasonPassRemoteConfigAdapter::TryApply(text); }})
        .ProfileItemOffer(MakeProfileItemOffer())
        .StoreOfferBanner({.build = BuildStoreBanner});
    // Profile items earned in the pass reach the profile through this source, which is registered
    // apart from the feature's own chain.
    Profile::EarnedProfileItems::AddSource(SeasonPassProfileRewards::Sync);
}
} // namespace Pourwell::SeasonPass
