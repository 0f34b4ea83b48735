/*
 * Shows the gold balance and gives flying coins their landing place. Set subscribes to changes of
 * the balance and of the held-back rewards, and both lead to ShowLiveValue, which writes the
 * difference unless a caller has taken over the number. OnEnable registers the landing place and,
 * once Set has been called, subscribes again; OnDisable undoes both.
 */
#include "lobby/ui/ui_currency_info.h"

#include "app/player/player_data.h"
#include "base/format.h"
#include "engine/canvas/canvas.h"
#include "ui/kit/kit.h"
#include "ui/reward_fly/fly_target.h"
#include "ui/reward_fly/reward_display_hold.h"

namespace Pourwell::Lobby
{
namespace
{
constexpr std::array CoinIconChildNames{"imgIconCoin", "Coin"};
} // namespace

UI_CurrencyInfo& UI_CurrencyInfo::Create(UiRect& parent, const Kit::Box& box)
{
    const Kit::CounterParts parts = Kit::Counter(parent, "CurrencyInfo", "common/coin", box);
    // FlyTargetRect looks for the coin by this name.
    parts.icon.Object().SetName(CoinIconChildNames.front());
    auto& counter = parts.pill.Add<UI_CurrencyInfo>();
    counter._txtValue = parts.value;
    counter.BuildButton(parts);
    return counter;
}

void UI_CurrencyInfo::Set()
{
    _isSet = true;
    PlayerDataEvent::GoldValueChange.Add(this, &UI_CurrencyInfo::ShowLiveValue);
    RewardDisplayHold::Changed.Add(this, &UI_CurrencyInfo::ShowLiveValue);
    ShowLiveValue();
}

UiRect& UI_CurrencyInfo::FlyTargetRect() const
{
    for (const char* name : CoinIconChildNames)
    {
        if (const Ref<SceneObject> icon = Object().TryFind(name))
            return UiRect::Of(*icon);
    }
    return GetRect();
}

void UI_CurrencyInfo::SetOverlayOrder(bool lift, int order)
{
    if (lift)
    {
        // The canvas is added at the first lift and then kept; lowering only switches its sorting
        // override off.
        _overlayCanvas = Object().GetOrAdd<Canvas>();
        _overlayCanvas->SetSortingOrder(order);
    }
    if (_overlayCanvas)
        _overlayCanvas->SetOverrideSorting(lift);
}

void UI_CurrencyInfo::BeginManualDisplay(int value)
{
    _manualDisplay = true;
    SetDisplayValue(value);
}

void UI_CurrencyInfo::EndManualDisplay()
{
    // An end without a begin changes nothing.
    if (std::exchange(_manualDisplay, false))
        ShowLiveValue();
}

void UI_CurrencyInfo::SetDisplayValue(int value)
{
    if (_txtValue)
        _txtValue->SetText(ToString(value, "N0"));
}

void UI_CurrencyInfo::OnEnable()
{
    FlyTargetRegistry::Register(FlyTarget::Gold(), FlyTargetRect());
    if (_isSet)
        Set();
}

void UI_CurrencyInfo::OnDisable()
{
    // A manual display does not outlive a disable, so the next ShowLiveValue writes the real
    // number even if EndManualDisplay was not called.
    _manualDisplay = false;
    PlayerDataEvent::GoldValueChange.Remove(this);
    RewardDisplayHold::Changed.Remove(this);
    FlyTargetRegistry::Unregister(FlyTarget::Gold(), FlyTargetRect());
}

void UI_CurrencyInfo::ShowLiveValue()
{
    // With 1,200 gold of which 200 is still held back, the counter shows 1,000.
    if (!_manualDisplay)
        SetDisplayValue(PlayerData::Gold() - RewardDisplayHold::HeldGold());
}
} // namespace Pourwell::Lobby
