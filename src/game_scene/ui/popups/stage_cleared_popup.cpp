/*
 * Presents a cleared stage, pays its gold once and leads on to the next level or the menu.
 * SetResult fills the popup, then one of the two buttons starts a claim, which locks both and
 * freezes the gold counter. The gold is granted before any coin flies, so the animation only
 * catches up with a balance that is already paid. The way onward is captured when the claim starts
 * and runs after the coins, and only while the popup is open.
 */
#include "game_scene/ui/popups/stage_cleared_popup.h"

#include "app/economy/level_economy.h"
#include "app/root/game_services.h"
#include "app/settings/setting.h"
#include "base/log.h"
#include "engine/canvas/label.h"
#include "engine/scene/time.h"
#include "game_scene/ui/clear_banner.h"
#include "game_scene/ui/popups/button_pair.h"
#include "game_scene/ui/popups/rewarded_offer.h"
#include "game_scene/ui/running_stage.h"
#include "game_scene/ui/stage_attempt.h"
#include "game_scene/ui/stage_looks.h"
#include "game_scene/ui/stage_screen_hooks.h"

#include "lobby/ui/ui_currency_info.h"
#include "localization/loc.h"
#include "localization/localize_provider.h"
#include "platform/ads/ads_manager.h"
#include "ui/effects/ui_sprite_spawner.h"
#include "ui/reward_fly/reward_fly.h"
#include <map>
#include <memory>

namespace Pourwell::Game
{
using Platform::AdsManager;

namespace
{
constexpr float CoinArrivalSfxVolume = 0.35f;
constexpr int GoldPerCoin = 5;
constexpr float CoinScale = 2.0f;
constexpr float CountUpTail = 0.2f;

// Empty when the scene shows no currency display of this type, so callers test it first.
Ref<Lobby::UI_CurrencyInfo> GoldCounter()
{
    return GameServices::UI().SceneCurrency().As<Lobby::UI_CurrencyInfo>();
}

void ShowGold(int gold)
{
    if (const auto counter = GoldCounter())
        counter->SetDisplayValue(gold);
}

bool IsBoardVisible(const ClearSlotBoard& board)
{
    // Starts as false, so a board whose check throws counts as hidden and the others still
    // compete.
    bool visible = false;
    Guarded(Format("[StageClearedPopup] {0} banner bind failed; hiding", board.kind),
            [&] { visible = board.isVisible && board.isVisible(); });
    return visible;
}

ClearBannerKind PickBoard(const std::vector<ClearSlotBoard>& boards)
{
    std::map<ClearBannerKind, bool> visible;
    // If two boards share a kind, the later one decides its visibility.
    for (const ClearSlotBoard& board : boards)
        visible[board.kind] = IsBoardVisible(board);
    return ClearBannerPriority::PickVisible(visible, RunningStage::Stakes().modeRound.has_value());
}
} // namespace

bool StageClearedPopup::Initialize()
{
    if (!StagePopup::Initialize())
        return false;
    _claimButton->SetEvent(this, &StageClearedPopup::OnClaim);
    _rewardAdButton->SetEvent(this, &StageClearedPopup::OnRewardAd);
    return true;
}

void StageClearedPopup::OnRelease()
{
    StagePopup::OnRelease();
    // Stops a count still running, which would otherwise go on writing to the gold counter.
    // SetClaiming then gives the counter back, even if the popup went away in the middle of a
    // claim.
    Tween::KillAll(*this);
    SetClaiming(false);
}

void StageClearedPopup::SetResult(int levelIndex, int nextLevel, bool returnToLobby, bool playOpenSfx)
{
    _levelIndex = levelIndex;
    // A next level of 0 or less becomes 1.
    _nextLevel = std::max(nextLevel, 1);
    _returnToLobbyAfterReward = returnToLobby;
    // Cleared before the texts are written, so a reused popup does not show its last round.
    // SetArena sets it again when this stage has one.
    _roundCleared.reset();
    LocalizeTexts();
    _arenaMedalLabel->Object().Parent()->SetActive(false);

    // A balance at the gold limit takes no clear gold: the popup promises none, and offers no ad to double it.
    _amountLabel->SetText(Format("+{0}", LevelEconomy::ClearGoldPayable(false)));
    // Claim is always offered, and stands in the middle when the ad button is hidden.
    ShowButtonPair(*_claimButton, true, *_rewardAdButton,
                   LevelEconomy::ClearGoldPayable(true) > 0 &&
                       AdsManager::CanShowReward(Platform::RewardAdKind::StageClear));
    if (const std::optional<StageModeRound>& round = RunningStage::Stakes().modeRound)
        SetArena(round->round, round->clearGain);
    BindClearBanner();
    BindClearRows();
    if (playOpenSfx)
        Setting::PlaySFX(AudioLibrarySounds::StageClear_Confetti);
    FadeIn();
}

void StageClearedPopup::OnEnable()
{
    StagePopup::OnEnable();
    LocalizeProvider::OnLanguageChanged.Add(this, &StageClearedPopup::LocalizeTexts);
}

void StageClearedPopup::OnDisable()
{
    LocalizeProvider::OnLanguageChanged.Remove(this);
}

void StageClearedPopup::LocalizeTexts()
{
    _ribbonTitle->SetText(StageTitleText::Current(_levelIndex));
    _levelCompleteLabel->SetText(_roundCleared ? Loc::Get(LocKey::Clear_RoundNClear, *_roundCleared)
                                               : Loc::Get(LocKey::Clear_LevelComplete));
}

void StageClearedPopup::SetArena(int roundCleared, int medalsGained)
{
    _roundCleared = roundCleared;
    LocalizeTexts();
    _arenaMedalLabel->SetText(Format("+{0}", medalsGained));
    // The label's parent is switched, so whatever else sits in it disappears too when no medals
    // were gained.
    _arenaMedalLabel->Object().Parent()->SetActive(medalsGained > 0);
}

void StageClearedPopup::BindClearBanner()
{
    const std::vector<ClearSlotBoard> boards = StageBoards::ClearBoards();
    const ClearBannerKind kind = PickBoard(boards);
    // Empties the slot first, as a reused popup may still hold the banner of the last result.
    _bannerSlot->Object().DestroyChildren();
    ShowBannerSlot(kind != ClearBannerKind::None);
    const auto chosen = std::ranges::find(boards, kind, &ClearSlotBoard::kind);
    if (kind == ClearBannerKind::None || chosen == boards.end() || !chosen->show)
        return;

    const auto show = [&] { chosen->show(*_bannerSlot, ClearBannerTiming::StartDelay, {}); };
    // A banner that fails while being built leaves no open slot behind, and the rest of the popup
    // carries on.
    if (!Guarded(Format("[StageClearedPopup] {0} banner bind failed; hiding", kind), show))
        ShowBannerSlot(false);
}

void StageClearedPopup::BindClearRows()
{
    _rowSlot->Object().DestroyChildren();
    for (const ClearRow& row : StageBoards::ClearRows())
    {
        // Each row is guarded by itself, so one failure does not cost the player the rows after
        // it.
        if (row.show)
            Guarded("[StageClearedPopup] event row bind failed", [&] { row.show(*_rowSlot); });
    }
}

// Buttons and counter change together. Claims must call this with true before they grant gold,
// because it records the balance from which the count starts.
void StageClearedPopup::SetClaiming(bool claiming)
{
    _claiming = claiming;
    _claimButton->SetInteractable(!claiming);
    _rewardAdButton->SetInteractable(!claiming);
    HoldGoldCounter(claiming);
}

void StageClearedPopup::HoldGoldCounter(bool held)
{
    const auto counter = GoldCounter();
    if (!held)
    {
        if (counter)
            counter->EndManualDisplay();
        return;
    }
    // With 100 gold held and 40 about to be paid, this keeps 100 on screen although the balance
    // soon reads 140.
    _goldShown = PlayerGold();
    if (counter)
        counter->BeginManualDisplay(_goldShown);
}

std::function<void()> StageClearedPopup::CaptureAdvance() const
{
    if (_returnToLobbyAfterReward)
        return RunningStage::ExitToMenu;
    // The level is copied, so the returned function does not depend on the popup.
    return [level = _nextLevel] { RunningStage::ReloadForLevel(level); };
}

void StageClearedPopup::OnClaim()
{
    if (_claiming)
        return;
    SetClaiming(true);
    Time::SetScale(1.0f);
    const int paid = LevelEconomy::GrantClearGold(false);
    StageAttempt::EndStageAnalytics(Analytics::StageEndResult::Clear);
    // The coins fly on after a return to the title has taken this popup away, and must then lead nowhere.
    PlayCoinFly(*_claimButton, paid, WhileOpen([advance = CaptureAdvance()] {
        // The advance is handed to the interstitial, so the level changes after it and not beneath
        // it.
        AdsManager::ShowInterstitialThen(Platform::InterstitialKind::Clear, advance);
    }));
}

void StageClearedPopup::OnRewardAd()
{
    if (_claiming)
        return;
    SetClaiming(true);
    Time::SetScale(1.0f);

    // The ad's report names the doubled clear gold; the coins fly only what the claim paid.
    const auto paidGold = std::make_shared<int>(0);
    const auto grant = [paidGold] {
        *paidGold = LevelEconomy::GrantClearGold(true);
        // Always returns a grant, even when the claim paid 0, so a watched ad still ends the stage
        // and leads on.
        return AdGrant{.coins = LevelEconomy::GoldPerClearRewarded};
    };
    const auto onDone = [this, paidGold, isOpen = StillOpen(), advance = CaptureAdvance()](bool paid) {
        if (paid)
            StageAttempt::EndStageAnalytics(Analytics::StageEndResult::Clear, true);
        // Once this popup has gone the player is elsewhere: the gold is theirs, but the next stage is not loaded over
        // wherever they are now.
        if (!isOpen())
            return;
        // An unpaid ad unlocks the buttons, so the player can still take the plain claim or try
        // again.
        if (paid)
            PlayCoinFly(*_rewardAdButton, *paidGold, WhileOpen(advance));
        else
            SetClaiming(false);
    };
    RewardedOffer{.kind = Platform::RewardAdKind::StageClear, .level = _levelIndex}.Show(grant, onDone);
}

void StageClearedPopup::PlayCoinFly(UI_Button& button, int amount, std::function<void()> onDone)
{
    // Gold that the limit refused is not shown arriving.
    if (amount <= 0)
    {
        ShowGold(_goldShown);
        // With no coins to wait for, the way onward must be called here, or the player would stay
        // on this popup.
        onDone();
        return;
    }
    // Takes the old value as the start and stores the new one as the goal: 100 shown and 40 paid
    // give from 100 and _goldShown 140. SaturatingAdd keeps the sum from overflowing.
    const int from = std::exchange(_goldShown, SaturatingAdd(_goldShown, amount));
    const auto onArrived = [] {
        Setting::PlaySFX(AudioLibrarySounds::Coin, CoinArrivalSfxVolume);
        RewardArrivalHaptic::Pulse();
    };
    _coinSpawner->SetTargets({}, FlyTargetRegistry::Resolve(FlyTarget::Gold()));
    const auto timing =
        _coinSpawner->Spawn(button.GetRect(), amount, std::move(onDone), GoldPerCoin, CoinScale, 0, onArrived);
    // With no coins there are no arrivals to time the count by, so the final amount is shown at
    // once. onDone already belongs to the spawner here.
    if (timing.CoinCount == 0)
    {
        ShowGold(_goldShown);
        return;
    }

    // From 100 to 140, a share of 0.5 shows 120.
    const auto count = [from, gained = static_cast<float>(_goldShown - from)](float share) {
        ShowGold(from + RoundToInt(gained * share));
    };
    // The count starts with the first coin and ends a little after the last. Arrivals at 0.5 and
    // 1.3 give a length of 0.8 + 0.2 = 1.0, so it runs from 0.5 to 1.5. It belongs to this popup,
    // which lets OnRelease stop it.
    Tween::Progress(*this, timing.LastArrival - timing.FirstArrival + CountUpTail, count)
        .Delay(timing.FirstArrival)
        .Unscaled();
}
} // namespace Pourwell::Game
