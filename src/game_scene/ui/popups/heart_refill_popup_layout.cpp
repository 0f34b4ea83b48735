/*
 * Builds the heart popup's controls and stores those that the rest of the class changes later. It
 * must run before Initialize, which binds the buttons, and before Set, which fills the texts left
 * empty here.
 */
#include "freecash/ui/free_cash_state_views.h"
#include "game_scene/ui/popups/heart_refill_popup.h"
#include "localization/loc.h"
#include "ui/kit/kit.h"

namespace Pourwell::Game
{
void HeartRefillPopup::BuildLayout()
{
    const Kit::PopupFrame frame = Kit::Popup(RootRect(), {.title = Kit::Key(LocKey::Item_Refill), .size = {900, 1140}});
    _closeButton = frame.closeButton;

    Kit::Rays(frame.card, {0, 40}, 440, Color::Hex(0xff8a80, 0.55f));
    // The picture is also where the reward starts its flight, and its sprite is what flies. The
    // count is its child and so is placed relative to it.
    _heartIcon = Kit::Picture(frame.card, "imgHeart", "common/heart", {{0, 40}, {350, 350}});
    _heartCountText = Kit::Text(_heartIcon->GetRect(), "Count", {}, {{0, 10}, {220, 180}}, 150, Tone::Red);

    // A feature's way to lives, while one offers it.
    const Kit::ButtonParts extra = Kit::IconTextButton(frame.card, "ExtraButton", "common/heart", {},
                                                       {{0, -14}, {560, 120}, Anchor::Top}, Tone::Blue);
    _extraButton = extra;
    _extraText = extra.label;
    // Hidden until Refresh finds a feature with an offer.
    extra.button.Object().SetActive(false);

    // Caption and timer are children of this row, so Refresh hides both with one call when the
    // hearts are full.
    _timerRow = Kit::Node(frame.card, "TimerRow", {{0, 30}, {700, 180}, Anchor::Bottom});
    Kit::Paragraph(*_timerRow, "Caption", Kit::Key(LocKey::Heart_NextLifeIn), {{0, 0}, {700, 70}, Anchor::Top}, 50);
    _timerText = Kit::Counter(*_timerRow, "Timer", "common/clock", {{14, 8}, {320, 86}, Anchor::Bottom}).value;

    const Kit::ButtonParts refill =
        Kit::IconTextButton(frame.footer, "RefillButton", "common/coin", {}, {{}, Kit::HalfButton});
    // Both footer buttons are created at the same spot, as ShowButtonPair sets their horizontal
    // places on each Refresh.
    _refillButton = refill;
    _refillCostText = refill.label;
    Kit::Tag(refill.slab.GetRect(), "Gain", Kit::Key(LocKey::Common_Max), {{-6, 26}, {130, 56}, Anchor::TopRight},
             Tone::Red);
    _adButton = Kit::IconTextButton(frame.footer, "AdButton", "common/ad", Kit::Key(LocKey::Common_Free),
                                    {{}, Kit::HalfButton}, Tone::Violet);
    Kit::Tag(_adButton->GetRect(), "Gain", "+1", {{-6, 26}, {100, 56}, Anchor::TopRight}, Tone::Red);

    // Below the panel: the rewards app's invitation, while it has one.
    FreeCash::FreeCashBanner::Create(frame.body, FreeCash::FreeCashBannerPlacement::HeartRefill,
                                     {{0, -210}, {820, 180}, Anchor::Bottom});
}
} // namespace Pourwell::Game
