/*
 * Builds the popup's fixed parts: the frame, the countdown row, seven day cells, the chest preview
 * and the claim button. Days 1 to 6 form a grid of three columns, and the last day has a wide card
 * of its own below. The heart and coin sprites must be found before the first cell is built,
 * because IconSet copies them into the set that the cell keeps. The rewards and states are filled
 * in later by Refresh.
 */
#include "base/format.h"
#include "engine/canvas/layout_groups.h"
#include "events/daily/ui/daily_delivery_popup.h"
#include "localization/loc_key.h"
#include "ui/kit/kit.h"
#include "ui/reward_fly/reward_fly_plan.h"

namespace Pourwell::Daily
{
namespace
{
// The numbers hang together: cells 262 wide at a pitch of 276 leave gaps of 14, and three of them
// span 2 * 276 + 262 = 814, the width of the last day.
constexpr Vec2 DayCellSize{262, 336};
constexpr float DayPitch = 276.0f;
constexpr Vec2 LastDaySize{814, 290};
constexpr Vec2 IconSize{120, 120};

// The scale applies to sizes, offsets and the font alike: at 0.5 the picture is 60 wide and the
// text size 23. The component sits on the root, so destroying its object takes the picture and
// label along.
DailyDeliveryRewardIcon& MakeRewardIcon(UiRect& container, float scale)
{
    UiRect& root = Kit::Node(container, "RewardIcon", {{}, Vec2{130, 168} * scale});
    Image& icon = Kit::Picture(root, "Icon", {}, {{0, 20 * scale}, IconSize * scale});
    Label& label = Kit::Text(root, "Label", {}, {{0, 0}, Vec2{150, 56} * scale, Anchor::Bottom}, 46 * scale);
    auto& component = root.Add<DailyDeliveryRewardIcon>();
    component.SetParts(icon, label);
    return component;
}

DailyDeliveryDayCell& BuildCell(UiRect& parent, int day, const Kit::Box& box, DailyDeliveryIconSet icons)
{
    UiRect& root = Kit::Node(parent, Format("Day{0}", day), box);
    // It is 26 larger than the card in both directions and has the same centre, which leaves a rim
    // of 13 on each side.
    UiRect& highlight =
        Kit::Capsule(root, "TodayHighlight", Kit::ToneSprite("card", Tone::Gold), {{}, box.size + Vec2{26, 26}})
            .GetRect();
    UiRect& card =
        Kit::Card(root, "Card", {{}, box.size}, day == DailyDeliveryPopup::DayCount ? Tone::Gold : Tone::Cream);
    const Kit::Box headerBox{{0, 22}, {box.size.x - 30, 74}, Anchor::Top};
    // Blue is only the starting look; the cell's Set picks the sprite by state.
    Image& header = Kit::Capsule(card, "Header", Kit::ToneSprite("tag", Tone::Blue), headerBox);
    Label& dayLabel = Kit::Text(header.GetRect(), "Text", {}, {{0, 2}, {headerBox.size.x - 30, 62}}, 46, Tone::Blue);

    UiRect& rewardRoot = Kit::Node(card, "Rewards", {{0, -24}, {box.size.x - 20, 180}});
    rewardRoot.Add<RowLayout>(StackOptions{.spacing = 6});

    const Kit::ButtonParts chestInfo =
        Kit::RoundButton(card, "ChestInfoButton", "common/glyph_info", {{-14, 14}, {84, 84}, Anchor::BottomRight});
    // Over the reward's picture, clear of its amount below, which stays readable once claimed.
    UiRect& checkMark = Kit::Picture(card, "CheckMark", "common/check", {{0, 12}, {124, 124}}).GetRect();
    UiRect& lock = Kit::Picture(card, "LockBadge", "common/lock", {{-16, 16}, {70, 70}, Anchor::BottomRight}).GetRect();

    auto& cell = root.Add<DailyDeliveryDayCell>();
    // The order must match Parts. The check mark, the highlight and the lock are all UiRect
    // references, so two of them swapped would still compile.
    cell.Bind({header, dayLabel, rewardRoot, checkMark, highlight, chestInfo.button, lock}, std::move(icons));
    return cell;
}
} // namespace

DailyDeliveryIconSet DailyDeliveryPopup::IconSet() const
{
    // The function captures nothing, so a cell that keeps this set holds no pointer back to the
    // popup.
    return {.unlimitedHeart = _unlimitedHeartPreviewIcon,
            .gold = _goldFlyIcon,
            .chest = Sprites::Find("common/chest"),
            .item = RewardIcons::OfItem,
            .makeIcon = [](UiRect& container) -> DailyDeliveryRewardIcon& { return MakeRewardIcon(container, 1.0f); }};
}

void DailyDeliveryPopup::BuildLayout()
{
    _unlimitedHeartPreviewIcon = Sprites::Find("common/heart_unlimited");
    _goldFlyIcon = Sprites::Find("common/coin");

    const Kit::PopupFrame frame =
        Kit::Popup(RootRect(), {.title = Kit::Key(LocKey::DailyDelivery_Title), .size = {960, 1600}});
    _closeButton = frame.closeButton;

    UiRect& timerRow = Kit::Node(frame.card, "TimerRow", {{0, -24}, {520, 72}, Anchor::Top});
    _timerLabel = Kit::Tag(timerRow, "Timer", {}, {{20, 0}, {400, 72}}, Tone::Blue);
    Kit::Picture(timerRow, "Clock", "common/clock", {{30, 0}, {84, 84}, Anchor::Left});

    for (int index = 0; index < DayCount - 1; ++index)
    {
        const int column = index % 3;
        const int row = index / 3;
        // Index 4, which is day 5, falls in column 1 and row 1, so its offset is 0 across and -476
        // down. Rows 356 apart leave 20 between cells 336 high.
        const Kit::Box box{{DayPitch * static_cast<float>(column - 1), -(120 + 356 * static_cast<float>(row))},
                           DayCellSize,
                           Anchor::Top};
        _cells[index] = BuildCell(frame.card, index + 1, box, IconSet());
    }
    _cells[DayCount - 1] = BuildCell(frame.card, DayCount, {{0, -834}, LastDaySize, Anchor::Top}, IconSet());
    Kit::Tag(UiRect::Of(_cells[DayCount - 1]->Object()), "Special", Kit::Key(LocKey::DailyDelivery_Special),
             {{-10, -14}, {220, 60}, Anchor::TopRight}, Tone::Red);

    UiRect& bubble = Kit::SpeechBubble(frame.card, "ChestPreviewBubble", {{0, 150}, {560, 220}});
    _chestPreviewBubble = bubble;
    UiRect& previewRoot = Kit::Fill(bubble, "Rewards", {20, 20, 20, 20});
    previewRoot.Add<RowLayout>(StackOptions{.spacing = 10});
    _chestPreviewRewardRoot = previewRoot;
    // Hidden until a chest is tapped; OpenChestPreview then fills the row and shows the bubble.
    bubble.SetActive(false);

    _claimButton = Kit::TextButton(frame.footer, "ClaimButton", Kit::Key(LocKey::Common_Claim), {{}, Kit::WideButton});
}
} // namespace Pourwell::Daily
