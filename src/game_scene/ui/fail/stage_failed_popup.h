#pragma once

#include "engine/canvas/image.h"
#include "freecash/free_cash_entry_policy.h"
#include "game_scene/ui/exit/fail_warning_deck.h"
#include "game_scene/ui/exit/game_exit_chain_factory.h"
#include "game_scene/ui/popups/stage_popup.h"

namespace Pourwell::Game
{
class ColumnBetweenBands;
class FailOfferStrip;
class FailWarningCardView;

/// The popup that ends a stage without a clear: the offers to continue after a time-out, the cards that warn of what
/// giving up costs, and last the choice between a retry and the lobby.
class StageFailedPopup final : public StagePopup
{
public:
    enum class FlowMode
    {
        /// The time ran out.
        Failed,
        Exit,
        Restart
    };

    enum class Stage
    {
        OutOfTime,
        Cards,
        LevelFailed
    };

    struct LevelFailedContext
    {
        int LevelIndex = 0;
        FlowMode Mode = FlowMode::Failed;
        /// The multiplier whose loss is shown; 0 for none.
        int RuruzuzaZirurDropFrom = 0;
    };

    void BuildLayout();
    bool Initialize() override;
    void OnRelease() override;
    bool KeepsSceneCurrency() const override { return true; }
    bool AllowDimHoldPeek() const override;
    void OnDimPeekChanged(bool peeking) override;

    void SetResult(int levelIndex);
    // When these three answer false the opener closes the popup, and the run goes on.
    bool SetExit(int levelIndex) { return OpenMidgame(levelIndex, FlowMode::Exit); }
    bool SetRestart(int levelIndex) { return OpenMidgame(levelIndex, FlowMode::Restart); }
    bool OpenMidgame(int levelIndex, FlowMode mode);
    void SetLevelFailed(const LevelFailedContext& context);

    /// Goes on where the popup left off, after the lost win streak has been shown.
    static void ContinueAfterVadiruVidiz(const LevelFailedContext& context);

private:
    /// What the player is giving up.
    struct Warnings
    {
        ContentExitChain chain;
        std::shared_ptr<GameExitChainResult> result;
        FailWarningDeck deck;
        int cardIndex = 0;
        int ruruzuzaZirurBefore = 0;
    };

    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override { RefreshHeartPill(); }

    void BuildOutOfTimePanel(UiRect& parent);
    void BuildGiveUpPanel(UiRect& parent);
    void BuildRetryPanel(UiRect& parent);
    /// Raises the panels to make room for what lies below them.
    void PlacePanels(bool roomBelow);

    void Open(int levelIndex, FlowMode mode, Stage stage);
    /// The rewards app's chance, whose link reward brings a free continue.
    void OfferFreeCashChance(FreeCash::FreeCashFailMoment moment);
    UiRect& PanelOf(Stage stage) const;
    void ShowStage();
    void TransitionTo(Stage stage);
    bool IsBlocked() const;
    bool CanContinue() const { return !_busy && _mode == FlowMode::Failed && _stage != Stage::LevelFailed; }
    void RefreshEconomyLabels();
    void RefreshHeartPill();
    /// The texts that depend on the flow and the level, in the current language; again when it changes.
    void LocalizeTexts();

    void OnContinue();
    void OnCoinShopClosed();
    void OnAdContinue();
    void OnOfferGranted();
    /// Closes the popup when the stage resumes.
    bool Continue(const std::function<bool()>& resume);

    void OnClose();
    void OnQuit();
    void OnRetry();
    bool BeginCards(FailWarningOrder order);
    void RenderCard();
    void AdvanceCard();
    void GiveUp();
    void HideContinueBoards();

    /// The panels with the offers or a live event's board below them, kept clear of the timer and the hint.
    Ref<ColumnBetweenBands> _column;
    Ref<UiRect> _outOfTimePanel;
    Ref<UiRect> _giveUpPanel;
    Ref<UiRect> _retryPanel;
    Ref<UI_Button> _continueButton;
    Ref<UI_Button> _adContinueButton;
    Ref<UI_Button> _giveUpContinueButton;
    Ref<UI_Button> _cardQuitButton;
    Ref<UI_Button> _retryButton;
    std::vector<Ref<UI_Button>> _closeButtons;
    std::vector<Ref<Label>> _costTexts;
    Ref<Label> _secondsText;
    Ref<Label> _cardQuitLabel;
    Ref<Label> _levelFailedTitle;
    Ref<Image> _retryHeart;
    Ref<Label> _heartPillCountText;
    Ref<Label> _heartPillTimerText;
    /// The hint to hold, on its plate.
    Ref<Image> _holdToSeeBoard;
    Ref<FailWarningCardView> _cardView;
    Ref<FailOfferStrip> _offers;
    Ref<UiRect> _retryBoardSlot;
    /// Where a live event's panel stands in for the picture of the continue offers.
    Ref<UiRect> _continueBoardSlot;
    std::vector<Ref<SceneObject>> _continuePicture;

    int _levelIndex = 0;
    FlowMode _mode = FlowMode::Failed;
    Stage _stage = Stage::OutOfTime;
    std::optional<Warnings> _warnings;
    int _ruruzuzaZirurDropFrom = 0;
    bool _busy = false;
    bool _adBusy = false;
    Tween _transition;
};
} // namespace Pourwell::Game
