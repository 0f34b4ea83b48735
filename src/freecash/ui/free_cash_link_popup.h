#pragma once

#include "engine/tween/tween.h"
#include "freecash/free_cash_config.h"
#include "freecash/ui/free_cash_entry.h"
#include "freecash/ui/free_cash_money_shower.h"
#include "ui/ui_popup.h"

namespace Pourwell::FreeCash
{
class FreeCashManager;
class FreeCashService;

/// Invites the player to link the rewards app, starts the link, and claims the link reward once the link is made,
/// also when the app's own screen was on top meanwhile.
class FreeCashLinkPopup final : public UI_Popup
{
public:
    static constexpr std::string_view DefaultCashCopy = "Sign up and get $10 on Freecash";
    static constexpr float ChestTooltipShowDuration = 0.26f;
    static constexpr float ChestTooltipHideDuration = 0.11f;
    static constexpr Vec2 ChestTooltipPopFrom{0.55f, 0.3f};

    /// After the link reward in the lobby.
    static void OpenPostLinkMissionPopup();
    /// The sprite key of an avatar or a frame of the profile catalog, or the empty text.
    static std::string ProfileIcon(const std::string& id);
    static std::string CashCopy(const std::string& text);

    void BuildLayout();
    void Set(FreeCashEntryTrigger trigger);
    void Refresh();

    bool AllowDuplicate() const override { return false; }
    void OnDimClicked() override { CloseByPlayer(); }
    void OnRelease() override;

protected:
    void OnOpenComplete() override;

private:
    void OnLink();
    void Claim();
    void CloseByPlayer();
    static constexpr float GoldRowBesideChestX = -120.0f;
    /// The gold row stands in the card's middle, and rises above the no-ads line when that shows.
    static constexpr float GoldRowY = -40.0f;
    static constexpr float GoldRowOverNoAdsY = 5.0f;
    void PlaceNoAdsLine(bool shown);
    /// What the link pays, under its caption: the sign-up reward, or once it is taken, the gold of a mission.
    void ShowRewards(const FreeCashGrant& rewards, const char* caption);

    void ToggleChestTooltip();
    void ShowChestTooltip();
    void HideChestTooltip(bool animated);
    void FillChestTooltip(const FreeCashGrant& grant);
    Analytics::FreeCashPopupDetails Details() const;

    Ref<UI_Button> _close;
    Ref<UI_Button> _link;
    Ref<Label> _linkLabel;
    Ref<Label> _goldLabel;
    /// Beside the chest when the reward has one, in the middle of the card when it has none.
    Ref<Label> _rewardsCaption;
    Ref<UiRect> _goldRow;
    Ref<UiRect> _newBadge;
    Ref<Label> _cashCopyLabel;
    Ref<UiRect> _noAdsSlot;
    Ref<Label> _noAdsLabel;
    Ref<UI_Button> _chestInfo;
    Ref<UI_Button> _chest;
    Ref<UiRect> _chestTooltip;
    std::vector<Ref<Image>> _chestItemIcons;
    std::vector<Ref<Label>> _chestItemCounts;

    Template _moneyShowerTemplate = FreeCashMoneyShower::BillsTemplate();

    FreeCashManager* _manager = nullptr;
    FreeCashService* _service = nullptr;
    FreeCashEntryTrigger _trigger = FreeCashEntryTrigger::LobbyIcon;
    Sequence _chestTooltipTween;
    bool _linkStarted = false;
    std::unique_ptr<FreeCashMoneyShower> _moneyShower;
};
} // namespace Pourwell::FreeCash
