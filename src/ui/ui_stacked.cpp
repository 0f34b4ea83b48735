#include "ui/ui_stacked.h"

#include "engine/canvas/canvas.h"

namespace Pourwell
{
void UI_Stacked::Close()
{
    if (!std::exchange(_isClosing, true))
        CloseImmediate();
}

void UI_Stacked::CloseImmediate()
{
    // Guarded, so that a failing listener cannot leave the screen open with its close guard set.
    OnClosed.RaiseGuarded();
    OnClosed.Clear();
    LeaveStack();
}

void UI_Stacked::SetOrder(int order)
{
    Initialize();
    _canvas->SetSortingOrder(order);
}

void UI_Stacked::OnRelease()
{
    _isClosing = false;
    SetReceivesInput(true);
}

void UI_Stacked::SetReceivesInput(bool receives)
{
    _canvas->SetReceivesInput(receives);
}
} // namespace Pourwell
