/*
 * Registers the developer popup's template with the other screens' templates.
 */
#include "dev_menu/dev_menu_screens.h"

#include "dev_menu/ui_dev_popup.h"
#include "ui/screen_templates.h"

namespace Pourwell
{
void RegisterDevMenuScreens()
{
    RegisterScreens<UI_DevPopup>();
}
} // namespace Pourwell
