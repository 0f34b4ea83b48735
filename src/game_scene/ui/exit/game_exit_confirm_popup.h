#pragma once

#include "game_scene/ui/exit/game_exit_chain_factory.h"
#include "game_scene/ui/popups/stage_popup.h"

namespace Pourwell::Game
{
class FailWarningCardView;

/// Confirms leaving or restarting a stage: first the heart that it costs, then what the live events lose. It also shows
/// a caller's own warnings.
class GameExitConfirmPopup final : public StagePopup
{
public:
    using Presentations = std::vector<ContentExitWarningPresentation>;

    void BuildLayout();
    bool Initialize() override;
    void OnRelease() override;
    void OnDimClicked() override { CloseWithCancel(); }

    void SetExit(int levelIndex) { ShowHeartConfirmation(levelIndex, StageExitIntent::Home); }
    void SetRetry(int levelIndex) { ShowHeartConfirmation(levelIndex, StageExitIntent::Retry); }
    /// The popup closes before onConfirmed runs.
    void SetContentWarning(int levelIndex, const ContentExitWarningPresentation& presentation,
                           std::function<void()> onConfirmed);
    /// At least one.
    void SetContentWarnings(int levelIndex, const Presentations& presentations, std::function<void()> onConfirmed);

private:
    void OnEnable() override;
    void OnDisable() override;

    void ShowHeartConfirmation(int levelIndex, StageExitIntent intent);
    void ShowWarnings(const Presentations& presentations, std::function<void()> onConfirmed);
    void ShowPresentations(const Presentations& presentations);
    /// What is shown, in the current language; again when it changes.
    void LocalizeTexts();
    void BuildList(const Presentations& presentations);
    void OnConfirm();
    void RunExitChain();
    void Leave(const GameExitChainResult& result);
    void CloseWithCancel();

    Ref<Label> _titleLabel;
    Ref<Label> _confirmLabel;
    Ref<UI_Button> _confirmButton;
    Ref<UI_Button> _closeButton;
    Ref<FailWarningCardView> _cardView;
    Ref<UiRect> _listRoot;

    StageExitIntent _intent = StageExitIntent::Home;
    int _levelIndex = 0;
    /// Set while warnings are shown.
    std::function<void()> _onWarningConfirmed;
    Presentations _shownWarnings;
    /// The chain whose warnings are shown, which words them again in another language; none for a caller's own.
    std::optional<ContentExitChain> _warningChain;
    /// On the unscaled clock.
    float _confirmUnlockAt = 0.0f;
    bool _transitionPending = false;
};
} // namespace Pourwell::Game
