/*
 * Wires the two buttons of the tower's introduction and ends it in one of two ways. Start
 * completes the guide, tells the Completed handlers and closes, while the close button and a tap
 * on the dimmed background only close.
 */
#include "events/coral_garden/ui/coral_garden_start_popup.h"

#include "base/log.h"
#include "events/coral_garden/coral_garden_runtime.h"
#include "ui/widgets/ui_button.h"

namespace Pourwell::CoralGarden
{
bool CoralGardenStartPopup::Initialize()
{
    if (!UI_Popup::Initialize())
        return false;
    // BuildLayout must have filled both buttons by now.
    _startButton->Rebind([this] { OnStartClicked(); });
    _closeButton->Rebind([this] { OnCloseClicked(); });
    return true;
}

void CoralGardenStartPopup::OnStartClicked()
{
    try
    {
        CoralGardenRuntime::Service().CompleteGuide();
    }
    catch (const std::exception& error)
    {
        // A guide that could not be completed is only logged; the player still goes on to the
        // tower.
        Log::Error("[CoralGardenStartPopup] CompleteGuide failed: {0}", error);
    }
    // Raised before Close, because OnRelease clears the handlers and a later raise could reach
    // nobody.
    Completed.RaiseGuardedAs("[CoralGardenStartPopup] A start handler failed");
    Close();
}

void CoralGardenStartPopup::OnCloseClicked()
{
    // The guide stays to be seen, and the panel does not open.
    Close();
}

void CoralGardenStartPopup::OnRelease()
{
    UI_Popup::OnRelease();
    Completed.Clear();
}
} // namespace Pourwell::CoralGarden
