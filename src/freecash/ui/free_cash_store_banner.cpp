/*
 * Builds the shop's rewards card and keeps its gold, button text and visibility in step with the
 * service's route. Enabling subscribes to the manager, the service and the language, and each of
 * them calls Refresh. Refresh works out the route, updates the card and tells the shop through
 * _availabilityChanged when the card has come or gone. The component sits on the host, apart from
 * the card, so it goes on listening while the card is hidden.
 */
#include "freecash/ui/free_cash_store_banner.h"

#include "app/player/player_data.h"
#include "base/format.h"
#include "base/log.h"
#include "freecash/free_cash_runtime.h"
#include "freecash/ui/free_cash_entry.h"
#include "localization/loc.h"
#include "localization/localize_provider.h"
#include "ui/kit/kit.h"

namespace Pourwell::FreeCash
{
namespace
{
constexpr Vec2 CardSize{1000, 300};
} // namespace

FreeCashStoreBanner& FreeCashStoreBanner::Create(SceneObject& host, UiRect& section,
                                                 std::function<void()> availabilityChanged)
{
    UiRect& card = Kit::Panel(section, "FreeCashBanner", {{}, CardSize}, Tone::Green);
    Kit::Rays(card, {-350, 10}, 300, Color::Hex(0xfff3b8, 0.9f));
    Kit::Picture(card, "Cash", "freecash/cash", {{-350, 10}, {230, 230}});
    Kit::Text(card, "Title", Kit::Key(LocKey::FreeCash_GetFreeRewards), {{130, 80}, {640, 90}}, 70, Tone::Green);
    // The coin and the amount share this node so that Refresh can hide them as one. It reaches the
    // node as the amount label's parent, so the label must stay a direct child.
    UiRect& gold = Kit::Node(card, "Gold", {{-20, -40}, {300, 90}});
    Kit::Picture(gold, "Coin", "common/coin", {{0, 0}, {86, 86}, Anchor::Left});
    Label& goldLabel = Kit::Text(gold, "Amount", {}, {{96, 0}, {200, 80}, Anchor::Left}, 62, Tone::Green);
    goldLabel.SetAlign(TextAlign::Left);
    const Kit::ButtonParts button =
        Kit::TextButton(card, "FreeCashButton", {}, {{-36, 40}, {310, 112}, Anchor::BottomRight}, Tone::Gold);

    auto& banner = host.Add<FreeCashStoreBanner>();
    banner._card = card;
    banner._button = button.button;
    banner._label = button.label;
    banner._goldLabel = goldLabel;
    // Has to be in place before the first Refresh, which may already report. _available starts as
    // false, so a card that is hidden from the start causes no call.
    banner._availabilityChanged = std::move(availabilityChanged);
    banner._button->Rebind(FreeCashEntry::OpenFromStoreCard);
    Kit::MakeButton(card).SetOptions({.pressAnimation = false}).AddEvent(FreeCashEntry::OpenFromStoreCard);
    banner.Refresh();
    return banner;
}

void FreeCashStoreBanner::OnEnable()
{
    Subscribe();
    Refresh();
}

void FreeCashStoreBanner::OnDisable()
{
    Unsubscribe();
}

void FreeCashStoreBanner::Subscribe()
{
    Unsubscribe();
    try
    {
        FreeCashRuntime::Manager().StateChanged.Add(this, &FreeCashStoreBanner::Refresh);
        if (PlayerData::IsInitialized())
            FreeCashRuntime::Service().Changed.Add(this, &FreeCashStoreBanner::Refresh);
        // The shop's page stays built across a change of language.
        LocalizeProvider::OnLanguageChanged.Add(this, &FreeCashStoreBanner::Refresh);
        _subscribed = true;
    }
    catch (const std::exception& error)
    {
        Log::Error("[FreeCash] Store banner subscribe failed: {0}", error.what());
    }
}

void FreeCashStoreBanner::Unsubscribe()
{
    // Clears the flag and tests its old value in one step, so a call with no completed
    // subscription, such as the first one from Subscribe, ends here without touching the runtime.
    if (!std::exchange(_subscribed, false))
        return;
    FreeCashRuntime::Manager().StateChanged.Remove(this, &FreeCashStoreBanner::Refresh);
    if (PlayerData::IsInitialized())
        FreeCashRuntime::Service().Changed.Remove(this, &FreeCashStoreBanner::Refresh);
    LocalizeProvider::OnLanguageChanged.Remove(this);
}

void FreeCashStoreBanner::Refresh()
{
    if (!_card)
        return;
    // Stays Hidden, and so hides the card, when the player's record is not open or ResolveRoute
    // throws.
    FreeCashEntryRoute route = FreeCashEntryRoute::Hidden;
    try
    {
        if (PlayerData::IsInitialized())
        {
            FreeCashService& service = FreeCashRuntime::Service();
            route = service.ResolveRoute();
            const bool isLink = route == FreeCashEntryRoute::LinkPopup;
            const int gold = isLink ? service.LinkReward().Gold : service.Config().EarnMissionGold;
            _goldLabel->SetText(Format("{0:N0}", gold));
            // An account that has taken its link reward, on another device, would get nothing for the link.
            _goldLabel->GetRect().Parent()->SetActive(!isLink || !service.GetEntryState().IsLinkRewardClaimed);
        }
    }
    catch (const std::exception& error)
    {
        Log::Error("[FreeCash] Store banner refresh failed: {0}", error.what());
    }
    // Only a change between hidden and shown is reported. From Hidden to LinkPopup the flags are
    // false and true, and the callback runs; from LinkPopup to another visible route both are
    // true, and only the contents change. The callback comes last, so IsAvailable and the card are
    // already up to date inside it.
    const bool wasAvailable = std::exchange(_available, route != FreeCashEntryRoute::Hidden);
    _card->SetActive(_available);
    _label->SetText(Loc::Get(route == FreeCashEntryRoute::LinkPopup ? LocKey::Store_Link : LocKey::Store_EarnMore));
    if (wasAvailable != _available && _availabilityChanged)
        _availabilityChanged();
}
} // namespace Pourwell::FreeCash
