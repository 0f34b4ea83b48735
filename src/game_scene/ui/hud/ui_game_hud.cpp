/*
 * Passes the stage's values on to the timer, the item bar and the board track, and raises events
 * for the presses that the stage handles. It also owns the pause around the popups it opens:
 * PauseUnder stops the time scale and raises PauseChanged, and the popup's OnClosed leads back
 * through ResumeFromPause. The offer behind the banner's close button takes its own path, which
 * restores the earlier time scale only after the screen has stayed uncovered for a while. Item
 * tutorials lock the other buttons and remember their states until the lock is lifted.
 */
#include "game_scene/ui/hud/ui_game_hud.h"

#include "account/ui/setting_popup.h"
#include "app/root/game_services.h"
#include "board_view/effects/freeze_timer_vfx_player.h"
#include "engine/canvas/canvas.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/time.h"
#include "engine/tasks/wait.h"
#include "game_scene/ui/fail/stage_failed_popup.h"
#include "game_scene/ui/hud/hud_item_bar.h"
#include "game_scene/ui/hud/hud_timer.h"
#include "game_scene/ui/hud/ui_deep_stage_progress.h"
#include "game_scene/ui/popup_pause_handoff.h"
#include "game_scene/ui/running_stage.h"
#include "game_scene/ui/stage_screen_hooks.h"
#include "lobby/ui/ui_currency_info.h"
#include "localization/loc.h"
#include "localization/loc_text.h"
#include "ui/banner_ad_space.h"
#include "ui/ui_safe_area.h"

namespace Pourwell::Game
{
using Core::DiruItemType;

namespace
{
constexpr Color FreezeActiveColor{0.55f, 0.82f, 1.0f};
constexpr float BannerCloseSizeDp = 24.0f;

// Returns an empty reference both when no popup opens and when the popup refuses the level, in
// which case it is closed again. PauseUnder ignores an empty reference, so a refused popup doesn't
// leave the game paused.
Ref<UI_Popup> OpenMidgame(int levelIndex, StageFailedPopup::FlowMode mode)
{
    const Ref<StageFailedPopup> popup = GameServices::UI().OpenPopup<StageFailedPopup>();
    if (!popup || popup->OpenMidgame(levelIndex, mode))
        return popup;
    popup->Close();
    return nullptr;
}
} // namespace

bool UI_GameHUD::Initialize()
{
    if (!UI_Panel::Initialize())
        return false;

    _restartButton->SetEvent(this, &UI_GameHUD::OnRestartClicked);
    _homeButton->SetEvent(this, &UI_GameHUD::OnHomeClicked);
    _pauseButton->SetEvent(this, &UI_GameHUD::OnPauseClicked);
    _bannerCloseButton->SetEvent(this, &UI_GameHUD::OnBannerCloseClicked);
    _devAccessButton->Clicked.Add(this, &UI_GameHUD::NotifyDevAccessClicked);
    _coinPanel->SetClickHandler([this] { OnCoinPanelClicked(); });
    _itemBar->CancelButton().AddEvent([this] { TargetCancelClicked.Raise(); });
    // The slot's item is copied into the handler here, so each slot must have its item before
    // Initialize runs.
    for (const Ref<UI_ItemSlot>& slot : _itemBar->Slots())
        slot->GetButton().AddEvent([this, item = slot->Item()] { ItemClicked.Raise(item); });
    return true;
}

void UI_GameHUD::OnEnable()
{
    UI_Panel::OnEnable();
    _coinPanel->Set();
    GameServices::UI().SetSceneCurrency(_coinPanel);
    RequestBanner();
}

void UI_GameHUD::OnDisable()
{
    GameServices::UI().ClearSceneCurrency(_coinPanel);
    BannerAdSpace::Hide();
    if (_bannerNoAdsPopup)
    {
        _bannerNoAdsPopup->OnClosed.Remove(this);
        OnBannerOfferClosed();
    }
}

// Brings the HUD back to a neutral state for its next use. The events are cleared first, so the
// resets below reach no listener of the old stage, and the time scale returns to 1 even if a popup
// had stopped it.
void UI_GameHUD::OnRelease()
{
    UI_Panel::OnRelease();
    DevAccessClicked.Clear();
    ItemClicked.Clear();
    TargetCancelClicked.Clear();
    PauseChanged.Clear();
    _timer->Clear();
    SetFreezeActive(false);
    _freezeVfx->StopAndClear();
    SetTargetGuide(DiruItemType::None);
    SetTutorialInput(DiruItemType::None);
    SetUiHidden(false);
    Time::SetScale(1.0f);
}

void UI_GameHUD::SetLevel(int levelIndex)
{
    _levelIndex = levelIndex;
    _levelWord->Object().GetOrAdd<LocText>().SetKey(LocKey::Common_Level);
    _levelLabel->SetText(ToString(levelIndex));
}

// The level index is still stored, because restarting needs it, but the label shows the round: 0
// finished rounds read as 1.
void UI_GameHUD::SetRound(int levelIndex, int rounds)
{
    _levelIndex = levelIndex;
    _levelWord->Object().GetOrAdd<LocText>().SetKey(LocKey::Common_Round);
    _levelLabel->SetText(ToString(rounds + 1));
}

void UI_GameHUD::SetDifficulty(Core::StageDifficulty difficulty)
{
    const Tone tone = ToneOf(difficulty);
    _capsule->SetSprite(Kit::ToneSprite("button", tone));
    for (const Ref<Label>& label : {_levelWord, _levelLabel})
        label->SetStyle(Kit::ToneOutline(tone));
    for (const Ref<UI_Button>& button : {_homeButton, _restartButton, _pauseButton})
        Kit::SetTone(*button, tone);
    for (const Ref<UI_ItemSlot>& slot : _itemBar->Slots())
        slot->SetTone(tone);
    _deepStageProgress->SetDifficulty(difficulty);
}

void UI_GameHUD::SetUiHidden(bool hidden)
{
    _uiHidden = hidden;
    _rootGroup->SetAlpha(hidden ? 0.0f : 1.0f);
    _rootGroup->SetInteractable(!hidden);
    _rootGroup->SetBlocksHits(!hidden);
}

void UI_GameHUD::RequestBanner() const
{
    // Hidden for captures, the play screen shows no banner either: the capture switch shows it again.
    if (!_uiHidden)
        BannerAdSpace::Show();
}

// A single board uses the plain capsule. The layout is applied before Show, so the track is active
// by the time it is filled.
void UI_GameHUD::SetBoardProgress(int boardIndex, int boardCount)
{
    ApplyDeepLayout(boardCount > 1);
    if (boardCount > 1)
        _deepStageProgress->Show(boardIndex, boardCount);
}

void UI_GameHUD::PlayDeepBoardCleared(int clearedBoardIndex)
{
    if (_deepStageProgress->Object().IsActiveSelf())
        _deepStageProgress->PlayBoardCleared(clearedBoardIndex);
}

void UI_GameHUD::SetRemainingSeconds(float remaining)
{
    _timer->SetRemainingSeconds(remaining);
}

void UI_GameHUD::SetFreezeProgress(float progress, float remainingSeconds)
{
    _timer->SetFreezeProgress(progress, remainingSeconds);
}

// While a freeze runs, its own item can't be pressed again. Ending it makes the button pressable
// whatever its state was before, so a caller with another reason to block it must do so
// afterwards.
void UI_GameHUD::SetFreezeActive(bool active)
{
    SetItemInteractable(DiruItemType::FreezeTimer, !active);
    _itemBar->SlotOf(DiruItemType::FreezeTimer)->SetTint(active ? FreezeActiveColor : Color::White());
    _freezeVfx->SetFrozen(active);
}

void UI_GameHUD::PlayFreezeTimerVfx()
{
    _freezeVfx->SetFrozen(true);
    _freezeVfx->Play(*GetItemButtonTransform(DiruItemType::FreezeTimer), _timer->GetRect());
}

void UI_GameHUD::PlayTimeBonusAdded(int bonusSeconds)
{
    _timer->PlayTimeBonusAdded(bonusSeconds);
}

Vec2 UI_GameHUD::TimerWorldPosition(const Camera& camera) const
{
    return camera.ScreenToWorld(_timer->GetRect().ScreenRect().Center());
}

void UI_GameHUD::SetItemsUnlimited(bool unlimited)
{
    for (const Ref<UI_ItemSlot>& slot : _itemBar->Slots())
        slot->SetUnlimited(unlimited);
}

void UI_GameHUD::SetItemInteractable(DiruItemType item, bool interactable)
{
    if (const Ref<UI_ItemSlot> slot = _itemBar->SlotOf(item))
        slot->GetButton().SetInteractable(interactable);
}

void UI_GameHUD::SetItemCount(DiruItemType item, int count)
{
    if (const Ref<UI_ItemSlot> slot = _itemBar->SlotOf(item))
        slot->SetCount(count);
}

void UI_GameHUD::SetItemLocked(DiruItemType item, bool locked, int unlockLevel)
{
    if (const Ref<UI_ItemSlot> slot = _itemBar->SlotOf(item))
        slot->SetLocked(locked, unlockLevel);
}

Ref<UiRect> UI_GameHUD::GetItemButtonTransform(DiruItemType item) const
{
    const Ref<UI_ItemSlot> slot = _itemBar->SlotOf(item);
    return slot ? &slot->GetRect() : nullptr;
}

void UI_GameHUD::SetTargetGuide(DiruItemType item)
{
    _itemBar->SetTargetGuide(item);
}

void UI_GameHUD::SetTutorialInput(DiruItemType item)
{
    // Runs for None as well, which is what gives the other buttons their states back. None has no
    // slot, so the method then returns before it touches the items.
    SetOtherTutorialButtonsLocked(item != DiruItemType::None);
    if (!_itemBar->SlotOf(item))
        return;
    for (const Ref<UI_ItemSlot>& slot : _itemBar->Slots())
        slot->GetButton().SetInteractable(slot->Item() == item);
}

void UI_GameHUD::SetOtherTutorialButtonsLocked(bool locked)
{
    if (!locked)
    {
        // The list is emptied as it is read, so a second unlock changes nothing and the next lock
        // records fresh states.
        for (const auto& [button, interactable] : std::exchange(_tutorialButtonStates, {}))
            button->SetInteractable(interactable);
        return;
    }
    // A second lock must not record again: it would store the buttons as not pressable, and
    // unlocking would leave them that way. Moving a tutorial from one item to another takes this
    // path.
    if (!_tutorialButtonStates.empty())
        return;

    for (const Ref<Button>& button : Object().GetAllInChildren<Button>(Search::IncludeInactive))
    {
        // The developer's hidden access stays open: with the UI hidden for captures it is the only way back.
        if (button->Object().Get<UI_ItemSlot>() || button == _devAccessButton)
            continue;
        _tutorialButtonStates.emplace_back(button, button->IsInteractable());
        button->SetInteractable(false);
    }
}

std::optional<UI_GameHUD::BoardInsets> UI_GameHUD::TryGetBoardBlockingInsets()
{
    const float height = Screen::Size().y;
    if (height <= 0.0f)
        return std::nullopt;

    // The camera is fitted in the frame in which the screen or the banner changes, perhaps before these have followed.
    _canvas->FitToScreen();
    Object().GetInChildren<UiSafeArea>()->Apply();
    // Screen y counts upwards from the bottom. On a screen 2000 high, a board edge at 1700 gives a
    // top inset of 300, and an item bar that ends at 260 gives a bottom inset of 260. The clamp
    // keeps both within the screen.
    return BoardInsets{Clamp(height - _boardEdge->ScreenRect().y, 0.0f, height),
                       Clamp(_itemBar->GetRect().ScreenRect().YMax(), 0.0f, height)};
}

void UI_GameHUD::ApplyPreviewLandscapeLayout()
{
    _itemBar->ApplyLandscapeLayout();
}

// Runs every late update, since the banner can appear, move or go at any time. The button shows
// only with a banner, a way to open the offer, no offer already open and the game's time running.
void UI_GameHUD::PlaceBannerCloseButton()
{
    const auto banner = BannerAdSpace::TryGetRectInPixels();
    const bool shown = banner && StageScreenHooks::Get().openNoAds && !_bannerNoAdsPopup && Time::Scale() > 0.0f;
    _bannerCloseButton->SetActive(shown);
    if (!shown)
        return;

    UiRect& rect = _bannerCloseButton->GetRect();
    rect.SetAnchoredPosition(rect.AnchoredPositionAt(banner->rect.Max()));
    // Turns dp into pixels and then into canvas units: at a density of 3 and a canvas scale of
    // 1.5, 24 dp are 72 pixels, or 48 units.
    const float side = BannerCloseSizeDp * banner->density / _canvas->ScaleFactor();
    rect.SetSize({side, side});
}

// A started game asks through a popup first. Otherwise the level reloads at once, with the time
// scale put back to 1 beforehand.
void UI_GameHUD::OnRestartClicked()
{
    if (RunningStage::IsGameStarted())
    {
        PauseUnder(OpenMidgame(_levelIndex, StageFailedPopup::FlowMode::Restart));
        return;
    }
    Time::SetScale(1.0f);
    RunningStage::ReloadForLevel(_levelIndex);
}

void UI_GameHUD::OnHomeClicked()
{
    if (RunningStage::IsGameStarted())
    {
        PauseUnder(OpenMidgame(_levelIndex, StageFailedPopup::FlowMode::Exit));
        return;
    }
    Time::SetScale(1.0f);
    RunningStage::ExitToMenu();
}

void UI_GameHUD::OnPauseClicked()
{
    const auto settings = GameServices::UI().OpenPopup<Account::SettingPopup>();
    if (settings)
    {
        // Settings can give way to another popup. Handing the pause over then moves the resume to
        // that popup, so closing settings in between doesn't start the game.
        settings->PauseReplacementOpened.Add(
            this, [this, settings](UI_Popup& replacement) { HandPauseOver(*settings, replacement); });
    }
    PauseUnder(settings);
}

void UI_GameHUD::HandPauseOver(UI_Popup& current, UI_Popup& replacement)
{
    PopupPauseHandoff::Transfer(current, replacement, this, &UI_GameHUD::ResumeFromPause);
}

void UI_GameHUD::OnCoinPanelClicked()
{
    // The counter stays above the dim of some popups. Closing the store must not resume the game under those.
    const bool underPopup = static_cast<bool>(GameServices::UI().GetLatestPopup());
    const Ref<UI_Popup> store = StageScreenHooks::OpenStore(Analytics::StoreEntryPoint::SideIcon);
    if (!underPopup)
        PauseUnder(store);
}

// Expects the game to run at normal speed, since ResumeFromPause sets the scale to 1 and not to an
// earlier value.
void UI_GameHUD::PauseUnder(const Ref<UI_Popup>& popup)
{
    if (!popup)
        return;
    Time::SetScale(0.0f);
    PauseChanged.Raise(true);
    popup->OnClosed.Add(this, &UI_GameHUD::ResumeFromPause);
}

void UI_GameHUD::ResumeFromPause()
{
    Time::SetScale(1.0f);
    PauseChanged.Raise(false);
}

void UI_GameHUD::OnBannerCloseClicked()
{
    if (_bannerNoAdsPopup || Time::Scale() <= 0.0f)
        return;
    _bannerNoAdsPopup = StageScreenHooks::Get().openNoAds();
    if (!_bannerNoAdsPopup)
        return;

    // The check above has ruled out a scale of 0, so the stored value can always set the game
    // going again.
    _bannerPreviousTimeScale = Time::Scale();
    Time::SetScale(0.0f);
    PauseChanged.Raise(true);
    _bannerNoAdsPopup->OnClosed.Add(this, &UI_GameHUD::OnBannerOfferClosed);
}

void UI_GameHUD::OnBannerOfferClosed()
{
    // Cleared at once, but the close button stays away until the routine restores the time scale,
    // because it also needs running time.
    _bannerNoAdsPopup = {};
    StartRoutine(ResumeOnceUncovered());
}

Routine UI_GameHUD::ResumeOnceUncovered()
{
    // A purchase closes the offer into the screen that shows what was bought, which opens a frame or two later: the
    // stage stays paused under that one too, until it closes.
    constexpr int UncoveredFrames = 2;
    // The frames must follow one another: after one uncovered frame, a popup that opens sets the
    // count back to 0, and two more are needed once it closes. A popup that is already closing
    // counts as uncovered.
    for (int uncovered = 0; uncovered < UncoveredFrames;)
    {
        co_await Wait::NextFrame();
        const Ref<UI_Popup> top = GameServices::UI().GetLatestPopup();
        uncovered = top && !top->IsClosing() ? 0 : uncovered + 1;
    }
    Time::SetScale(_bannerPreviousTimeScale);
    PauseChanged.Raise(false);
    RequestBanner();
}
} // namespace Pourwell::Game
