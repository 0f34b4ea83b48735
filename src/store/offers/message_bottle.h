#pragma once

#include "server/time/managed_time_zones.h"
#include "store/offers/offer_support.h"

namespace Pourwell::Store
{
// The message bottles: four products side by side each weekend, of which the player may buy one.

struct MessageBottleConfigSO
{
    std::string timeZoneId = Core::ManagedTimeZones::ContentResetTimeZoneId;
    int revealLevel = 20;
    bool autoOpenOncePerWindow = true;

    /// Throws InvalidOperationError.
    void Validate() const;

    POURWELL_JSON_FIELDS(timeZoneId, revealLevel, autoOpenOncePerWindow)
};

using MessageBottleStatus = WeeklyOfferStatus;

class MessageBottleSchedule : public WeeklyWindow
{
public:
    static constexpr int WindowDays = 3;

    explicit MessageBottleSchedule(std::string_view timeZoneId)
        : WeeklyWindow(timeZoneId, DayOfWeek::Friday, WindowDays)
    {
    }

    std::string GetWindowId(std::int64_t windowStart) const { return DateOf(windowStart); }
};

class MessageBottleOffer
{
public:
    static constexpr std::array Products = {IAPProductID::ktl_bottle_01, IAPProductID::ktl_bottle_02,
                                            IAPProductID::ktl_bottle_03, IAPProductID::ktl_bottle_all};

    static bool IsProduct(IAPProductID id) { return PlaceIn(Products, id) > 0; }
    static MessageBottleStatus Evaluate(const MessageBottleSchedule& schedule, std::int64_t nowUnix, int clearLevel,
                                        int revealLevel, std::int64_t lastPurchaseUnix);
    /// The time left on any limited offer: "2d 5h", "5h 12m" or "12m 3s".
    static std::string FormatRemaining(std::int64_t seconds);
};

class MessageBottleRuntime
{
public:
    static constexpr std::string_view ConfigResourcePath = "Settings/MessageBottleConfig";
    static constexpr std::string_view AutoOpenWindowKey = "Pourwell.MessageBottleAutoOpenWindow";

    /// Without its settings the offer stays hidden.
    static const MessageBottleConfigSO* Config() { return OfferSettings<MessageBottleConfigSO>(ConfigResourcePath); }
    static MessageBottleStatus GetStatus();
    static std::string WindowId(std::int64_t windowStart);

    static bool ShouldAutoOpen(const MessageBottleStatus& status);
    /// -1 for none.
    static std::int64_t LoadAutoOpenWindow() { return AutoOpenMarks::Window(AutoOpenWindowKey).value_or(-1); }
    static void MarkAutoOpened(const MessageBottleStatus& status);
    static void ResetAutoOpen();
};
} // namespace Pourwell::Store
