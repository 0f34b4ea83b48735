/*
 * Ties the season gift to the running game: the season in force, the saved progress, the rewards
 * and the marks of popups already opened. Season picks the development season, or else the remote
 * one, which is read from Preferences once and replaced by SetRemoteConfigJson. GetStatus hands
 * season, state and ladder to SeasonGiftOffer::Evaluate. RecordPurchase writes a bought slot into
 * the save, and ClaimFree later grants the gift owed for it. The save holds a single season, so
 * the first purchase under another key starts it afresh through BeginSeason.
 */
#include "store/offers/season_gift_runtime.h"

#include "app/player/player_data.h"
#include "base/log.h"
#include "base/numbers.h"
#include "base/strings.h"
#include "engine/system/preferences.h"
#include "events/common/wallet.h"
#include "server/game_server.h"
#include "server/time/server_time.h"
#include "store/offers/iap_tier_lock.h"
#include "store/offers/offer_support.h"
#include "store/offers/season_gift_remote_config.h"
#include "store/store_runtime.h"

namespace Pourwell::Store
{
namespace
{
using Server::ServerTime;

// The remoteLoaded flag is separate from remote so that a stored value that is missing or unusable
// is not parsed again on each call. A dev value takes precedence over the real one.
struct SeasonGiftSeasons
{
    std::optional<SeasonGiftSeason> remote;
    bool remoteLoaded = false;
    std::optional<SeasonGiftSeason> dev;
    std::optional<std::string> devLadder;
};

SeasonGiftSeasons& Seasons()
{
    return EngineState<SeasonGiftSeasons>();
}

std::optional<SeasonGiftReward> SeasonReward(std::map<int, SeasonGiftReward> SeasonGiftSeason::* table, int slot)
{
    const SeasonGiftSeason* season = SeasonGiftRuntime::Season();
    if (!season || !(season->*table).contains(slot))
        return std::nullopt;
    return (season->*table).at(slot);
}

/// The save holds one season only, so what the last one still owes is paid before it is forgotten.
void BeginSeason(int key)
{
    const SeasonGiftState old = SeasonGiftRuntime::State();
    for (int window = 0; window < SeasonGiftOffer::MaxWindows; ++window)
    {
        // A gift whose transaction is already recorded is not paid twice, even if its window still
        // reads as pending.
        const bool wasPaid =
            PlayerData::IsStoreTransactionProcessed(SeasonGiftRuntime::FreeGrantId(old.SeasonKey, window));
        if (old.IsPending(window) && !wasPaid)
            RewardSink::Grant(SeasonGiftRuntime::FreeOf(old.SlotAt(window)).value_or(Reward{}));
    }
    // Key, purchases and mask change together; old purchases under the new key would count as
    // bought in the new season.
    PlayerData::SetSeasonGiftSeasonKey(key);
    PlayerData::SetSeasonGiftPurchases(0);
    PlayerData::SetSeasonGiftClaimedMask(0);
}

int WindowOfPurchase(const SeasonGiftSeason* season)
{
    if (!season)
        return 0;
    const int active = season->ActiveWindowIndex(ServerTime::NowUnix());
    // A purchase can finish after its window closed, so between windows it counts for the latest
    // one started. Before the first window the index -1 becomes 0.
    return active >= 0 ? active : std::max(0, season->LatestStartedWindowIndex(ServerTime::NowUnix()));
}
} // namespace

const SeasonGiftConfigSO* SeasonGiftRuntime::Config()
{
    return OfferSettings<SeasonGiftConfigSO>(ConfigResourcePath);
}

const SeasonGiftSeason* SeasonGiftRuntime::Season()
{
    // The result points into the shared state, so it must not be kept across SetDevSeason or
    // SetRemoteConfigJson.
    SeasonGiftSeasons& seasons = Seasons();
    if (seasons.dev)
        return &*seasons.dev;
    if (!std::exchange(seasons.remoteLoaded, true))
        seasons.remote = Parse(Preferences::GetString(RemoteJsonKey));
    return seasons.remote ? &*seasons.remote : nullptr;
}

std::optional<SeasonGiftSeason> SeasonGiftRuntime::Parse(std::string_view json)
{
    const SeasonGiftConfigSO* config = Config();
    // The settings supply the default ladder and step-up tables, so without them no value is
    // parsed. A blank value gives no season and no warning.
    if (!config || IsBlank(json))
        return std::nullopt;
    std::string error;
    auto season = SeasonGiftRemoteConfig::TryParse(json, config->BuildTierSlots(), config->BuildStepUpSlots(), error);
    if (!season)
        Log::Warning("[SeasonGift] {0}", error);
    return season;
}

void SeasonGiftRuntime::SetRemoteConfigJson(std::string_view json)
{
    Seasons().remoteLoaded = true;
    Seasons().remote = Parse(json);
    // A rejected value also deletes the stored one, so a later launch does not fall back to an
    // earlier season.
    if (Seasons().remote)
        Preferences::SetString(RemoteJsonKey, json);
    else
        Preferences::DeleteKey(RemoteJsonKey);
    Preferences::Save();
}

void SeasonGiftRuntime::SetDevSeason(std::optional<SeasonGiftSeason> season)
{
    Seasons().dev = std::move(season);
}

void SeasonGiftRuntime::SetDevLadder(std::optional<std::string> ladder)
{
    Seasons().devLadder = std::move(ladder);
}

SeasonGiftState SeasonGiftRuntime::State()
{
    if (!PlayerData::IsInitialized())
        return {};
    return {PlayerData::SeasonGiftSeasonKey(), PlayerData::SeasonGiftPurchases(), PlayerData::SeasonGiftClaimedMask()};
}

std::string SeasonGiftRuntime::Ladder()
{
    if (Seasons().devLadder)
        return *Seasons().devLadder;
    int code = SeasonGiftOffer::LadderCode(OfferAudience::Current().ladder);
    // Until the first window starts the player's current ladder is used as it is; from then on
    // IapTierLock resolves it under the season's id.
    if (const SeasonGiftSeason* season = Season(); season && season->HasStarted(ServerTime::NowUnix()))
        code = IapTierLock::Resolve(IapTierLock::SeasonGiftFamily, season->Season, code,
                                    !Server::GameServer::IsLoggedIn());
    return SeasonGiftOffer::LadderOfCode(code);
}

SeasonGiftStatus SeasonGiftRuntime::GetStatus()
{
    const SeasonGiftSeason* season = Season();
    const std::int64_t now = ServerTime::NowUnix();
    // Outside a window this returns before Ladder is called, and so without going through
    // IapTierLock.
    if (!Config() || !season || !PlayerData::IsInitialized() || season->ActiveWindowIndex(now) < 0)
        return {};
    return SeasonGiftOffer::Evaluate(now, *season, PlayerData::ClearLevel(), Config()->revealLevel, State(), Ladder());
}

const SeasonGiftSlot* SeasonGiftRuntime::FindSlot(int slot)
{
    return Config() ? Config()->FindSlot(slot) : nullptr;
}

std::vector<std::string> SeasonGiftRuntime::FreeProfileItemIds()
{
    return Config() ? Config()->freeProfileItemIds : std::vector<std::string>();
}

std::optional<SeasonGiftReward> SeasonGiftRuntime::PaidOf(int slot)
{
    if (std::optional<SeasonGiftReward> reward = SeasonReward(&SeasonGiftSeason::PaidRewards, slot))
        return reward;
    const SeasonGiftSlot* listed = FindSlot(slot);
    const StoreProductEntry* entry = listed ? StoreRuntime::Catalog().Find(listed->ProductId) : nullptr;
    return entry ? std::optional(entry->ToReward()) : std::nullopt;
}

std::optional<SeasonGiftReward> SeasonGiftRuntime::FreeOf(int slot)
{
    if (std::optional<SeasonGiftReward> reward = SeasonReward(&SeasonGiftSeason::FreeRewards, slot))
        return reward;
    const SeasonGiftSlot* listed = FindSlot(slot);
    return listed ? std::optional(listed->Free) : std::nullopt;
}

StoreProductEntry SeasonGiftRuntime::ResolveEntry(const StoreProductEntry& entry)
{
    StoreProductEntry resolved = entry;
    if (!SeasonGiftOffer::IsProduct(entry.ProductId))
        return resolved;
    if (const auto paid = SeasonReward(&SeasonGiftSeason::PaidRewards, SeasonGiftOffer::SlotOf(entry.ProductId)))
    {
        // The season's reward replaces the catalog's contents in full; ItemCount is cleared so
        // that no catalog count remains beside the season's items.
        resolved.Gold = paid->Gold;
        resolved.ItemCount = 0;
        resolved.Items = paid->Items;
        resolved.UnlimitedHeartMinutes = paid->UnlimitedHeartMinutes;
    }
    return resolved;
}

void SeasonGiftRuntime::RecordPurchase(int slot)
{
    const SeasonGiftSeason* season = Season();
    const int key = season && !season->Season.empty() ? SeasonGiftOffer::KeyOf(season->Season) : UnknownSeasonKey;
    if (PlayerData::SeasonGiftSeasonKey() != key)
        BeginSeason(key);

    const SeasonGiftState state = State();
    const int first = WindowOfPurchase(season);
    for (int step = 0; step < SeasonGiftOffer::MaxWindows; ++step)
    {
        // A taken window is passed over, so a bought slot and its gift are not overwritten. The
        // search wraps: with first 6 and windows 6 and 7 taken it writes to window 0. With all
        // eight taken nothing is written.
        const int window = (first + step) % SeasonGiftOffer::MaxWindows;
        if (state.SlotAt(window) == 0)
        {
            PlayerData::SetSeasonGiftPurchases(SeasonGiftOffer::WithPurchase(state.Purchases, window, slot));
            return;
        }
    }
}

std::vector<std::string> SeasonGiftRuntime::PendingFreeProfileItemIds()
{
    std::vector<std::string> ids = FreeProfileItemIds();
    std::erase_if(ids, [](const std::string& id) {
        return !PlayerData::IsInitialized() || IsBlank(id) || PlayerData::IsProfileItemGranted(id);
    });
    return ids;
}

std::string SeasonGiftRuntime::FreeGrantId(int seasonKey, int window)
{
    // BeginSeason and ClaimFree must build the same id for a window, or a paid gift would not be
    // recognised. Key 1234 and window 2 give seasongift_1234_w2_free.
    return Format("seasongift_{0}_w{1}_free", seasonKey, window);
}

std::optional<SeasonGiftClaim> SeasonGiftRuntime::ClaimFree(int window)
{
    const SeasonGiftState state = State();
    const std::optional<SeasonGiftReward> reward =
        state.IsPending(window) ? FreeOf(state.SlotAt(window)) : std::nullopt;
    if (!reward)
        return std::nullopt;
    SeasonGiftClaim claim{*reward, state.SlotAt(window), PendingFreeProfileItemIds()};
    // The window's own grant id goes along with the reward, and a refused grant returns nothing,
    // so callers do not show a gift that was not given.
    if (!StoreRuntime::Rewards().GrantSeasonGiftFree(FreeGrantId(state.SeasonKey, window), window, claim.reward,
                                                     claim.profileItemIds))
        return std::nullopt;
    return claim;
}

std::optional<SeasonGiftClaim> SeasonGiftRuntime::ClaimOverdueFree()
{
    // With nothing overdue the window is -1, which is never pending, so ClaimFree returns nothing.
    return ClaimFree(SeasonGiftOffer::OverdueWindow(ServerTime::NowUnix(), Season(), State()));
}

std::string SeasonGiftRuntime::ShownKeyOf(const SeasonGiftSeason& season, int window)
{
    return Format("{0}{1}.{2}", ShownKey, season.Season, window);
}

SeasonGiftAutoOpen SeasonGiftRuntime::ResolveAutoOpen(const SeasonGiftStatus& status)
{
    const SeasonGiftSeason* season = Season();
    if (!season)
        return SeasonGiftAutoOpen::None;
    return SeasonGiftOffer::ResolveAutoOpen(status, *season,
                                            AutoOpenMarks::IsShown(ShownKeyOf(*season, status.Window)));
}

void SeasonGiftRuntime::MarkAutoOpened(const SeasonGiftStatus& status)
{
    // A hidden status has window 0 by default, and marking it would use up the first window's
    // popup.
    if (Season() && status.IsVisible())
        AutoOpenMarks::MarkShown(ShownKeyOf(*Season(), status.Window));
}

void SeasonGiftRuntime::ResetAutoOpen()
{
    const SeasonGiftSeason* season = Season();
    for (int window = 0; season && window < CountOf(season->Windows); ++window)
        Preferences::DeleteKey(ShownKeyOf(*season, window));
}
} // namespace Pourwell::Store
