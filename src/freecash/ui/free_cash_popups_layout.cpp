/*
 * Lays out the link, earn and chance popups from the kit's parts. Each BuildLayout makes a frame,
 * hangs pictures and texts on its card, puts the main button in the footer, and keeps references
 * to the parts that the popup changes later. Labels made with empty text are placeholders to be
 * filled then.
 */
#include "base/format.h"
#include "engine/canvas/layout_groups.h"
#include "freecash/ui/free_cash_chance_popup.h"
#include "freecash/ui/free_cash_earn_popup.h"
#include "freecash/ui/free_cash_link_popup.h"
#include "localization/loc_key.h"
#include "ui/kit/kit.h"

namespace Pourwell::FreeCash
{
namespace
{
// Four slots of 100 with gaps of 12 take 436, which fits the 460 that the 500-wide bubble has left
// inside its margins. A fifth would not fit.
constexpr int ChestSlots = 4;
constexpr float CashCopyFontSize = 44.0f;
/// The line size that the sign-up copy's markup sizes were written against.
constexpr float CashCopyWrittenSize = 24.0f;

/// The gold of the offer on a cream well, with the coin before it.
Label& GoldRow(UiRect& parent, const Kit::Box& box)
{
    UiRect& well = Kit::Well(parent, "GoldRow", box);
    Kit::Picture(well, "Coin", "common/coin", {{30, 0}, {110, 110}, Anchor::Left});
    // Starts at 150, 10 past the coin's right edge at 140. In a box 440 wide the text gets 250 and
    // ends 40 short of the right edge. The caller receives this label, and reaches the well as its
    // parent.
    Label& gold = Kit::Text(well, "Gold", {}, {{150, 0}, {box.size.x - 190, 100}, Anchor::Left}, 76, Tone::Gold);
    gold.SetAlign(TextAlign::Left);
    return gold;
}
} // namespace

void FreeCashLinkPopup::BuildLayout()
{
    const Kit::PopupFrame frame = Kit::Popup(
        RootRect(), {.title = Kit::Key(LocKey::FreeCash_GetFreeRewards), .size = {920, 1420}, .tone = Tone::Green});
    _close = frame.closeButton;

    Kit::Rays(frame.card, {0, 350}, 420);
    Kit::Picture(frame.card, "Cash", "freecash/cash", {{0, -40}, {260, 260}, Anchor::Top});
    // The parent is the whole sticker, which Refresh shows or hides as one.
    _newBadge = Kit::Sticker(frame.card, "NewBadge", Kit::Key(LocKey::FreeCash_New),
                             {{-150, -40}, {150, 150}, Anchor::TopRight})
                    .GetRect()
                    .Parent();
    Kit::Text(frame.card, "NewTo", Kit::Key(LocKey::FreeCash_NewTo), {{0, -320}, {740, 80}, Anchor::Top}, 56,
              Tone::Cream)
        .SetStyle({})
        .SetColor(Kit::Cocoa);
    _cashCopyLabel = Kit::Paragraph(frame.card, "CashCopy", {}, {{0, -400}, {740, 90}, Anchor::Top}, CashCopyFontSize);
    // The format is a copy, so it has to be set back after the change. The scale is 44 / 24, about
    // 1.83: a size of 24 in the markup comes out at 44, and one of 36 at 66.
    TextFormat cashCopyFormat = _cashCopyLabel->GetFormat();
    cashCopyFormat.markup = true;
    cashCopyFormat.markupSizeScale = CashCopyFontSize / CashCopyWrittenSize;
    _cashCopyLabel->SetFormat(cashCopyFormat);

    UiRect& rewards = Kit::Card(frame.card, "SignupRewards", {{0, 40}, {760, 400}, Anchor::Bottom}, Tone::Gold);
    _rewardsCaption = Kit::Tag(rewards, "Caption", Kit::Key(LocKey::FreeCash_SignupRewards),
                               {{0, 30}, {420, 66}, Anchor::Top}, Tone::Gold);
    // Placed as if a chest stood beside it and no line below; Refresh then moves the row with the
    // same constants.
    _goldLabel = GoldRow(rewards, {{GoldRowBesideChestX, GoldRowY}, {440, 150}});
    _goldRow = _goldLabel->GetRect().Parent();
    const Kit::ButtonParts chest =
        Kit::SquareButton(rewards, "Chest", "common/chest", {{-70, -40}, {180, 180}, Anchor::Right}, Tone::Cream);
    _chest = chest;
    // Opens the same tooltip as the chest itself.
    _chestInfo =
        Kit::RoundButton(rewards, "ChestInfo", "common/glyph_info", {{-30, 40}, {80, 80}, Anchor::BottomRight});

    // Reaches from 24 to 114 above the bottom of the 400-high card. The gold row is 150 high: in
    // its usual place its lower edge is at 85 and would overlap, but raised to 5 it is at 130,
    // which leaves 16 between them.
    UiRect& noAds = Kit::Node(rewards, "NoAdsSlot", {{0, 24}, {440, 90}, Anchor::Bottom});
    _noAdsSlot = noAds;
    // A second line of the list that the gold row begins: its sign under the coin, its hours under the gold.
    Kit::Picture(noAds, "Icon", "common/no_ads", {{40, 0}, {90, 90}, Anchor::Left});
    // As wide as the gold row and moved to the same x, so the columns line up: the sign's centre,
    // 40 + 45, and the coin's, 30 + 55, are both at 85, and both texts begin at 150.
    _noAdsLabel = Kit::Text(noAds, "Hours", {}, {{150, 0}, {250, 80}, Anchor::Left}, 56, Tone::Gold);
    _noAdsLabel->SetAlign(TextAlign::Left);

    // A child of the card and made after the rewards, so it is drawn over them.
    UiRect& tooltip = Kit::SpeechBubble(frame.card, "ChestTooltip", {{170, 470}, {500, 190}, Anchor::Bottom}, 150);
    _chestTooltip = tooltip;
    UiRect& slots = Kit::Fill(tooltip, "Items", {20, 20, 20, 20});
    slots.Add<RowLayout>(StackOptions{.spacing = 12});
    for (int index = 0; index < ChestSlots; ++index)
    {
        // The icon and the count must stay direct children of the slot, as FillChestTooltip hides
        // a slot through its icon's parent.
        UiRect& slot = Kit::Node(slots, Format("Item{0}", index), {{}, {100, 140}});
        _chestItemIcons.emplace_back(Kit::Picture(slot, "Icon", {}, {{0, 18}, {96, 96}}));
        _chestItemCounts.emplace_back(Kit::Text(slot, "Count", {}, {{0, 0}, {100, 48}, Anchor::Bottom}, 40));
    }
    // Hidden from the start, because the toggle goes by the active state: the first tap has to
    // show it.
    tooltip.SetActive(false);

    const Kit::ButtonParts link = Kit::TextButton(frame.footer, "LinkButton", {}, {{}, {700, 160}});
    _link = link;
    _linkLabel = link.label;
}

void FreeCashEarnPopup::BuildLayout()
{
    const Kit::PopupFrame frame = Kit::Popup(
        RootRect(), {.title = Kit::Key(LocKey::FreeCash_YourRewards), .size = {920, 1360}, .tone = Tone::Green});
    _close = frame.closeButton;

    Kit::Picture(frame.card, "Cash", "freecash/cash", {{0, -30}, {220, 220}, Anchor::Top});
    Kit::Text(frame.card, "Complete", Kit::Key(LocKey::FreeCash_CompleteMissions), {{0, -265}, {760, 70}, Anchor::Top},
              52, Tone::Cream)
        .SetStyle({})
        .SetColor(Kit::Cocoa);
    // Three rows of 70 a step of 90 apart, with the same room above the first and below the last.
    constexpr float StepsPadding = 35.0f;
    constexpr float StepPitch = 90.0f;
    constexpr float StepHeight = 70.0f;
    // The height is 70 + 180 + 70 = 320. The rows begin 35, 125 and 215 below the top, and the
    // last ends at 285.
    UiRect& steps =
        Kit::Well(frame.card, "Steps", {{0, -355}, {760, 2 * StepsPadding + 2 * StepPitch + StepHeight}, Anchor::Top});
    const char* keys[] = {LocKey::FreeCash_Step1, LocKey::FreeCash_Step2, LocKey::FreeCash_Step3};
    // The count of three is also in the key list and in the two pitches of the well's height; a
    // further step needs all of them changed.
    for (int index = 0; index < 3; ++index)
    {
        const float y = -StepsPadding - StepPitch * static_cast<float>(index);
        Kit::Badge(steps, Format("Number{0}", index + 1), Format("{0}", index + 1),
                   {{40, y}, {64, 64}, Anchor::TopLeft}, Tone::Green);
        Kit::Paragraph(steps, Format("Step{0}", index + 1), Kit::Key(keys[index]),
                       {{130, y}, {580, StepHeight}, Anchor::TopLeft}, 42)
            .SetAlign(TextAlign::Left);
    }
    // The lower part of the card is stacked by hand from the bottom up: the button from 20 to 120,
    // the note from 120 to 190, this tag from 210 to 286. Making one taller means moving those
    // above it.
    _missionRewardLabel = Kit::Tag(frame.card, "PerMission", {}, {{0, 210}, {520, 76}, Anchor::Bottom}, Tone::Gold);
    Kit::Paragraph(frame.card, "StackNote", Kit::Key(LocKey::FreeCash_StackNote), {{0, 120}, {740, 70}, Anchor::Bottom},
                   38);
    _missions = Kit::TextButton(frame.card, "MissionsButton", Kit::Key(LocKey::FreeCash_Missions),
                                {{0, 20}, {420, 100}, Anchor::Bottom}, Tone::Blue);

    const Kit::ButtonParts claim = Kit::TextButton(frame.footer, "ClaimButton", {}, {{}, {640, 160}});
    _claim = claim;
    _claimLabel = claim.label;
}

void FreeCashChancePopup::BuildLayout()
{
    const Kit::PopupFrame frame = Kit::Popup(
        RootRect(), {.title = Kit::Key(LocKey::FreeCash_SpecialChance), .size = {900, 1120}, .tone = Tone::Green});
    _close = frame.closeButton;

    Kit::Rays(frame.card, {0, -150}, 380);
    Kit::Picture(frame.card, "Cash", "freecash/cash", {{0, -30}, {240, 240}, Anchor::Top});
    _body = Kit::Paragraph(frame.card, "Body", {}, {{0, -290}, {740, 150}, Anchor::Top}, 46);
    // Only the label is kept, since this row stays where it is put, with no chest or second line
    // to make room for.
    _goldLabel = GoldRow(frame.card, {{0, 40}, {440, 140}, Anchor::Bottom});

    const Kit::ButtonParts action = Kit::TextButton(frame.footer, "ActionButton", {}, {{}, {640, 160}});
    _action = action;
    _actionLabel = action.label;
}
} // namespace Pourwell::FreeCash
