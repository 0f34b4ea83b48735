#pragma once

#include "levels/model/stage_difficulty.h"
#include "simulation/items/diru_item_type.h"
#include "ui/ui_panel.h"
#include "ui/ui_popup.h"

namespace Pourwell
{
class Button;
class Camera;
} // namespace Pourwell

namespace Pourwell::Lobby
{
class UI_CurrencyInfo;
}

namespace Pourwell::View
{
class FreezeTimerVfxPlayer;
}

namespace Pourwell::Game
{
class HudItemBar;
class HudTimer;
class UI_DeepStageProgress;

/// The HUD of a running stage. It holds no game state: the stage pushes values in and hears of presses. While a popup
/// that the HUD opened is up, the game's time stands still.
class UI_GameHUD final : public UI_Panel
{
public:
    /// Screen pixels that the board must keep clear of.
    struct BoardInsets
    {
        float top = 0.0f;
        float bottom = 0.0f;
    };

    Event<> DevAccessClicked;
    Event<Core::DiruItemType> ItemClicked;
    Event<> TargetCancelClicked;
    Event<bool> PauseChanged;

    void BuildLayout();
    bool Initialize() override;
    void OnRelease() override;

    void SetLevel(int levelIndex);
    /// Shows the round after that many finished ones.
    void SetRound(int levelIndex, int rounds);
    void SetDifficulty(Core::StageDifficulty difficulty);
    void SetUiHidden(bool hidden);
    void SetBoardProgress(int boardIndex, int boardCount);
    void PlayDeepBoardCleared(int clearedBoardIndex);

    void SetRemainingSeconds(float remaining);
    void SetFreezeProgress(float progress, float remainingSeconds);
    void SetFreezeActive(bool active);
    void PlayFreezeTimerVfx();
    void PlayTimeBonusAdded(int bonusSeconds);
    Vec2 TimerWorldPosition(const Camera& camera) const;
    /// Right of the timer, under the buttons, where a live event shows what the stage holds for it.
    Ref<UiRect> FeatureSlot() const { return _featureSlot; }

    void SetItemsUnlimited(bool unlimited);
    void SetItemInteractable(Core::DiruItemType item, bool interactable);
    void SetItemCount(Core::DiruItemType item, int count);
    void SetItemLocked(Core::DiruItemType item, bool locked, int unlockLevel);
    /// Empty for what is no item.
    Ref<UiRect> GetItemButtonTransform(Core::DiruItemType item) const;
    void SetTargetGuide(Core::DiruItemType item);
    /// Lets only that item's button be pressed. None frees the other buttons, and leaves the items' to the caller.
    void SetTutorialInput(Core::DiruItemType item);

    std::optional<BoardInsets> TryGetBoardBlockingInsets();
    void ApplyPreviewLandscapeLayout();
    /// For a popup of the HUD that gives way to another: the game then stays paused until that one closes.
    void HandPauseOver(UI_Popup& current, UI_Popup& replacement);
    void NotifyDevAccessClicked() { DevAccessClicked.Raise(); }

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override { PlaceBannerCloseButton(); }

    void BuildTopBar(UiRect& parent, Image& vignette);
    void BuildButtons(UiRect& parent);
    void ApplyDeepLayout(bool deep);
    void PlaceBannerCloseButton();
    void RequestBanner() const;
    void SetOtherTutorialButtonsLocked(bool locked);

    void OnRestartClicked();
    void OnHomeClicked();
    void OnPauseClicked();
    void OnCoinPanelClicked();
    void OnBannerCloseClicked();
    void OnBannerOfferClosed();
    Routine ResumeOnceUncovered();
    void PauseUnder(const Ref<UI_Popup>& popup);
    void ResumeFromPause();

    Ref<GroupAlpha> _rootGroup;
    Ref<Image> _capsule;
    /// Where the board's room begins, below the capsule.
    Ref<UiRect> _boardEdge;
    Ref<Label> _levelWord;
    Ref<Label> _levelLabel;
    Ref<HudTimer> _timer;
    Ref<UI_DeepStageProgress> _deepStageProgress;
    Ref<HudItemBar> _itemBar;
    Ref<View::FreezeTimerVfxPlayer> _freezeVfx;
    Ref<Lobby::UI_CurrencyInfo> _coinPanel;
    Ref<UiRect> _featureSlot;
    Ref<UI_Button> _restartButton;
    Ref<UI_Button> _homeButton;
    Ref<UI_Button> _pauseButton;
    Ref<UI_Button> _bannerCloseButton;
    Ref<Button> _devAccessButton;

    int _levelIndex = 0;
    bool _uiHidden = false;
    /// Whether each button could be pressed before an item tutorial locked it.
    std::vector<std::pair<Ref<Button>, bool>> _tutorialButtonStates;
    Ref<UI_Popup> _bannerNoAdsPopup;
    float _bannerPreviousTimeScale = 1.0f;
};
} // namespace Pourwell::Game
