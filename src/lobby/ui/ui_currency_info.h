#pragma once

#include "lobby/ui/balance_counter.h"
#include "ui/scene_currency.h"

namespace Pourwell
{
class Canvas;
} // namespace Pourwell

namespace Pourwell::Lobby
{
/// The gold counter. It keeps back what a reward fly has not yet delivered, and is where flying coins land.
class UI_CurrencyInfo final : public BalanceCounter, public ISceneCurrency
{
public:
    static constexpr Vec2 UsualSize{290.0f, 76.0f};

    /// Adds a counter named "CurrencyInfo". Its coin reaches a little beyond the box's left edge.
    static UI_CurrencyInfo& Create(UiRect& parent, const Kit::Box& box);

    /// Starts following the balance.
    void Set();
    UiRect& FlyTargetRect() const;
    void SetOverlayOrder(bool lift, int order) override;

    /// Between these two the caller drives the number, and changes of the balance are not shown.
    void BeginManualDisplay(int value);
    void EndManualDisplay();
    void SetDisplayValue(int value);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowLiveValue();

    Ref<Label> _txtValue;
    Ref<Canvas> _overlayCanvas;
    bool _manualDisplay = false;
    bool _isSet = false;
};
} // namespace Pourwell::Lobby
