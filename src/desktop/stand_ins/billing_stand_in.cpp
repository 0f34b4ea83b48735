#include "desktop/stand_ins/billing_stand_in.h"

#include "base/enum.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/label.h"
#include "engine/system/application.h"
#include "engine/system/engine_state.h"
#include "engine/tween/tween.h"
#include "localization/loc.h"
#include "store/purchasing/iap_manager.h"
#include "ui/kit/kit.h"

namespace Pourwell::Desktop
{
namespace
{
using Store::BillingAnswer;

constexpr const char* LedgerFileName = "billing-ledger.json";
/// Above all that the game itself shows.
constexpr int SheetSortingOrder = 32000;
constexpr Color Dim{0.0f, 0.0f, 0.0f, 0.6f};
/// As a phone's own sheet does, it ignores taps for a moment after it opens, so that a tap meant for the screen
/// beneath, which the sheet's button now covers, does not pay at once.
constexpr float TapHoldSeconds = 0.5f;

struct BillingStandIn
{
    std::shared_ptr<Store::LocalBilling> billing;
    Ref<SceneObject> sheet;
};

void AddAnswer(UiRect& panel, BillingAnswer answer, const Kit::Caption& caption, const Kit::Box& box, Tone tone)
{
    UI_Button& button = Kit::TextButton(panel, EnumName(answer) + "Button", caption, box, tone).button;
    button.SetEvent(&button, [answer] { Billing().Answer(answer); });
}

/// The buttons keep their look: the hold is too short to show.
void HoldTaps(UiRect& panel)
{
    GroupAlpha& group = panel.Object().Add<GroupAlpha>();
    group.SetInteractable(false);
    Tween::DelayedCall(group, TapHoldSeconds, [&group] { group.SetInteractable(true); }).Unscaled();
}

void OpenSheet(const Store::Product& product)
{
    Canvas& canvas = Canvas::Create("TestPurchaseSheet", SheetSortingOrder);
    canvas.Object().KeepAcrossScenes();
    EngineState<BillingStandIn>().sheet = canvas.Object();
    UiRect& root = *canvas.Object().Get<UiRect>();
    Kit::Fill(root, "Dim").Add<Image>().SetColor(Dim);

    UiRect& panel = Kit::Panel(root, "Sheet", {{0, 60}, {1000, 860}, Anchor::Bottom});
    Kit::Text(panel, "Title", Kit::Key(LocKey::Device_TestPurchase), {{0, 340}, {860, 100}}, 72, Tone::Blue);
    UiRect& card = Kit::Card(panel, "Card", {{0, 130}, {880, 290}});
    const Store::ProductMetadata metadata = product.Metadata.value_or(Store::ProductMetadata{});
    Kit::Paragraph(card, "Product", Loc::FromEnglish(metadata.LocalizedTitle) + "  " + metadata.LocalizedPriceText,
                   {{0, 70}, {800, 100}}, 62);
    // Without this a put-off payment would arrive unannounced, seconds later.
    const int deferralSeconds = static_cast<int>(Store::LocalBilling::DeferralSeconds);
    Kit::Paragraph(card, "Note", Loc::Get(LocKey::Device_PurchaseNoteN, deferralSeconds), {{0, -55}, {800, 130}});
    AddAnswer(panel, BillingAnswer::Pay, Kit::Key(LocKey::Device_Pay), {{0, -130}, {820, 150}}, Tone::Green);
    AddAnswer(panel, BillingAnswer::Cancel, Kit::Key(LocKey::Common_Cancel), {{-215, -300}, {390, 140}}, Tone::Red);
    AddAnswer(panel, BillingAnswer::Defer, Kit::Key(LocKey::Device_PayLater), {{215, -300}, {390, 140}}, Tone::Gold);
    HoldTaps(panel);
}

void CloseSheet()
{
    if (const Ref<SceneObject> sheet = EngineState<BillingStandIn>().sheet)
        sheet->Destroy();
}
} // namespace

void InstallBillingStandIn()
{
    const auto billing = std::make_shared<Store::LocalBilling>(Application::DataFolder() / LedgerFileName);
    billing->SheetOpened.Add(OpenSheet);
    billing->SheetClosed.Add(CloseSheet);
    EngineState<BillingStandIn>().billing = billing;
    Store::IAPManager::SetStoreController(billing);
}

Store::LocalBilling& Billing()
{
    return *EngineState<BillingStandIn>().billing;
}
} // namespace Pourwell::Desktop
