#pragma once

#include "ui/widgets/ui_button.h"

namespace Pourwell::FreeCash
{
/// The lobby's icon of the rewards app, with a red dot while something waits there.
class FreeCashLobbyIcon final : public Component
{
public:
    /// Adds one at the end of a column of side icons.
    static FreeCashLobbyIcon& Create(UiRect& column);

    void Refresh();

protected:
    void OnEnable() override;

private:
    Ref<UI_Button> _button;
    Ref<UiRect> _redDot;
    bool _subscribed = false;
};
} // namespace Pourwell::FreeCash
