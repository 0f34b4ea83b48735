#pragma once

#include "lobby/ui/motion/idle_motions.h"
#include "ui/widgets/second_ticker.h"

namespace Pourwell
{
class UI_Button;
} // namespace Pourwell

namespace Pourwell::Lobby
{
/// The host of the lobby's side icons: it keeps them up to date and in gentle motion, and offers their automatic
/// popups. Each TryAutoOpen answers whether it opened one.
class UI_LobbySidePromoIcons final : public Component
{
public:
    static constexpr std::string_view StarterAutoOpenKey = "Pourwell.StarterPromoShown";

    /// For testers: the offers that are due now count as shown, except the season gift and the removal of ads.
    static void MarkOffersShown();

    /// Adds the store's icons to a column below this object.
    void BuildOfferIcons(UiRect& column);
    void Refresh();
    /// Throws InvalidOperationError while the analytics level is undecided.
    void NotifyAnalyticsContextReady() const;

    /// Once for each installation, even if the popup fails to open.
    bool TryAutoOpenStarterForLobbyEntry() const;
    /// Never during Halloween or Christmas.
    bool TryAutoOpenMessageBottleForLobbyEntry() const;
    bool TryAutoOpenNoAdsForLobbyEntry() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void OnApplicationFocus(bool focused) override;

private:
    void RefreshHiddenOffers() const;

    Ref<UI_Button> _noAdsIcon;
    Ref<UI_Button> _starterIcon;
    IconDecoIdleMotion _decoIdle;
    SecondTicker _hiddenOffersTicker;
};
} // namespace Pourwell::Lobby
