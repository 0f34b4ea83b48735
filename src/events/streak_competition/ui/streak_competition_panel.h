/*
 * Declares the panel that shows a streak attempt and is at the same time the view its own
 * presentation player animates. The public overrides are the player's way in: they return a tween
 * to run, or nullopt when there is nothing to move. Private methods draw from one stored snapshot,
 * while a set of flags decides when an animation may start and when a failure may be confirmed.
 * Participants are addressed by their index in the snapshot, steps by their place on the course.
 */
#pragma once

#include "events/streak_competition/streak_competition_snapshot.h"
#include "events/streak_competition/ui/streak_competition_participant_view.h"
#include "events/streak_competition/ui/streak_competition_presentation.h"
#include "ui/ui_panel.h"
#include "ui/widgets/ui_button.h"

#include <limits>
#include <map>
#include <optional>
#include <vector>

namespace Pourwell::StreakCompetition
{
/// The course of an attempt: a tube for each step after the start, the player and a few rivals at the player's step,
/// the levels won, the time left and the players still in. When it is the top screen it plays what the competition
/// still owes the player, then tells the service, confirms a failure, or hands over to the reward.
class StreakCompetitionPanel final : public UI_Panel, public IStreakCompetitionPresentationView
{
public:
    /// Its open states.
    static bool NeedsSecondBoundarySynchronization(StreakCompetitionState state);
    // True only if both snapshots exist and would give the same course and animation; clock and
    // survivor count may differ.
    static bool IsSamePresentationFlow(const std::optional<StreakCompetitionSnapshot>& expected,
                                       const std::optional<StreakCompetitionSnapshot>& current);

    void BuildLayout();
    /// Without a snapshot the service's; closes for one that is not open.
    void Set(const std::optional<StreakCompetitionSnapshot>& snapshot);
    /// Lets the panel play what is pending.
    void NotifyOpenedFromLobby();

    bool Initialize() override;
    void OnRelease() override;

    // Also decides whether tubes can be tapped, together with the win count.
    void SetPresentationInputEnabled(bool enabled) override;
    std::optional<Tween> RevealPlayer(float duration) override;
    std::optional<Tween> RevealParticipant(int participantIndex, float duration) override;
    void SetParticipantCount(int count) override;
    // The player jumps along with the given rivals here; MoveSurvivors() moves rivals only.
    std::optional<Tween> MoveAdvancers(std::span<const int> participantIndexes, int toStep, float duration) override;
    std::optional<Tween> MoveSurvivors(std::span<const int> participantIndexes, int toStep, float duration) override;
    std::optional<Tween> DropPlayer(float duration) override;
    std::optional<Tween> DropParticipant(int participantIndex, int directionIndex, float duration) override;

protected:
    bool UsesTransition() const override { return true; }
    void OnOpenComplete() override;

private:
    void OnDisable() override;
    void OnUpdate() override;

    void WireButtons();
    void Render();
    void RenderSummary();
    void ShowParticipantCount(int count);
    void RefreshTubeInteractivity();
    // Returns at most capacity participant indexes, without repeats; the position in the result
    // becomes the view slot.
    std::vector<int> VisibleRepresentatives(int capacity) const;
    UiRect* TargetFor(int step) const;
    Vec2 OffsetFor(int slot, int step) const;
    void BindParticipants();
    int PendingOrWinStep() const;
    bool IsPending(StreakCompetitionPresentationKind kind) const;

    bool IsTopVisible() const;
    void TryStartPendingPresentation();
    void TryOpenFirstGuide();
    void PlayPending();
    void OnPresentationCompleted(StreakCompetitionPresentationKind kind);
    void OpenRewardPopup();
    void SetFailureInfoVisible(bool failed);
    void ConfirmFailure();
    void Recover();
    void RestoreConfirmationInput(const std::optional<StreakCompetitionSnapshot>& snapshot);
    // Needs a snapshot other than _snapshot itself, since Set() assigns to that member.
    void RebindOrClose(const std::optional<StreakCompetitionSnapshot>& snapshot);
    std::optional<Tween> MovePlayerTo(int step, float duration);
    std::optional<Tween> MoveParticipantTo(int participantIndex, int step, float duration);
    void ToggleRewardText();
    void ToggleTubeDescription(int tube);
    void HideTubeDescription();

    Ref<UI_Button> _closeButton;
    Ref<UI_Button> _infoButton;
    Ref<UI_Button> _failureContinueButton;
    Ref<SceneObject> _failureActionRoot;
    Ref<SceneObject> _rulesInfoRoot;
    Ref<SceneObject> _failedInfoRoot;
    Ref<GroupAlpha> _interactionGroup;
    Ref<Label> _levelsLabel;
    Ref<Label> _timerLabel;
    Ref<Label> _remainingLabel;
    Ref<Label> _participantCountLabel;
    Ref<Image> _rewardSignImage;
    Ref<UI_Button> _rewardSignButton;
    Ref<SceneObject> _rewardTextBox;
    Ref<SceneObject> _courseDoubleRewardMarker;
    // Indexed by step, with entry 0 for the start; a target's parent is taken as its tube.
    std::vector<Ref<UiRect>> _stepTargets;
    std::vector<Ref<SceneObject>> _completedBlockMarkers;
    std::vector<Ref<SceneObject>> _currentBlockMarkers;
    std::vector<Ref<UI_Button>> _tubeButtons;
    Ref<UiRect> _tubeDescription;
    Ref<Label> _tubeDescriptionLabel;
    Ref<StreakCompetitionParticipantView> _playerView;
    std::vector<Ref<StreakCompetitionParticipantView>> _participantViews;

    // Holds only participants that currently have a view, so a lookup may find nothing. Filled
    // together with _slotsByIndex and valid until the next binding.
    std::map<int, Ref<StreakCompetitionParticipantView>> _viewsByIndex;
    std::map<int, int> _slotsByIndex;
    StreakCompetitionPresentationPlayer _presentationPlayer;
    std::optional<StreakCompetitionSnapshot> _snapshot;
    // The player receives a pointer to this plan, so it must not be replaced or reset while an
    // animation runs.
    std::optional<StreakCompetitionPresentationPlan> _plan;
    std::int64_t _lastDisplayedSecond = std::numeric_limits<std::int64_t>::min();
    // True only between the end of the failure animation and the confirmation.
    bool _failureCanBeConfirmed = false;
    bool _presentationStarted = false;
    bool _rewardPopupRequested = false;
    bool _inputEnabled = true;
    // This and _openComplete must both be set before a presentation or the guide starts; disabling
    // the panel clears both.
    bool _openedFromLobby = false;
    bool _openComplete = false;
    bool _initialized = false;
    // The button rect of the tube whose description is open, or null.
    Ref<UiRect> _describedTube;
    // Null until the first failure is shown, then kept and reused.
    Ref<UI_Button> _failureScreenButton;
};
} // namespace Pourwell::StreakCompetition
