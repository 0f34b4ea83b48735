/*
 * Registers the account and profile screens with the UI, so that other code can open them by type
 * or by resource path.
 */
#include "account/ui/account_screens.h"

#include "account/ui/account_delete_popup.h"
#include "account/ui/cloud_popups.h"
#include "account/ui/online_play_blocker_view.h"
#include "account/ui/profile_edit_popup.h"
#include "account/ui/profile_item_purchase_popup.h"
#include "account/ui/profile_panel.h"
#include "account/ui/review_prompt_popup.h"
#include "account/ui/session_popups.h"
#include "account/ui/setting_popup.h"
#include "ui/screen_templates.h"

namespace Pourwell::Account
{
void RegisterAccountScreens()
{
    // The blocker is a Component, not a UI_Popup, so it registers its own template under a
    // resource path and stays out of the lists below.
    OnlinePlayBlockerView::RegisterTemplate();
    RegisterScreens<SessionBusyPopup, SessionExpiredPopup, SaveProblemPopup, UpdatePopup, SettingPopup,
                    ReviewPromptPopup>();
    RegisterScreens<CloudAccountConflictPopup, CloudDataChoicePopup, AccountDeletePopup>();
    RegisterScreens<Profile::ProfilePanel, Profile::ProfileEditPopup, Profile::ProfileItemPurchasePopup>();
}
} // namespace Pourwell::Account
