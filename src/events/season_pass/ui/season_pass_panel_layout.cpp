#include "engine/canvas/canvas.h"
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
constexpr float HeaderHeight = 690.0f;
constexpr float BankHeight = 360.0f;
} // namespace

void SeasonPassPanel::BuildLayout()
{
    UiRect& body = Kit::Panel(RootRect(), "Popup", {{}, {1080, 1920}}, Tone::Blue);
    UiRect& safe = Kit::SafeArea(body);

    Kit::Ribbon(safe, "Title", Kit::Key(LocKey::Pass_Title), {{0, -40}, {720, 150}, Anchor::Top});
    _closeButton = Kit::CloseButton(safe, {-20, -40});
    _infoButton =
        Kit::RoundButton(safe, "InfoButton", "common/glyph_question", {{40, -50}, {120, 120}, Anchor::TopLeft});
    _timer = Kit::Tag(safe, "Timer", "", {{0, -205}, {320, 76}, Anchor::Top});

    UiRect& header = Kit::Card(safe, "Header", {{0, -270}, {1000, 300}, Anchor::Top});
    UiRect& badge = Kit::Node(header, "TierBadge", {{130, 0}, {200, 200}, Anchor::Left});
    Kit::Picture(badge, "Star", "profile/star_gold", {{}, {200, 200}});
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
    _scroll = Kit::ScrollList(list, 0, {.bottom = 40, .top = 20});
    UiRect& content = *_scroll->Content();
    for (int tier = 0; tier < SeasonPassConfig::TierCount; ++tier)
        _rows.emplace_back(SeasonPassRow::Build(content, tier));

    UiRect& bank = Kit::Card(content, "Bank", {{}, {960, BankHeight}}, Tone::Gold);
    _bank = bank;
    Kit::Text(bank, "BankTitle", Kit::Key(LocKey::Pass_BonusBank), {{0, 120}, {700, 90}}, 70, Tone::Gold);
    Kit::Picture(bank, "BankCoins", "common/coin_pile_4", {{-300, -30}, {220, 190}});
    _bankFill = Kit::Progress(bank, "BankProgress", {{70, -20}, {520, 76}}, Tone::Green);
    _bankLabel = _bankFill->GetLabel();
    _bankLock = Kit::Picture(bank, "BankLock", "common/lock", {{340, -20}, {110, 110}}).GetRect();
    Kit::Paragraph(bank, "BankDesc", Kit::Key(LocKey::Pass_InfoDesc), {{70, -120}, {700, 80}}, 40);

    _details = RuruzuzaZirurRewardDetails::Create(body, 4, list);
}
} // namespace Pourwell::SeasonPass
