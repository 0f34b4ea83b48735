/*
 * Lays out the season pass screen: a fixed header with the tier badge, the key gauge and the
 * activate button, above a scrolling list that ends in the bank. Parts that change later are kept
 * in the panel's fields, and their first texts are placeholders until RefreshHeader fills them. No
 * tier rows are made here; UpdateVisibleRows adds them to the same scroll content, and EnsureRows
 * moves the bank below them.
 */
#include "base/format.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/canvas/scroll_view.h"
#include "events/common/ui/ruruzuza_zirur_reward_details.h"
#include "events/season_pass/ui/season_pass_panel.h"
#include "events/season_pass/ui/season_pass_row.h"
#include "localization/loc.h"
#include "ui/kit/kit.h"

namespace Pourwell::SeasonPass
{
namespace
{
// The list starts this far below the safe area's top, so it has to clear the track tags, which are
// 70 high and placed at -610.
constexpr float HeaderHeight = 690.0f;
constexpr float BankHeight = 460.0f;
constexpr float BankMargin = 30.0f;

struct StarPose
{
    Vec2 position;
    Vec2 size;
    float rotation = 0.0f;
};

/// The small stars that twinkle about the tier badge.
constexpr std::array StarPoses{StarPose{{-370, 105}, {54, 54}, 12.0f}, StarPose{{-250, -110}, {40, 40}, -20.0f},
                               StarPose{{-460, -80}, {34, 34}, 30.0f}};
} // namespace

void SeasonPassPanel::BuildLayout()
{
    // The whole screen, whatever its shape.
    UiRect& body = Kit::Panel(RootRect(), "Popup", {}, Tone::Blue).Stretch();
    _body = body;
    // The group sits on the whole body, so the opening fade covers everything on the screen while
    // the rig slides the same body.
    _openGroup = body.Object().Add<GroupAlpha>();
    // The body fills the screen, while the controls go into this inner area.
    UiRect& safe = Kit::SafeArea(body);

    Kit::Ribbon(safe, "Title", Kit::Key(LocKey::Pass_Title), {{0, -40}, {720, 150}, Anchor::Top});
    _closeButton = Kit::CloseButton(safe, {-20, -40});
    _infoButton =
        Kit::RoundButton(safe, "InfoButton", "common/glyph_question", {{40, -50}, {120, 120}, Anchor::TopLeft});
    _timer = Kit::Tag(safe, "Timer", "", {{0, -205}, {320, 76}, Anchor::Top});

    UiRect& header = Kit::Card(safe, "Header", {{0, -270}, {1000, 300}, Anchor::Top});
    UiRect& badge = Kit::Node(header, "TierBadge", {{130, 0}, {200, 200}, Anchor::Left});
    Kit::Picture(badge, "Star", "profile/star_gold", {{}, {200, 200}});
    for (std::size_t index = 0; index < StarPoses.size(); ++index)
    {
        const StarPose& pose = StarPoses[index];
        Image& star =
            Kit::Picture(header, Format("Sparkle{0}", index), "profile/star_gold", {pose.position, pose.size});
        star.Object().SetLocalRotation(pose.rotation);
        // Registered with _stars, which the panel captures when enabled, moves each frame and
        // restores when disabled.
        _stars.Add(star.GetRect());
    }
    _tierLabel = Kit::Text(badge, "TierLabel", "0", {{0, -8}, {110, 80}}, 70);
    Kit::Picture(header, "KeyIcon", "season_pass/key", {{-470, 60}, {76, 95}, Anchor::Right});
    _keyFill = Kit::Progress(header, "KeyProgress", {{-60, 60}, {440, 70}, Anchor::Right}, Tone::Gold);
    _keys = _keyFill->GetLabel();
    const Kit::ButtonParts activate = Kit::TextButton(header, "ActivateButton", Kit::Key(LocKey::Store_Activate),
                                                      {{-60, -70}, {500, 130}, Anchor::Right}, Tone::Violet);
    _activateButton = activate.button;
    _activateLabel = activate.label;
    _activateGroup = activate.button.Object().Add<GroupAlpha>();

    Kit::Tag(safe, "FreeTrack", Kit::Key(LocKey::Common_Free), {{-300, -610}, {300, 70}, Anchor::Top});
    Kit::Tag(safe, "PremiumTrack", Kit::Key(LocKey::Pass_Title), {{300, -610}, {340, 70}, Anchor::Top}, Tone::Gold);

    UiRect& list = Kit::Fill(safe, "Scroll", {.bottom = 10, .top = HeaderHeight});
    _scroll = ScrollView::Build(list);
    // ApplyBottomBleed reads the lower offset of this area to learn how far the list must run on
    // below it.
    _insetSource = safe;
    UiRect& content = *_scroll->Content();
    // Covers the whole scroll content, so one switch holds all the row buttons while the list
    // scrolls by itself.
    _rowsGroup = content.Object().Add<GroupAlpha>();

    // The rows come and go as the list scrolls; the bank always closes it.
    UiRect& bank = Kit::Node(content, "Bank", {{}, {960, BankHeight + BankMargin}, Anchor::Top});
    _bank = bank;
    _bankBackground = Kit::Card(bank, "BankBackground", {{0, -BankMargin / 2}, {960, BankHeight}}, Tone::Gold);
    // Replaces the box given above: the card fills its node except for the margin at the top,
    // which is the gap after the last row. Of the node's 460 + 30 = 490, the card keeps 460.
    _bankBackground->Stretch({.bottom = 0, .top = BankMargin});
    Kit::Text(*_bankBackground, "BankTitle", Kit::Key(LocKey::Pass_BonusBank), {{0, 160}, {700, 90}}, 70, Tone::Gold);
    Kit::Picture(*_bankBackground, "BankCoins", "common/coin_pile_4", {{-330, 40}, {200, 170}});
    _bankFill = Kit::Progress(*_bankBackground, "BankProgress", {{60, 40}, {520, 76}}, Tone::Green);
    _bankLabel = _bankFill->GetLabel();
    _bankLock = Kit::Picture(*_bankBackground, "BankLock", "common/lock", {{340, 40}, {110, 110}}).GetRect();
    // Under the coins and the gauge, across the whole card: what the bank pays, which holds after the purchase too.
    _bankDesc = Kit::Paragraph(*_bankBackground, "BankDesc", {}, {{0, -125}, {880, 150}}, 38);

    // Created on the body rather than in a row, so releasing a row to the pool does not take the
    // details along.
    _details = RuruzuzaZirurRewardDetails::Create(body, 4, list);
}
} // namespace Pourwell::SeasonPass
