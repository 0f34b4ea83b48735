/*
 * Runs the popup for a stage that failed or is being left, as up to three panels: out of time,
 * warning cards, level failed. SetResult, OpenMidgame and SetLevelFailed each start at one of them
 * through Open, which resets the shared state, and ShowStage, which shows the panel of _stage.
 * Every continue goes through Continue, which closes the popup on success. Closing instead leads
 * through the cards to GiveUp, which commits the losses and then retries or shows the last panel.
 * IsBlocked guards the buttons while a step is under way.
 */
#include "game_scene/ui/fail/stage_failed_popup.h"
#include "app/feature/stage_participant.h"

#include "app/economy/game_continue_handler.h"
#include "app/economy/heart_system.h"
#include "app/player/player_data.h"
#include "app/player/player_data_event.h"
#include "app/root/game_services.h"
#include "base/log.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/ui_tween.h"
#include "engine/scene/time.h"
#include "freecash/ui/free_cash_entry.h"
#include "game_scene/ui/exit/fail_warning_card_view.h"
#include "game_scene/ui/exit/stage_exit.h"
#include "game_scene/ui/fail/fail_offer_strip.h"
#include "game_scene/ui/fail/stage_continues.h"
#include "game_scene/ui/fail/ui_fail_offer_carousel.h"
#include "game_scene/ui/popups/button_pair.h"
#include "game_scene/ui/popups/rewarded_offer.h"
#include "game_scene/ui/running_stage.h"
#include "game_scene/ui/stage_attempt.h"
#include "game_scene/ui/stage_looks.h"
#include "game_scene/ui/stage_screen_hooks.h"
#include "localization/loc.h"
#include "localization/localize_provider.h"
#include "platform/ads/ads_manager.h"
#include "store/iap_service.h"
#include "store/store_runtime.h"

namespace Pourwell::Game
{
using Analytics::StageEndResult;
using FlowMode = StageFailedPopup::FlowMode;

namespace
{
constexpr float PeekFadeDuration = 0.12f;
constexpr float PanelTransitionDuration = 0.12f;
constexpr float CardSwapDuration = 0.1f;
constexpr float PanelTransitionScale = 0.96f;

bool CanShowRewardedContinue()
{
    return Platform::AdsManager::CanShowReward(Platform::RewardAdKind::Continue);
}

StageEndResult ExitResultOf(FlowMode mode)
{
    return mode == FlowMode::Failed ? StageEndResult::ExitFail : StageEndResult::ExitMidgame;
}

/// The live event's board on the retry panel; only one live event has one.
std::optional<RetryBoard> FirstRetryBoard()
{
    std::vector<RetryBoard> boards = StageBoards::RetryBoards();
    return boards.empty() ? std::nullopt : std::optional(std::move(boards.front()));
}

// Answers 0 when there is no board, when it has no reader, or when reading throws, so a failing
// event cannot stop the exit.
int ReadRuruzuzaZirurMultiplier()
{
    const std::optional<RetryBoard> board = FirstRetryBoard();
    try
    {
        return board && board->readAtStake ? board->readAtStake() : 0;
    }
    catch (const std::exception& error)
    {
        Log::Warning("[StageFailedPopup] Ruruzuza Zirur snapshot unavailable: {0}", error.what());
        return 0;
    }
}

/// From 0, faded and a little shrunk, to 1.
void SetPresence(UiRect& panel, float presence)
{
    panel.Object().GetOrAdd<GroupAlpha>().SetAlpha(presence);
    panel.Object().SetLocalScale(Lerp(PanelTransitionScale, 1.0f, presence));
}

/// Fades one panel out, makes the change, and fades the other, which may be the same, in.
Tween CrossFade(UiRect& from, UiRect& to, float halfSeconds, std::function<void()> change)
{
    // The change runs between the two halves, when nothing is visible, so the whole takes twice
    // halfSeconds. Unscaled time keeps it running while the game's time is slowed or stopped.
    return Sequence(from)
        .Append(Tween::Value(from, 1.0f, 0.0f, halfSeconds, [&from](float value) { SetPresence(from, value); })
                    .Ease(Ease::InQuad))
        .AppendCallback(std::move(change))
        .Append(Tween::Value(to, 0.0f, 1.0f, halfSeconds, [&to](float value) { SetPresence(to, value); }))
        .Unscaled();
}
} // namespace

bool StageFailedPopup::Initialize()
{
    if (!StagePopup::Initialize())
        return false;
    _continueButton->SetEvent(this, &StageFailedPopup::OnContinue);
    _giveUpContinueButton->SetEvent(this, &StageFailedPopup::OnContinue);
    _adContinueButton->SetEvent(this, &StageFailedPopup::OnAdContinue);
    _cardQuitButton->SetEvent(this, &StageFailedPopup::OnQuit);
    _retryButton->SetEvent(this, &StageFailedPopup::OnRetry);
    for (const Ref<UI_Button>& button : _closeButtons)
        button->SetEvent(this, &StageFailedPopup::OnClose);
    // The strip calls this on each tap without testing that it is set.
    _offers->IsBlocked = [this] { return IsBlocked(); };
    _offers->Granted.Add(this, &StageFailedPopup::OnOfferGranted);
    return true;
}

void StageFailedPopup::OnEnable()
{
    StagePopup::OnEnable();
    PlayerDataEvent::GoldValueChange.Add(this, &StageFailedPopup::RefreshEconomyLabels);
    LocalizeProvider::OnLanguageChanged.Add(this, &StageFailedPopup::LocalizeTexts);
}

void StageFailedPopup::OnDisable()
{
    PlayerDataEvent::GoldValueChange.Remove(this);
    LocalizeProvider::OnLanguageChanged.Remove(this);
}

void StageFailedPopup::OnRelease()
{
    StagePopup::OnRelease();
    // The tween's callbacks use this popup and its panels, so it must not outlive them.
    _transition.Kill();
    _warnings.reset();
}

// Clears what an earlier showing left behind. Callers set their own extras, such as the drop or
// the warnings, only after it, or they would be wiped here.
void StageFailedPopup::Open(int levelIndex, FlowMode mode, Stage stage)
{
    _levelIndex = levelIndex;
    _mode = mode;
    _stage = stage;
    _warnings.reset();
    _ruruzuzaZirurDropFrom = 0;
    _busy = _adBusy = false;
    _transition.Kill();
    // A cross-fade killed halfway leaves its panel faded and shrunk, so all three are put back.
    for (const Ref<UiRect>& panel : {_outOfTimePanel, _giveUpPanel, _retryPanel})
        SetPresence(*panel, 1.0f);

    _offers->Hide();
    // The cards offer either button, not both. After a failure it is the continue, and the close
    // button moves on through the cards; in the other modes the quit button moves on and closing
    // returns to the stage.
    _giveUpContinueButton->SetActive(mode == FlowMode::Failed);
    _cardQuitButton->SetActive(mode != FlowMode::Failed);
    LocalizeTexts();
    RefreshEconomyLabels();
    FadeIn();
}

void StageFailedPopup::LocalizeTexts()
{
    _cardQuitLabel->SetText(Loc::Get(_mode == FlowMode::Restart ? LocKey::Fail_RetryStage : LocKey::Fail_Quit));
    _secondsText->SetText(Loc::Get(LocKey::Fail_GetSeconds, RoundToInt(GameContinueHandler::ContinueBonusSeconds)));
    _levelFailedTitle->SetText(StageTitleText::Current(_levelIndex));
    RefreshHeartPill();
    // Open comes here with the warnings already reset, so this runs only for a language change
    // while cards are up. If collecting fails, the old wording stays.
    if (_stage == Stage::Cards && _warnings)
    {
        // The live events word their warnings in the language of the moment they are asked.
        if (const auto warnings = _warnings->chain.TryCollectWarnings())
            _warnings->deck.Reword(*warnings);
        RenderCard();
    }
}

void StageFailedPopup::SetResult(int levelIndex)
{
    using Analytics::ContinuePriceAvailability;
    Open(levelIndex, FlowMode::Failed, Stage::OutOfTime);
    HideContinueBoards();
    // Must come before ShowStage, which asks whether the offers are shown to place the panels.
    _offers->Show(levelIndex);
    ShowStage();

    const int price = GameContinueHandler::ContinueCurrency();
    StageAttempt::ReportStageFailureOffer(price,
                                          PlayerGold() < price ? ContinuePriceAvailability::InsufficientFunds
                                                               : ContinuePriceAvailability::Available,
                                          CanShowRewardedContinue());
    OfferFreeCashChance(FreeCash::FreeCashFailMoment::FailShown);
}

void StageFailedPopup::OfferFreeCashChance(FreeCash::FreeCashFailMoment moment)
{
    // Only the out-of-time panel offers it; the give-up cards lead to the same coin shop.
    if (_mode != FlowMode::Failed || _stage != Stage::OutOfTime)
        return;
    // Both are read now, before the continue that the chance may bring changes the gold or the
    // count.
    const bool goldShort = PlayerGold() < GameContinueHandler::ContinueCurrency();
    const bool firstContinue = GameContinueHandler::ContinueCount() == 0;
    // The link reward brings a free continue, which counts as one.
    FreeCash::FreeCashChance::TryOpenFail(moment, goldShort, firstContinue,
                                          WhileOpen([this] { Continue(StageContinues::TryCounted); }));
}

bool StageFailedPopup::OpenMidgame(int levelIndex, FlowMode mode)
{
    Open(levelIndex, mode, Stage::Cards);
    // On failure the method leaves before any panel is switched, and the caller must deal with the
    // false.
    if (!BeginCards(FailWarningOrder::HeartThenContents))
        return false;
    HideContinueBoards();
    ShowStage();
    return true;
}

void StageFailedPopup::HideContinueBoards()
{
    _continueBoardSlot->Object().DestroyChildren();
    for (const ContinueBoard& board : StageBoards::ContinueBoards())
    {
        // Each board builds into the emptied slot, and the function that build returns is called
        // at once. Boards are guarded one by one, so that one failing event does not stop the
        // rest.
        Guarded("[StageFailedPopup] a live event's continue panel failed", [&] {
            if (board.build)
                board.build(*_continueBoardSlot, _continuePicture)();
        });
    }
}

void StageFailedPopup::SetLevelFailed(const LevelFailedContext& context)
{
    Open(context.LevelIndex, context.Mode, Stage::LevelFailed);
    // Set after Open, which zeroes it, and before ShowStage, which reads it.
    _ruruzuzaZirurDropFrom = context.RuruzuzaZirurDropFrom;
    ShowStage();
}

UiRect& StageFailedPopup::PanelOf(Stage stage) const
{
    if (stage == Stage::OutOfTime)
        return *_outOfTimePanel;
    return stage == Stage::Cards ? *_giveUpPanel : *_retryPanel;
}

void StageFailedPopup::ShowStage()
{
    for (const Stage stage : {Stage::OutOfTime, Stage::Cards, Stage::LevelFailed})
        PanelOf(stage).SetActive(stage == _stage);
    if (_stage == Stage::Cards)
        RenderCard();
    if (_stage == Stage::LevelFailed)
    {
        // Hidden before IsShown is read below, so that the last panel is placed without room for
        // offers.
        _offers->Hide();
        _retryHeart->SetSprite(FailWarningCardView::HeartPicture(HeartSystem::IsUnlimited()));
    }

    // A drop of 0 means that there is nothing to tell, and the board is not even asked for.
    const std::optional<RetryBoard> board = _ruruzuzaZirurDropFrom > 0 ? FirstRetryBoard() : std::nullopt;
    const bool showsDrop = board && board->show;
    // Emptied in every case, or a board from an earlier showing would remain.
    _retryBoardSlot->Object().DestroyChildren();
    if (showsDrop)
        Guarded("[StageFailedPopup] Ruruzuza Zirur board failed",
                [&] { board->show(*_retryBoardSlot, _ruruzuzaZirurDropFrom); });
    _holdToSeeBoard->SetActive(_offers->IsShown());
    PlacePanels(_offers->IsShown() || showsDrop);
}

void StageFailedPopup::TransitionTo(Stage stage)
{
    UiRect& from = PanelOf(std::exchange(_stage, stage));
    // The new panel starts invisible, so it does not flash at full strength when ShowStage
    // activates it halfway. _stage has changed by now, but the old panel stays active until then;
    // the running transition blocks the buttons meanwhile.
    SetPresence(PanelOf(stage), 0.0f);
    _transition = CrossFade(from, PanelOf(stage), PanelTransitionDuration, [this] { ShowStage(); });
}

bool StageFailedPopup::IsBlocked() const
{
    return _busy || _transition.IsActive() || Store::StoreRuntime::Iap().IsBusy();
}

void StageFailedPopup::RefreshEconomyLabels()
{
    // The price rises with the payment, which the closing popup need not show.
    if (_busy)
        return;
    for (const Ref<Label>& cost : _costTexts)
        ShowPrice(*cost, GameContinueHandler::ContinueCurrency());
    ShowButtonPair(*_continueButton, true, *_adContinueButton, CanShowRewardedContinue());
}

// Unlimited hearts are tested first and win over a full count; the timer shows only when hearts
// are limited and below the maximum.
void StageFailedPopup::RefreshHeartPill()
{
    HeartSystem::RefreshHeart();
    _heartPillCountText->SetText(ToString(PlayerData::Heart()));
    if (HeartSystem::IsUnlimited())
        _heartPillTimerText->SetText("∞");
    else if (PlayerData::Heart() >= PlayerData::MaxHeart())
        _heartPillTimerText->SetText(Loc::Get(LocKey::Common_Max));
    else
        _heartPillTimerText->SetText(HeartSystem::GetTimeNextHeartString());
}

bool StageFailedPopup::AllowDimHoldPeek() const
{
    return !IsBlocked() && _offers->IsShown();
}

void StageFailedPopup::OnDimPeekChanged(bool peeking)
{
    if (peeking)
        _offers->Carousel().PauseAutoScroll();
    else
        _offers->Carousel().ResumeAutoScroll();
    // While the board is peeked at, the faded popup lets touches through.
    Group().SetBlocksHits(!peeking);
    FadeTo(peeking ? 0.0f : 1.0f, PeekFadeDuration);
}

bool StageFailedPopup::Continue(const std::function<bool()>& resume)
{
    if (!CanContinue())
        return false;
    // Set before resume runs, because paying changes the gold, and that event would redraw the
    // labels with the raised price. The result then decides: true stays busy while the popup
    // closes, false frees the buttons again.
    _busy = true;
    _busy = resume();
    if (_busy)
        Close();
    return _busy;
}

void StageFailedPopup::OnContinue()
{
    if (IsBlocked())
        return;
    // Exactly the price is enough: with 900 gold and a price of 900 the continue is bought, with
    // 899 the shop opens.
    if (PlayerGold() >= GameContinueHandler::ContinueCurrency())
    {
        Continue([this] { return StageContinues::TryForGold(_levelIndex); });
        return;
    }
    // Back from the coin shop, the rewards app may offer its chance again.
    if (const Ref<UI_Popup> store = StageScreenHooks::OpenStore(Analytics::StoreEntryPoint::InsufficientGold))
        store->OnClosed.Add(this, &StageFailedPopup::OnCoinShopClosed);
}

void StageFailedPopup::OnCoinShopClosed()
{
    // The popup may have closed or been hidden while the shop was open.
    if (IsClosing() || !Object().IsActiveInHierarchy())
        return;
    RefreshEconomyLabels();
    OfferFreeCashChance(FreeCash::FreeCashFailMoment::ShopClosed);
}

void StageFailedPopup::OnAdContinue()
{
    // The exchange stands last because it also sets the flag: an earlier test that refuses leaves
    // _adBusy untouched. A second tap finds it true and stops.
    if (IsBlocked() || !CanShowRewardedContinue() || std::exchange(_adBusy, true))
        return;

    // The grant exists only if the popup is still open and the stage really resumed; otherwise the
    // offer gets an empty answer.
    const auto grant = [this, isOpen = StillOpen()] {
        return isOpen() && Continue(StageContinues::TryCounted) ? std::optional(AdGrant()) : std::nullopt;
    };
    // Runs whatever the outcome, so that an ad that gave nothing can be tried again.
    const auto onDone = [free = WhileOpen([this] { _adBusy = false; })](bool) { free(); };
    RewardedOffer{.kind = Platform::RewardAdKind::Continue, .level = _levelIndex}.Show(grant, onDone);
}

void StageFailedPopup::OnOfferGranted()
{
    // IsBlocked is not asked, since the offer is already paid for and the store may still be busy.
    Continue(StageContinues::TryUncounted);
}

void StageFailedPopup::OnClose()
{
    if (IsBlocked())
        return;

    if (_stage == Stage::OutOfTime)
    {
        // If the warnings cannot be collected, the popup stays on the out-of-time panel.
        if (BeginCards(FailWarningOrder::ContentsThenHeart))
            TransitionTo(Stage::Cards);
    }
    else if (_stage == Stage::LevelFailed)
    {
        // Not cleared again, so that a further tap cannot start a second exit while the ad and
        // scene change are pending.
        _busy = true;
        StageExit::GoHome(ExitResultOf(_mode));
    }
    else if (_mode == FlowMode::Failed)
    {
        AdvanceCard();
    }
    else
    {
        Close();
    }
}

void StageFailedPopup::OnQuit()
{
    if (!IsBlocked() && _stage == Stage::Cards)
        AdvanceCard();
}

void StageFailedPopup::OnRetry()
{
    // Without a heart the refill popup opens over this one, which stays as it is.
    if (IsBlocked() || !StageExit::HasHeartForRetry(_levelIndex))
        return;
    _busy = true;
    StageExit::Retry(_levelIndex, _mode == FlowMode::Failed ? StageEndResult::RetryFail : StageEndResult::RetryMidgame);
}

bool StageFailedPopup::BeginCards(FailWarningOrder order)
{
    // Shared with the chain: its steps write here what was broken when GiveUp commits them, and
    // GiveUp reads it afterwards.
    const auto result = std::make_shared<GameExitChainResult>();
    const StageExitIntent intent = _mode == FlowMode::Restart ? StageExitIntent::Retry : StageExitIntent::Home;
    ContentExitChain chain = GameExitChainFactory::For(_levelIndex, intent, "StageFailedPopup", result);
    const auto warnings = chain.TryCollectWarnings();
    if (!warnings)
    {
        Log::Error("[StageFailedPopup] exit warnings could not be prepared; keeping the current run.");
        return false;
    }
    // The multiplier is read now because the commit may break it, and the drop can then no longer
    // be read.
    _warnings =
        Warnings{std::move(chain), result, FailWarningDeck::Build(*warnings, order, FailWarningDeck::DefaultCap), 0,
                 ReadRuruzuzaZirurMultiplier()};
    return true;
}

void StageFailedPopup::RenderCard()
{
    // Needs a deck with at least one card; AdvanceCard keeps the index below the count.
    const FailWarningCard& card = _warnings->deck.Cards()[_warnings->cardIndex];
    if (card.Kind == FailWarningCardKind::Heart)
        _cardView->ShowHeart(HeartSystem::IsUnlimited() || !RunningStage::HeartAtStake());
    else
        _cardView->ShowContent(card.Presentation);
}

void StageFailedPopup::AdvanceCard()
{
    // With three cards, index 1 moves on to 2, and at index 2 the test 2 + 1 >= 3 gives up
    // instead.
    if (_warnings->cardIndex + 1 >= CountOf(_warnings->deck.Cards()))
    {
        GiveUp();
        return;
    }
    ++_warnings->cardIndex;
    // The index has moved already, and the card is redrawn halfway, while the panel is invisible.
    _transition = CrossFade(*_giveUpPanel, *_giveUpPanel, CardSwapDuration, [this] { RenderCard(); });
}

void StageFailedPopup::GiveUp()
{
    // Asked before anything is committed, so that a retry refused for want of a heart costs the
    // player nothing.
    if (_mode == FlowMode::Restart && !StageExit::HasHeartForRetry(_levelIndex))
        return;

    _busy = true;
    Time::SetScale(1.0f);
    if (_mode != FlowMode::Failed)
        RunningStage::FreezeForAbandon();
    // The point of no return. The result copied below holds the losses only after this call.
    _warnings->chain.CommitOnce();

    const GameExitChainResult result = *_warnings->result;
    // The drop is shown at the end only if its card was cut from the deck; a player who saw the
    // warning is not told twice. A value of 5 before the exit then gives a drop from 5, otherwise
    // 0.
    const bool lostUnwarned =
        result.RuruzuzaZirurBroken && _warnings->deck.IsCut(GameExitChainFactory::RuruzuzaZirurStep);
    const LevelFailedContext context{_levelIndex, _mode, lostUnwarned ? _warnings->ruruzuzaZirurBefore : 0};
    // When the loss is presented, the rest of the exit is left to the second callback. It captures
    // the context by value and not this popup, which the first callback may have closed by then.
    if (result.VadiruVidizBroken &&
        GameExitChainFactory::PresentLoss(GameExitChainFactory::VadiruVidizStep, WhileOpen([this] { Close(); }),
                                          [context] { ContinueAfterVadiruVidiz(context); }))
        return;

    if (_mode == FlowMode::Restart)
    {
        StageExit::Retry(_levelIndex, StageEndResult::RetryMidgame);
        return;
    }
    _ruruzuzaZirurDropFrom = context.RuruzuzaZirurDropFrom;
    // Freed so that the last panel's buttons work; until the fade ends, the transition still
    // blocks them.
    _busy = false;
    TransitionTo(Stage::LevelFailed);
}

// Finishes the exit with no popup instance to rely on, so all it needs comes in the context.
void StageFailedPopup::ContinueAfterVadiruVidiz(const LevelFailedContext& context)
{
    if (context.Mode == FlowMode::Restart)
    {
        StageExit::Retry(context.LevelIndex, StageEndResult::RetryMidgame);
        return;
    }
    if (const Ref<StageFailedPopup> popup = GameServices::UI().OpenPopup<StageFailedPopup>())
    {
        popup->SetLevelFailed(context);
        return;
    }
    Log::Error("[StageFailedPopup] Level Failed could not reopen after Revizu Dorur; going home.");
    // Going home this way bypasses StageExit, so the attempt must be ended here; no ad is shown.
    StageAttempt::EndStageAnalytics(ExitResultOf(context.Mode));
    RunningStage::ExitToMenu();
}
} // namespace Pourwell::Game
