#pragma once

#include "freecash/ui/free_cash_entry.h"
#include "freecash/ui/free_cash_money_shower.h"
#include "ui/ui_popup.h"

namespace Pourwell::FreeCash
{
class FreeCashManager;
class FreeCashService;

POURWELL_ENUM(ChanceKind, Fail, Heart);

/// The chance after a failed stage or when the hearts run out: the link reward, which also brings a free continue or
/// ends the shortage, or an invitation to the missions.
class FreeCashChancePopup final : public UI_Popup
{
public:
    using Resolved = std::function<void(bool claimed)>;

    void BuildLayout();
    /// onResolved runs once, unless the popup is released first.
    void Set(ChanceKind kind, FreeCashBannerMode mode, Resolved onResolved);
    void Refresh();

    FreeCashEntryTrigger Trigger() const
    {
        return _kind == ChanceKind::Heart ? FreeCashEntryTrigger::HeartClose : FreeCashEntryTrigger::FailChance;
    }

    bool AllowDuplicate() const override { return false; }
    void OnDimClicked() override { CloseByPlayer(); }
    void OnRelease() override;

protected:
    void OnOpenComplete() override;

private:
    void OnAction();
    void Claim();
    void Resolve(bool claimed);
    void CloseByPlayer();
    void Unsubscribe();
    Analytics::FreeCashPopupDetails Details() const;

    Ref<UI_Button> _close;
    Ref<UI_Button> _action;
    Ref<Label> _body;
    Ref<Label> _actionLabel;
    Ref<Label> _goldLabel;

    Template _moneyShowerTemplate = FreeCashMoneyShower::BillsTemplate();

    FreeCashManager* _manager = nullptr;
    bool _linkStarted = false;
    FreeCashService* _service = nullptr;
    ChanceKind _kind = ChanceKind::Fail;
    FreeCashBannerMode _mode = FreeCashBannerMode::Link;
    Resolved _onResolved;
    std::unique_ptr<FreeCashMoneyShower> _moneyShower;
};
} // namespace Pourwell::FreeCash
