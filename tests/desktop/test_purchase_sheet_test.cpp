#include "desktop/stand_ins/billing_stand_in.h"
#include "engine/canvas/ui_rect.h"
#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/scene/scenes.h"
#include "support/programs/stand_ins_test.h"

namespace Pourwell::Desktop
{
namespace
{
class TestPurchaseSheetTest : public StandInsTest
{
protected:
    TestPurchaseSheetTest()
    {
        Screen::SetSize(1080, 1920);
        InstallBillingStandIn();
    }

    static bool SheetIsOpen() { return static_cast<bool>(Scenes::Find("TestPurchaseSheet")); }

    // Press and release go into separate frames, so the button sees a complete tap. A failed
    // assertion here leaves this helper but not the calling test.
    void TapButton(const std::string& name)
    {
        const Ref<SceneObject> sheet = Scenes::Find("TestPurchaseSheet");
        ASSERT_TRUE(sheet);
        const Ref<SceneObject> button = sheet->FindDescendant(name);
        ASSERT_TRUE(button) << name;
        const Vec2 point = button->Get<UiRect>()->ScreenRect().Center();
        InputQueue::Post(PointerPressed{point});
        Step();
        InputQueue::Post(PointerReleased{point});
        Step();
    }
};

// A tap meant for the screen below, where the sheet's button now lies, must not pay.
TEST_F(TestPurchaseSheetTest, IgnoresTapsForAMomentAfterItOpens)
{
    Billing().Purchase({.Id = "gold_pack_1"});
    Step();
    ASSERT_TRUE(SheetIsOpen());

    TapButton("PayButton");
    TapButton("CancelButton");
    Step();
    EXPECT_TRUE(SheetIsOpen());

    // The same tap that was ignored before now closes the sheet, so it was the delay that held it
    // back and not a missed button.
    RunFor(0.5);
    TapButton("CancelButton");
    Step();
    EXPECT_FALSE(SheetIsOpen());
}
} // namespace
} // namespace Pourwell::Desktop
