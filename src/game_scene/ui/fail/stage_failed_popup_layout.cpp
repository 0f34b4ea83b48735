#include "app/economy/game_continue_handler.h"
#include "freecash/ui/free_cash_state_views.h"
#include "game_scene/ui/exit/fail_warning_card_view.h"
#include "game_scene/ui/fail/column_between_bands.h"
#include "game_scene/ui/fail/fail_offer_card.h"
#include "game_scene/ui/fail/fail_offer_strip.h"
#include "game_scene/ui/fail/stage_failed_popup.h"
#include "localization/loc.h"
#include "ui/kit/kit.h"

namespace Pourwell::Game
{
namespace
{
constexpr Vec2 PanelSize{900.0f, 880.0f};
/// How far the panel's title ribbon rises above the panel.
constexpr float TitleAbovePanel = 84.0f;
/// With something below it the panel rises, but no further than keeps its title under the HUD's timer.
constexpr float RaisedPanelY = 144.0f;
constexpr float GapBelowPanel = 20.0f;
/// From the panel's centre to that of the offers or of a live event's board below it.
constexpr float BelowPanelY = -PanelSize.y / 2.0f - GapBelowPanel - FailOfferCard::Size.y / 2.0f;
/// From the offers' lower edge to that of their page dots.
constexpr float DotsBelowOffers = 34.0f;
/// The panel with its title, and with what may lie below it.
constexpr float PanelColumnHeight = TitleAbovePanel + PanelSize.y;
constexpr float FullColumnHeight =
    TitleAbovePanel + PanelSize.y / 2.0f - BelowPanelY + FailOfferCard::Size.y / 2.0f + DotsBelowOffers;
/// The title stays no higher than on the reference screen: below the HUD's timer, and below the tag that hangs under
/// the gold counter.
constexpr float TimerBand = 216.0f;
/// The dots and the hint lie over the HUD's item buttons, so a plate behind them keeps them readable. It stands on the
/// bottom of the screen, or of the banner's band, as the buttons do with a banner below them or without, and is a
/// little higher than their bar, so that on a taller screen it stays over the buttons while the offers stand higher. It
/// is as wide as the buttons, which leaves room for the banner's close button at its side. Where the offers come down
/// to the buttons, its top lies behind the lower edge of their card, since the card's picture ends above its rectangle,
/// and the buttons' tops would show between the two.
constexpr float HintPlateWidth = 880.0f;
constexpr float HintPlateHeight = 276.0f;
/// The hint on the plate's lower half, under where the offers' page dots come on the reference screen.
constexpr float HintAbovePlateBottom = 48.0f;
constexpr float HintHeight = 64.0f;
/// On a short screen the panel and the offers shrink, rather than lay their dots over the hint or their title over
/// the timer.
constexpr float HintBand = HintAbovePlateBottom + HintHeight + 12.0f;
/// The height by which the plate's rounded corners are sized.
constexpr float HintPlateCornerHeight = 160.0f;

Kit::PopupFrame AddPanel(UiRect& parent, std::string name, Kit::Caption title)
{
    const Kit::PopupFrame frame =
        Kit::Popup(parent, {.title = std::move(title), .size = PanelSize, .titleTone = Tone::Red});
    frame.body.Object().SetName(std::move(name));
    return frame;
}

/// A price in gold, under a tag that says what it buys.
Kit::ButtonParts AddContinueButton(UiRect& footer, Vec2 size)
{
    const Kit::ButtonParts parts = Kit::IconTextButton(footer, "ContinueButton", "common/coin", {}, {{0, -8}, size});
    Kit::Tag(parts.slab.GetRect(), "PlayOn", Kit::Key(LocKey::Fail_PlayOn), {{0, 34}, {220, 58}, Anchor::Top});
    return parts;
}
} // namespace

void StageFailedPopup::BuildLayout()
{
    UiRect& content = Kit::SafeArea(Kit::Fill(RootRect(), "Popup"));
    // The plate first, so that the offers' card lies over its top where they meet.
    _holdToSeeBoard = Kit::Capsule(content, "HoldToSeeBoardPlate", Kit::ToneSprite("tag", Tone::Blue),
                                   {{}, {HintPlateWidth, HintPlateCornerHeight}});
    _holdToSeeBoard->GetRect()
        .SetAnchors({0.5f, 0.0f}, {0.5f, 0.0f})
        .SetOffsets({-HintPlateWidth / 2.0f, 0.0f}, {HintPlateWidth / 2.0f, HintPlateHeight});
    Kit::Text(_holdToSeeBoard->GetRect(), "HoldToSeeBoard", Kit::Key(LocKey::Fail_HoldToSeeBoard),
              {{0.0f, HintAbovePlateBottom}, {660, HintHeight}, Anchor::Bottom}, 46);
    UiRect& column = Kit::Node(content, "Column", {{}, {FailOfferCard::Size.x, FullColumnHeight}});
    _column = column.Add<ColumnBetweenBands>();
    BuildOutOfTimePanel(column);
    BuildGiveUpPanel(column);
    BuildRetryPanel(column);
    _offers = FailOfferStrip::Create(column, {});
    _retryBoardSlot = Kit::Node(column, "EventBoard", {{}, {960, 360}});

    // The pill lets the HUD's buttons show through, so it lies on a plate that covers them.
    UiRect& plate = Kit::Capsule(content, "HeartPill", Kit::ToneSprite("tag", Tone::Blue),
                                 {{-14, -44}, {336, 114}, Anchor::TopRight})
                        .GetRect();
    const Kit::CounterParts hearts = Kit::Counter(plate, "Counter", "common/heart", {{18, 0}, {260, 72}});
    _heartPillTimerText = hearts.value;
    _heartPillCountText = Kit::Text(hearts.icon.GetRect(), "Count", {}, {{0, 3}, {70, 60}}, 50, Tone::Red);
    FreeCash::FreeCashGoldTag::Create(content);
}

void StageFailedPopup::BuildOutOfTimePanel(UiRect& parent)
{
    const Kit::PopupFrame frame = AddPanel(parent, "OutOfTimePanel", Kit::Key(LocKey::Fail_OutOfTime));
    _outOfTimePanel = frame.body;
    _closeButtons.push_back(frame.closeButton);

    Image& rays = Kit::Rays(frame.card, {-80, 76}, 380);
    Image& hourglass = Kit::Picture(frame.card, "Hourglass", "hud/hourglass", {{-80, 76}, {310, 310}});
    Label& bonus = Kit::Text(frame.card, "Bonus", Format("+{0}", RoundToInt(GameContinueHandler::ContinueBonusSeconds)),
                             {{170, 50}, {260, 150}}, 130, Tone::Green);
    bonus.SetColor(Color::Hex(0xb5f27a));
    _continuePicture = {rays.Object(), hourglass.Object(), bonus.Object()};
    _continueBoardSlot = Kit::Node(frame.card, "EventPanel", {{0, 76}, {820, 380}});
    _secondsText = Kit::Paragraph(frame.card, "Info", {}, {{0, 36}, {740, 130}, Anchor::Bottom}, 50);
    FreeCash::FreeCashEntryIcon::Create(frame.card, FreeCash::IconPlacement::Fail,
                                        {{20, -20}, {150, 170}, Anchor::TopLeft});

    const Kit::ButtonParts gold = AddContinueButton(frame.footer, Kit::HalfButton);
    _continueButton = gold;
    _costTexts.push_back(gold.label);
    _adContinueButton = Kit::IconTextButton(frame.footer, "AdContinueButton", "common/ad",
                                            Kit::Key(LocKey::Common_Free), {{0, -8}, Kit::HalfButton}, Tone::Violet);
}

void StageFailedPopup::BuildGiveUpPanel(UiRect& parent)
{
    const Kit::PopupFrame frame = AddPanel(parent, "GiveUpPanel", Kit::Key(LocKey::Common_AreYouSure));
    _giveUpPanel = frame.body;
    _closeButtons.push_back(frame.closeButton);
    _cardView = FailWarningCardView::Create(frame.card);

    const Kit::ButtonParts gold = AddContinueButton(frame.footer, Kit::WideButton);
    _giveUpContinueButton = gold;
    _costTexts.push_back(gold.label);
    const Kit::ButtonParts quit = Kit::TextButton(frame.footer, "QuitButton", {}, {{}, Kit::WideButton}, Tone::Red);
    _cardQuitButton = quit;
    _cardQuitLabel = quit.label;
}

void StageFailedPopup::BuildRetryPanel(UiRect& parent)
{
    const Kit::PopupFrame frame = AddPanel(parent, "RetryPanel", {});
    _retryPanel = frame.body;
    _closeButtons.push_back(frame.closeButton);
    _levelFailedTitle = frame.title;

    _retryHeart = Kit::Picture(frame.card, "Heart", {}, {{0, 64}, {330, 330}});
    Kit::Text(frame.card, "LevelFailed", Kit::Key(LocKey::Fail_LevelFailed), {{0, 44}, {740, 110}, Anchor::Bottom}, 84,
              Tone::Red);
    _retryButton =
        Kit::TextButton(frame.footer, "RetryButton", Kit::Key(LocKey::Common_TryAgain), {{}, Kit::WideButton});
}

void StageFailedPopup::PlacePanels(bool roomBelow)
{
    const float height = roomBelow ? FullColumnHeight : PanelColumnHeight;
    _column->GetRect().SetHeight(height);
    const float panelY = height / 2.0f - TitleAbovePanel - PanelSize.y / 2.0f;
    for (const Ref<UiRect>& panel : {_outOfTimePanel, _giveUpPanel, _retryPanel})
        panel->SetAnchoredY(panelY);
    _offers->GetRect().SetAnchoredY(panelY + BelowPanelY);
    _retryBoardSlot->SetAnchoredY(panelY + BelowPanelY);
    _column->Set(
        {.preferredY = (roomBelow ? RaisedPanelY : 0.0f) - panelY, .topBand = TimerBand, .bottomBand = HintBand});
}
} // namespace Pourwell::Game
