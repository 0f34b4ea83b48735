#pragma once

#include "freecash/ui/free_cash_entry.h"
#include "freecash/ui/free_cash_money_shower.h"
#include "ui/ui_popup.h"

namespace Pourwell::FreeCash
{
class FreeCashManager;
class FreeCashService;

/// The missions of the rewards app: pays out the gold of the missions that it has credited, and leads to more.
class FreeCashEarnPopup final : public UI_Popup
{
public:
    void BuildLayout();
    void Set(FreeCashEntryTrigger trigger);
    void Refresh();

    bool AllowDuplicate() const override { return false; }
    void OnDimClicked() override { CloseByPlayer(); }
    void OnRelease() override;

protected:
    void OnOpenComplete() override;

private:
    void Claim();
    void OpenMissions();
    void CloseByPlayer();
    void Unsubscribe();

    Ref<UI_Button> _close;
    Ref<UI_Button> _claim;
    Ref<UI_Button> _missions;
    Ref<Label> _claimLabel;
    Ref<Label> _missionRewardLabel;

    Template _moneyShowerTemplate = FreeCashMoneyShower::BillsTemplate();

    FreeCashManager* _manager = nullptr;
    FreeCashService* _service = nullptr;
    FreeCashEntryTrigger _trigger = FreeCashEntryTrigger::LobbyIcon;
    std::unique_ptr<FreeCashMoneyShower> _moneyShower;
};
} // namespace Pourwell::FreeCash
