#pragma once

#include "ui/kit/indicators.h"

namespace Pourwell
{
class UI_Button;
} // namespace Pourwell

namespace Pourwell::Lobby
{
/// What the gold and heart counters share: a pill that passes a tap on to its host screen.
class BalanceCounter : public UiComponent
{
public:
    /// The counter shows its plus sign, and takes taps, only while it has an action.
    void SetClickHandler(std::function<void()> onClick);

protected:
    /// Makes the pill a button, and gives it the plus sign.
    void BuildButton(const Kit::CounterParts& parts);

private:
    Ref<UI_Button> _button;
    Ref<Image> _plus;
};
} // namespace Pourwell::Lobby
