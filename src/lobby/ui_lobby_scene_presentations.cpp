/*
 * Gathers what the lobby may show when it is entered into one LobbyPresentations value: popup
 * openers by key, gains, flights, gauge animations and a sync callback. The scene's own entries
 * and the store's are set first, and the entries of the feature presences are merged on top.
 * Building the value opens nothing; the popups open when the stored callables are run. Those
 * callables read the scene's members or hold the promo icons, so their results depend on the state
 * at that moment.
 */
#include "account/ui/review_prompt_popup.h"
#include "app/root/game_services.h"
#include "app/stage/last_stage_notice_repository.h"
#include "base/format.h"
#include "base/log.h"
#include "game_scene/ui/popups/notice_popups.h"
#include "lobby/side_icons/ui_lobby_side_promo_icons.h"
#include "lobby/ui_lobby_scene.h"
#include "store/ui/icons/offer_lobby_icons.h"
#include "store/ui/promo/supply_drop_popup.h"
#include "store/ui/showcase/play_reward_notice_presenter.h"
#include "ui/reward_fly/reward_fly_layer.h"

#include <algorithm>

namespace Pourwell::Lobby
{
namespace
{
bool TryOpenLastStageNotice(LobbyStageSelection& stages, const std::vector<LobbyPresence>& presences)
{
    const std::optional<int> clearedLevel = Game::LastStageNoticeRepository::TryGetPendingLevel();
    // The pending level is cleared before any check, so a notice gets a single chance: if the
    // level is not the last stage, or a presence skips the notice, it does not come back at the
    // next entry.
    Game::LastStageNoticeRepository::Clear();
    if (!clearedLevel || !stages.IsLastStage(*clearedLevel))
        return false;
    const auto skips = [](const LobbyPresence& presence) {
        return presence.skipsLastStageNotice && presence.skipsLastStageNotice();
    };
    // One presence that skips is enough to hold the notice back. The member is tested before it is
    // called because a presence may leave it empty.
    if (std::ranges::any_of(presences, skips))
        return false;

    const auto popup = GameServices::UI().OpenPopup<Game::LastStageNoticePopup>();
    if (popup)
        popup->Set();
    return static_cast<bool>(popup);
}

template <typename Map>
void Merge(Map& into, const Map& from)
{
    // On a key that both maps hold, the value of the second map wins. A later presence therefore
    // replaces an earlier one, and also an entry of the scene or the store.
    for (const auto& [key, value] : from)
        into.insert_or_assign(key, value);
}

void AddFeature(LobbyPresentations& presentations, const LobbyPresence& presence)
{
    Merge(presentations.popups, presence.popups);
    Merge(presentations.skippedPopupNames, presence.skippedPopupNames);
    Merge(presentations.gains, presence.gains);
    // Flights and gauge animations have no key, so they add up and nothing is replaced.
    std::ranges::copy(presence.flights, std::back_inserter(presentations.flights));
    std::ranges::copy(presence.gaugeAnimations, std::back_inserter(presentations.gaugeAnimations));
}

void AddStorePopups(LobbyPresentations& presentations, const Ref<UI_LobbySidePromoIcons>& host)
{
    using enum LobbyEntryPopup;
    auto& popups = presentations.popups;
    popups[PlayRewardNotice] = [] { return Store::PlayRewardNoticePresenter::TryShowNext(); };
    popups[HalloweenPack] = Store::HalloweenPackLobbyIcon::TryAutoOpenForLobbyEntry;
    popups[ChristmasPack] = Store::ChristmasPackLobbyIcon::TryAutoOpenForLobbyEntry;
    popups[BlackFriday] = Store::BlackFridayLobbyIcon::TryAutoOpenForLobbyEntry;
    popups[SeasonGift] = Store::SeasonGiftLobbyIcon::TryAutoOpenForLobbyEntry;
    popups[SupplyDrop] = Store::SupplyDropPopup::TryAutoOpenForLobbyEntry;
    // The host is captured by value: these callables run after this function has returned and need
    // a Ref of their own.
    popups[StarterPack] = [host] { return host->TryAutoOpenStarterForLobbyEntry(); };
    popups[MessageBottle] = [host] { return host->TryAutoOpenMessageBottleForLobbyEntry(); };
    popups[NoAds] = [host] { return host->TryAutoOpenNoAdsForLobbyEntry(); };
}
} // namespace

/// One entry for each popup, gain and animation of a feature. Their order here does not matter.
LobbyPresentations UI_LobbyScene::Presentations()
{
    LobbyPresentations presentations;
    presentations.flights.emplace_back(RewardFlyLayer::IsFlying);
    // Captures the scene itself, so the returned value must not be used after the scene is gone.
    presentations.popups[LobbyEntryPopup::LastStageNotice] = [this] {
        return TryOpenLastStageNotice(_stages, _presences);
    };
    presentations.popups[LobbyEntryPopup::ReviewPrompt] = Account::ReviewPromptPopup::TryAutoOpen;
    AddStorePopups(presentations, _sidePromos);
    for (const LobbyPresence& presence : _presences)
        AddFeature(presentations, presence);
    presentations.sync = [this] {
        SyncFeatures();
        _sidePromos->Refresh();
    };
    return presentations;
}

void UI_LobbyScene::SyncFeatures() const
{
    for (const LobbyPresence& presence : _presences)
    {
        // A presence without a sync is passed over. Each of the others gets a Guarded call of its
        // own, with its name in the log text.
        if (presence.sync)
            Guarded(Format("[UI_LobbyScene] {0} lobby sync skipped", presence.name), presence.sync, LogLevel::Warning);
    }
}
} // namespace Pourwell::Lobby
