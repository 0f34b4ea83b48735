/*
 * Sorts the entry popups into paid, consequential and skippable ones, counts what has been opened
 * against the budget, and spaces the icons' steps in time.
 */
#include "lobby/entry/lobby_presentations.h"

#include "base/log.h"

namespace Pourwell::Lobby
{
bool IsPaidOffer(LobbyEntryPopup popup)
{
    using enum LobbyEntryPopup;
    constexpr std::array PaidOffers{HalloweenPack, ChristmasPack, BlackFriday,   SeasonGift,
                                    SupplyDrop,    StarterPack,   MessageBottle, NoAds};
    return std::ranges::count(PaidOffers, popup) > 0;
}

bool IsConsequential(LobbyEntryPopup popup)
{
    using enum LobbyEntryPopup;
    return IsPaidOffer(popup) || popup == FreeCashUnlock || popup == FreeCash;
}

std::optional<std::string_view> SkippedPopupName(LobbyEntryPopup popup)
{
    using enum LobbyEntryPopup;
    static const std::map<LobbyEntryPopup, std::string_view> names{
        {HalloweenPack, "halloween pack auto popup"}, {ChristmasPack, "christmas pack auto popup"},
        {BlackFriday, "black friday auto popup"},     {SeasonGift, "season gift auto popup"},
        {SupplyDrop, "supply drop auto popup"},
    };
    const auto found = names.find(popup);
    return found != names.end() ? std::optional(found->second) : std::nullopt;
}

void LogGainFailure(LobbyIconItem item, const std::exception& error)
{
    Log::Warning("[UI_LobbyScene] {0} gain skipped: {1}", EnumName(item), error);
}

// Counts without testing the limits, so Allows has to be asked first. The paid mark stays set
// whatever opens later.
void LobbyEntryPopupBudget::Record(bool isProduct)
{
    ++_opened;
    _productOpened = _productOpened || isProduct;
}

std::vector<std::pair<LobbyIconItem, float>> LobbyIconStepSchedule::Plan(std::vector<LobbyIconItem> pending,
                                                                         float stagger)
{
    // Sorting brings equal items together, and unique drops only neighbours, so the order of these
    // two steps matters.
    std::ranges::sort(pending);
    pending.erase(std::unique(pending.begin(), pending.end()), pending.end());
    std::vector<std::pair<LobbyIconItem, float>> plan;
    // The plan's size before each addition is the item's place: three items at a stagger of 0.2
    // start after 0, 0.2 and 0.4 seconds.
    for (const LobbyIconItem item : pending)
        plan.emplace_back(item, static_cast<float>(plan.size()) * stagger);
    return plan;
}
} // namespace Pourwell::Lobby
