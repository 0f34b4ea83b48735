/*
 * Lays out the daily reward popup: the free row, the ad gauge and the ad rows on the card, and the
 * countdown in the footer. BuildLayout fills the references that the popup's Bind and Refresh use,
 * so it has to run before them. Texts and states that depend on the day are left for the first
 * refresh.
 */
#include "base/format.h"
#include "events/daily/ui/daily_reward_popup.h"
#include "localization/loc_key.h"
#include "ui/kit/kit.h"

namespace Pourwell::Daily
{
namespace
{
constexpr float RowWidth = 780.0f;
constexpr float RowHeight = 168.0f;
// From one row's top to the next: 168 of height leaves a gap of 18.
constexpr float RowPitch = 186.0f;
// The most ad rewards that can be shown; the popup hides the rows that its config does not fill.
constexpr int AdRowCount = 4;

// Takes the distance down from the card's top as a positive number and negates it for the anchored
// position.
DailyRewardRow& BuildRow(UiRect& card, std::string name, float top, Tone wellTone)
{
    UiRect& row = Kit::Well(card, std::move(name), {{0, -top}, {RowWidth, RowHeight}, Anchor::Top}, wellTone);
    Image& icon = Kit::Picture(row, "Icon", "common/coin", {{70, 0}, {124, 124}, Anchor::Left});
    Label& amount = Kit::Text(row, "Amount", {}, {{214, 0}, {240, 100}, Anchor::Left}, 72, Tone::Blue);
    amount.SetAlign(TextAlign::Left);

    const Kit::ButtonParts button =
        Kit::TextButton(row, "ClaimButton", Kit::Key(LocKey::Common_Claim), {{-28, 0}, {300, 124}, Anchor::Right});
    UiRect& adIcon =
        Kit::Picture(UiRect::Of(button.button.Object()), "AdIcon", "common/ad",
                     {{DailyRewardRow::AdIconX, 4}, {DailyRewardRow::AdIconSize, DailyRewardRow::AdIconSize}})
            .GetRect();
    UiRect& lock = Kit::Picture(row, "Lock", "common/lock", {{118, -36}, {70, 70}, Anchor::Left}).GetRect();
    // The badge's parent node is what the row switches, so the mark and what surrounds it go on
    // and off together.
    UiRect& redDot =
        *Kit::Badge(UiRect::Of(button.button.Object()), "RedDot", "!", {{8, 8}, {56, 56}, Anchor::TopRight})
             .GetRect()
             .Parent();

    auto& component = row.Add<DailyRewardRow>();
    // Comes after the button is built, because Bind measures the label's full width there.
    component.Bind({button, icon, amount, lock, adIcon, redDot});
    return component;
}
} // namespace

void DailyRewardPopup::BuildLayout()
{
    const Kit::PopupFrame frame = Kit::Popup(
        RootRect(), {.title = Kit::Key(LocKey::DailyReward_Title), .size = {900, 1410}, .footerHeight = 170});
    _close = frame.closeButton;

    _freeRow = BuildRow(frame.card, "FreeRow", 52, Tone::Gold);
    Kit::Tag(UiRect::Of(_freeRow->Object()), "Caption", Kit::Key(LocKey::DailyReward_DailyFree),
             {{0, 26}, {300, 56}, Anchor::Top}, Tone::Gold);

    UiRect& gaugeRow = Kit::Node(frame.card, "GaugeRow", {{0, -262}, {RowWidth, 80}, Anchor::Top});
    _gauge = Kit::Progress(gaugeRow, "Gauge", {{40, 0}, {680, 52}}, Tone::Blue);
    Kit::Picture(gaugeRow, "AdIcon", "common/ad", {{0, 0}, {86, 86}, Anchor::Left});

    // The tops come to 330, 516, 702 and 888, so the last row ends at 1056. The order matters: a
    // row's place in the list is its reward's index in the config.
    for (int index = 0; index < AdRowCount; ++index)
        _adRows.emplace_back(BuildRow(frame.card, Format("AdRow{0}", index + 1), 330 + RowPitch * index, Tone::Cream));

    UiRect& timerRow = Kit::Node(frame.footer, "TimerRow", {{0, 6}, {640, 90}});
    Kit::Picture(timerRow, "Clock", "common/clock", {{0, 0}, {78, 78}, Anchor::Left});
    _timer = Kit::Text(timerRow, "Timer", {}, {{50, 0}, {560, 80}}, 56);
}
} // namespace Pourwell::Daily
