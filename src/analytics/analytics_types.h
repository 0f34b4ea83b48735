/*
 * Fixes the sets of values that event arguments can take. EventDraft::Choice tests a value with
 * IsDefined before it writes the text, so a number cast to one of these types without a matching
 * name throws.
 */
#pragma once

#include "base/enum.h"

// The enumerations that events carry. They travel as fixed texts (see events/wire_text.h), never as numbers.
namespace Pourwell::Analytics
{
// AnalyticsEvents::Track always names Telemetry.
POURWELL_ENUM(AnalyticsNetwork, Telemetry, Attribution);
POURWELL_ENUM(StageFailReason, Timeout);
POURWELL_ENUM(ContinuePriceAvailability, NotOffered, InsufficientFunds, Available);
POURWELL_ENUM(StageEndResult, Clear, RetryFail, RetryMidgame, ExitFail, ExitMidgame);
POURWELL_ENUM(AnalyticsItemId, Freeze, Hammer, Magnet, Vacuum);
POURWELL_ENUM(ItemBlockReason, NoInventory, AlreadyActive, GlassDiru, Frozen, Locked, InvalidTarget);
// Continue is the one sink whose event carries a stage attempt ID.
POURWELL_ENUM(GoldSink, Continue, HeartRefill, ItemFreeze, ItemHammer, ItemMagnet, ItemVacuum, VadiruVidizDouble,
              TeamCreate, ProfileAvatar, ProfileFrame);
// Item is the one placement that must come with an AnalyticsItemId in a completed ad; with the
// others an item is refused.
POURWELL_ENUM(RewardedAdPlacement, ClearDouble, HeartRefill, Continue, Item, DailyReward);
POURWELL_ENUM(RewardedAdFailureReason, Cancel, NoFill, Error);
// Unknown is a defined value and the payload's default, so a payment without a location is still
// sent.
POURWELL_ENUM(ShopLocation, Store, FailPopup, PromoPopup, SeasonPassPopup, Unknown);
POURWELL_ENUM(NoAdsPopupTrigger, Auto, Icon, BannerClose);
POURWELL_ENUM(NoAdsPopupAction, View, Click);
POURWELL_ENUM(StoreEntryPoint, Lobby, SideIcon, FailPopup, InsufficientGold);
POURWELL_ENUM(StoreSectionId, Starter, NoAds, Bundles, Coins, FailOffer, Season);
POURWELL_ENUM(FreeCashEntryTrigger, AutoLobby, LobbyIcon, StoreCard, SettingsBanner, HeartBanner, ShopBanner, Unlock,
              FailChance, HeartClose, FailIcon, ClearIcon, PostLink, AutoDaily, AutoPending, ProfileItem);
POURWELL_ENUM(FreeCashPopupAction, View, LinkClick, CheckClick, Claim, Close, RewardHub, OfferOpen, OfferNoop,
              EarnClaim);
POURWELL_ENUM(StreakCompetitionEntryPoint, Lobby, Auto);
} // namespace Pourwell::Analytics
