#pragma once

#include "server/time/legacy_boundary_migrations.h"
#include "server/time/managed_time_zones.h"
#include "store/offers/offer_support.h"

namespace Pourwell::Store
{
// The supply drop: one crate a week, in a tier that suits the player's spending.

struct SupplyDropTier
{
    int Tier = 0;
    IAPProductID ProductId{};
    std::string BoxSkin;

    POURWELL_JSON_FIELDS(Tier, ProductId, BoxSkin)
};

struct SupplyDropConfigSO
{
    std::string timeZoneId = Core::ManagedTimeZones::ContentResetTimeZoneId;
    DayOfWeek startDay = DayOfWeek::Monday;
    int windowDays = 4;
    int revealLevel = 60;
    bool autoOpenOncePerWindow = true;
    int fallbackTier = 1;
    std::vector<SupplyDropTier> tiers = {{1, IAPProductID::ktl_supply_drop_t1, "Red"},
                                         {2, IAPProductID::ktl_supply_drop_t2, "Orange"},
                                         {3, IAPProductID::ktl_supply_drop_t3, "Green"},
                                         {4, IAPProductID::ktl_supply_drop_t4, "Blue"},
                                         {5, IAPProductID::ktl_supply_drop_t5, "Rainbow"}};

    /// Throws InvalidOperationError.
    void Validate() const;

    POURWELL_JSON_FIELDS(timeZoneId, startDay, windowDays, revealLevel, autoOpenOncePerWindow, fallbackTier, tiers)
};

using SupplyDropStatus = WeeklyOfferStatus;

struct SupplyDropPick
{
    SupplyDropTier Tier;
    /// No tier lay at or below the player's.
    bool IsFallback = false;
};

class SupplyDropSchedule : public WeeklyWindow
{
public:
    SupplyDropSchedule(std::string_view timeZoneId, DayOfWeek startDay, int windowDays);

    /// A purchase from this moment on counts for that window. Older versions opened it some hours earlier.
    std::int64_t GetPurchaseCutoff(std::int64_t windowStart) const;
    std::string GetRoundId(std::int64_t windowStart) const { return DateOf(windowStart); }
    std::int64_t MigrateLegacyWindowStart(std::int64_t windowStart) const { return _migration.Remap(windowStart); }

private:
    Core::LegacyCycleBoundaryMigration _migration;
};

class SupplyDropOffer
{
public:
    static constexpr std::array Products = {IAPProductID::ktl_supply_drop_t1, IAPProductID::ktl_supply_drop_t2,
                                            IAPProductID::ktl_supply_drop_t3, IAPProductID::ktl_supply_drop_t4,
                                            IAPProductID::ktl_supply_drop_t5};

    static bool IsProduct(IAPProductID id) { return PlaceIn(Products, id) > 0; }
    /// Throws InvalidOperationError when it needs the fallback tier and that is not listed.
    static SupplyDropPick Pick(int segmentTier, const std::vector<SupplyDropTier>& tiers, int fallbackTier);
    static SupplyDropStatus Evaluate(const SupplyDropSchedule& schedule, std::int64_t nowUnix, int clearLevel,
                                     int revealLevel, std::int64_t lastPurchaseUnix, std::int64_t blockedFromUnix,
                                     std::int64_t blockedUntilUnix);
    static int HoursIntoWindow(std::int64_t nowUnix, std::int64_t windowStart);
};

class SupplyDropRuntime
{
public:
    static constexpr std::string_view ConfigResourcePath = "Settings/SupplyDropConfig";
    static constexpr std::string_view AutoOpenWindowKey = "Pourwell.SupplyDropAutoOpenWindow";

    /// Without its settings the offer stays hidden.
    static const SupplyDropConfigSO* Config() { return OfferSettings<SupplyDropConfigSO>(ConfigResourcePath); }
    static std::optional<SupplyDropSchedule> Schedule();
    static SupplyDropStatus GetStatus();
    /// The Black Friday sale, from and until.
    static std::pair<std::int64_t, std::int64_t> BlockedPeriod();
    /// The tier to offer now.
    static SupplyDropPick Pick();
    /// Without the lock and the price check.
    static SupplyDropPick Pick(int segmentTier);
    /// Lowers the tier while the platform has no price for it.
    static SupplyDropPick DropUnregistered(SupplyDropPick pick);
    static std::string RoundId(std::int64_t windowStart);

    static bool ShouldAutoOpen(const SupplyDropStatus& status);
    /// -1 for none.
    static std::int64_t LoadAutoOpenWindow();
    static void MarkAutoOpened(const SupplyDropStatus& status);
    static void ResetAutoOpen();
};
} // namespace Pourwell::Store
