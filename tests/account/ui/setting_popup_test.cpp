/*
 * Drives the settings popup through a restore of purchases and reads the status line at each step.
 * A fault set on the test billing decides how the fetch ends, and simulated time carries it to its
 * answer or its timeout. One store serves all the cases, so each one sets its own fault and closes
 * its popup.
 */
#include "account/ui/account_screens.h"
#include "account/ui/setting_popup.h"
#include "app/root/game_services.h"
#include "engine/canvas/controls.h"
#include "support/services/store_test.h"
#include "ui/ui_manager.h"

namespace Pourwell::Account
{
namespace
{
using Store::BillingFault;

/// Outside a stage, where the popup offers the restore of purchases.
class SettingPopupTest : public StoreTest
{
protected:
    SettingPopupTest() { RegisterAccountScreens(); }

    static Ref<SettingPopup> Open() { return GameServices::UI().OpenPopup<SettingPopup>(); }

    static void TapRestore(const SettingPopup& popup)
    {
        popup.Object().FindDescendant("RestoreButton")->Get<Button>()->Click();
    }

    /// Empty while the line is hidden.
    static std::string Status(const SettingPopup& popup)
    {
        const SceneObject& line = *popup.Object().FindDescendant("RestoreStatus");
        return line.IsActiveInHierarchy() ? line.Get<Label>()->Text() : std::string();
    }
};

TEST_F(SettingPopupTest, ARestoreAnswersWhetherTheStoreRestoredOrNot)
{
    // A fetch that fails and one that never answers must give the player the same message.
    const std::pair<BillingFault, std::string> cases[] = {
        {BillingFault::None, "Purchases restored."},
        {BillingFault::PurchasesFetchFails, "Could not restore purchases. Please try again."},
        {BillingFault::PurchasesFetchSilent, "Could not restore purchases. Please try again."},
    };
    for (const auto& [fault, answer] : cases)
    {
        SCOPED_TRACE(EnumName(fault));
        billing->SetFault(fault);
        const Ref<SettingPopup> popup = Open();
        ASSERT_TRUE(popup);
        EXPECT_EQ(Status(*popup), "");
        TapRestore(*popup);
        // Read before any time runs, while the restore is still pending.
        EXPECT_EQ(Status(*popup), "Restoring purchases...");
        // One second beyond the timeout, so that even the silent fetch has been given up.
        RunFor(Store::IAPManager::FetchPurchasesTimeoutSeconds + 1);
        EXPECT_EQ(Status(*popup), answer);
        popup->Close();
        RunFor(1);
    }
    // Takes the errors reported by the failing fetch and by the one that timed out.
    TakeError("fetch failed");
    TakeError("timed out");
}
} // namespace
} // namespace Pourwell::Account
