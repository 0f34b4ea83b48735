#pragma once

#include "ui/ui_popup.h"

namespace Pourwell::CoralGarden
{
/// Introduces the tower once, before the player's first climb. Start completes the guide and raises Completed;
/// closing leaves the guide to be offered again.
class CoralGardenStartPopup final : public UI_Popup
{
public:
    Event<> Completed;

    void BuildLayout();

    bool AllowDuplicate() const override { return false; }
    bool Initialize() override;
    void OnDimClicked() override { OnCloseClicked(); }
    void OnRelease() override;

private:
    void OnStartClicked();
    void OnCloseClicked();

    Ref<UI_Button> _startButton;
    Ref<UI_Button> _closeButton;
};
} // namespace Pourwell::CoralGarden
