/*
 * Draws the course of a streak attempt from a snapshot of the competition service and plays the
 * animation which that snapshot has pending. Set() stores the snapshot, wires the buttons and
 * places the views at the step where the animation begins. The start is gated on the lobby
 * opening, the end of the opening transition and the panel being on top. PlayPending() builds a
 * plan and hands it to the presentation player with this panel as its view;
 * OnPresentationCompleted() then consumes the entry, offers the failure confirmation or opens the
 * reward popup. Once a second OnUpdate() reads again, and a changed flow rebinds or closes the
 * panel.
 */
#include "events/streak_competition/ui/streak_competition_panel.h"

#include "engine/canvas/image.h"
#include "engine/canvas/label.h"

#include "account/profile/profile_runtime.h"
#include "app/root/game_services.h"
#include "base/format.h"
#include "base/log.h"
#include "engine/canvas/canvas.h"
#include "events/common/ui/language_bound_text.h"
#include "events/streak_competition/streak_competition_runtime.h"
#include "events/streak_competition/ui/streak_competition_info_popup.h"
#include "events/streak_competition/ui/streak_competition_panel_presenter.h"
#include "events/streak_competition/ui/streak_competition_reward_popup.h"
#include "events/streak_competition/ui/streak_competition_sfx.h"
#include "events/streak_competition/ui/streak_competition_ui_command_guard.h"
#include "events/streak_competition/ui/ui_streak_competition_lobby_icon.h"
#include "localization/loc.h"
#include "server/time/server_time.h"
#include "ui/kit/kit.h"
#include "ui/ui_manager.h"

namespace Pourwell::StreakCompetition
{
namespace
{
using Kind = StreakCompetitionPresentationKind;
namespace Presenter = StreakCompetitionPanelPresenter;

// Used for the "count/group" label only while the panel holds no snapshot.
constexpr int DefaultGroupSize = 100;
// Timing of MoveAdvancers() in seconds: the player jumps at 0, the first rival at 0.24 and the
// next ones at 0.32, 0.40 and so on.
constexpr float AdvancerStagger = 0.08f;
constexpr float FirstAdvancerAt = 0.24f;
constexpr Vec2 PlayerDropDirection{0.0f, -180.0f};

StreakCompetitionService& Service()
{
    return StreakCompetitionRuntime::Service();
}

void LogPanelError(const std::exception& error)
{
    Log::Error("[StreakCompetitionPanel] Failure confirmation failed: {0}", error);
}

// Yields nullopt when the guarded call fails, and the callers treat that differently: OnUpdate()
// closes the panel, while Recover() keeps the snapshot it already has.
std::optional<StreakCompetitionSnapshot> ReadSnapshot()
{
    StreakCompetitionSnapshot snapshot;
    if (!StreakCompetitionUiCommandGuard::TryExecute<StreakCompetitionSnapshot>([] { return Service().Snapshot(); },
                                                                                LogPanelError, snapshot))
        return std::nullopt;
    return snapshot;
}

// The result holds positions in Participants in ascending order, not participant ids. The same
// positions key _viewsByIndex and fill the eliminated lists, so the lists can be compared
// directly.
std::vector<int> AliveIndexes(const StreakCompetitionSnapshot& snapshot)
{
    std::vector<int> alive;
    for (int index = 0; index < static_cast<int>(snapshot.Participants.size()); ++index)
    {
        if (snapshot.Participants[static_cast<std::size_t>(index)].isAlive)
            alive.push_back(index);
    }
    return alive;
}

void SetInteractable(const Ref<UI_Button>& button, bool interactable)
{
    if (button)
        button->SetInteractable(interactable);
}
} // namespace

// States in which the panel may stay open and refresh itself each second. Set() and
// RebindOrClose() close the panel for any other state.
bool StreakCompetitionPanel::NeedsSecondBoundarySynchronization(StreakCompetitionState state)
{
    return state == StreakCompetitionState::Running || state == StreakCompetitionState::FailurePending ||
           state == StreakCompetitionState::Completed;
}

// Compares only what decides the layout and the animation. Remaining time and survivor count are
// left out on purpose, because they may change from one second to the next and must not restart a
// running animation. A win count going from 3 to 4 does count as a new flow. If either side is
// missing the answer is false, even when both are.
bool StreakCompetitionPanel::IsSamePresentationFlow(const std::optional<StreakCompetitionSnapshot>& expected,
                                                    const std::optional<StreakCompetitionSnapshot>& current)
{
    if (!expected || !current)
        return false;
    const StreakCompetitionPendingPresentation& a = expected->PendingPresentation;
    const StreakCompetitionPendingPresentation& b = current->PendingPresentation;
    return expected->CycleId == current->CycleId && expected->State == current->State &&
           expected->WinCount == current->WinCount && a.kind == b.kind && a.fromStep == b.fromStep &&
           a.toStep == b.toStep && a.eliminatedIndexes == b.eliminatedIndexes;
}

bool StreakCompetitionPanel::Initialize()
{
    if (!UI_Panel::Initialize())
        return false;
    _initialized = true;
    return true;
}

// Resets the panel to a snapshot; also used by RebindOrClose() while the panel is already open. It
// leaves _openedFromLobby and _openComplete alone, so after such a rebind OnUpdate() can start the
// new pending animation without another opening.
void StreakCompetitionPanel::Set(const std::optional<StreakCompetitionSnapshot>& snapshot)
{
    Initialize();
    // The running animation belongs to the old snapshot and moves views that are about to be bound
    // again, so it has to end first.
    _presentationPlayer.Stop();
    _snapshot = snapshot ? snapshot : ReadSnapshot();
    if (!_snapshot)
        return;
    if (!NeedsSecondBoundarySynchronization(_snapshot->State))
    {
        Close();
        return;
    }
    _failureCanBeConfirmed = false;
    _presentationStarted = false;
    _rewardPopupRequested = false;
    _rewardTextBox->SetActive(false);
    HideTubeDescription();
    // From here the order matters only in that _snapshot is already set: all three calls read it
    // without a check of their own or pick their behaviour from it.
    WireButtons();
    Render();
    BindParticipants();
}

// Depends on the pending kind, so it has to run again whenever Set() takes another snapshot.
void StreakCompetitionPanel::WireButtons()
{
    // With a failure pending, the close button confirms it instead of just closing.
    // ConfirmFailure() ignores the tap until the failure animation has ended, so the button cannot
    // skip the animation.
    if (IsPending(Kind::Failure))
        _closeButton->Rebind([this] { ConfirmFailure(); });
    else
        _closeButton->Rebind([this] { Close(); });
    _infoButton->Rebind([] {
        if (const Ref<StreakCompetitionInfoPopup> info = GameServices::UI().OpenPopup<StreakCompetitionInfoPopup>())
            info->Set();
    });
    _rewardSignButton->Rebind([this] { ToggleRewardText(); });
    _failureContinueButton->Rebind([this] { ConfirmFailure(); });
    for (int tube = 0; tube < static_cast<int>(_tubeButtons.size()); ++tube)
        _tubeButtons[static_cast<std::size_t>(tube)]->Rebind([this, tube] { ToggleTubeDescription(tube); });
}

bool StreakCompetitionPanel::IsPending(Kind kind) const
{
    return _snapshot && _snapshot->PendingPresentation.kind == kind;
}

// The step at which the views stand before anything plays. With an advance from 2 to 3 pending and
// WinCount already 3, this gives 2, and the animation carries the views to 3. Without a pending
// entry it is WinCount.
int StreakCompetitionPanel::PendingOrWinStep() const
{
    if (!_snapshot)
        return 0;
    return _snapshot->PendingPresentation.kind != Kind::None ? _snapshot->PendingPresentation.fromStep
                                                             : _snapshot->WinCount;
}

// The part of the screen that is redrawn every second. It must not touch views or markers that an
// animation may be using.
void StreakCompetitionPanel::RenderSummary()
{
    const StreakCompetitionPanelPresentation header = Presenter::Present(
        _snapshot->WinCount, _snapshot->MaxWins, _snapshot->SurvivorCount, _snapshot->RemainingSeconds);
    _levelsLabel->SetText(header.LevelsLabel);
    _timerLabel->SetText(header.TimerLabel);
    // The two numbers are captured by value, so the text function does not reach into _snapshot,
    // which is replaced every second. The zeros stand for survivors and time, as only
    // RemainingLabel is taken from the result.
    SetLanguageBoundText(*_remainingLabel, [won = _snapshot->WinCount, most = _snapshot->MaxWins] {
        return Presenter::Present(won, most, 0, 0).RemainingLabel;
    });
    // While the reveal is pending the count starts at 0 and is set through SetParticipantCount();
    // writing the survivor count here each second would overwrite it.
    if (!IsPending(Kind::ParticipantReveal))
        ShowParticipantCount(_snapshot->SurvivorCount);
    _rewardSignImage->SetSpriteKey(Presenter::SelectRewardSignSprite<std::string>(
        _snapshot->IsDoubleReward, "common/coin_pile_4", "common/coin_pile_6"));
    _courseDoubleRewardMarker->SetActive(_snapshot->IsDoubleReward);
}

void StreakCompetitionPanel::Render()
{
    RenderSummary();
    // Clamped to 0..MaxWins. With MaxWins 7 and 3 wins, blocks 0 to 2 are marked completed and
    // block 3 current; with 7 wins all seven are completed and no block is current.
    const int won = std::max(0, std::min(_snapshot->MaxWins, _snapshot->WinCount));
    for (int k = 0; k < static_cast<int>(_completedBlockMarkers.size()); ++k)
        _completedBlockMarkers[static_cast<std::size_t>(k)]->SetActive(k < won);
    for (int k = 0; k < static_cast<int>(_currentBlockMarkers.size()); ++k)
        _currentBlockMarkers[static_cast<std::size_t>(k)]->SetActive(k == won && won < _snapshot->MaxWins);
    RefreshTubeInteractivity();
    _failureActionRoot->SetActive(false);
    SetFailureInfoVisible(false);
}

// Negative counts are shown as 0, so -2 in a group of 100 reads "0/100".
void StreakCompetitionPanel::ShowParticipantCount(int count)
{
    const int group = _snapshot ? _snapshot->GroupSize : DefaultGroupSize;
    _participantCountLabel->SetText(Format("{0}/{1}", std::max(0, count), group));
}

// Has to run after a change of either input it combines: _inputEnabled or the win count.
void StreakCompetitionPanel::RefreshTubeInteractivity()
{
    const int winCount = _snapshot ? _snapshot->WinCount : 0;
    for (int tube = 0; tube < static_cast<int>(_tubeButtons.size()); ++tube)
    {
        const bool interactable = _inputEnabled && Presenter::IsTubeTapAllowed(tube, winCount);
        UI_Button& button = *_tubeButtons[static_cast<std::size_t>(tube)];
        button.SetInteractable(interactable);
        // A tube that can no longer be tapped could not close its own description, so the
        // description is hidden along with the tap.
        if (!interactable && _describedTube && _describedTube.Get() == &button.GetRect())
            HideTubeDescription();
    }
}

// Chooses which rivals get one of the few views, in order of priority and without repeats. After
// an advance or victory, the first eliminated rival comes first so that a fall can be seen; then
// living roster members, then, for other kinds, the eliminated, and finally any living rival.
// Example with room for 3, eliminated {4, 7} and roster {2, 4, 5} where 4 is out: an advance gives
// {4, 2, 5}, a failure gives {2, 5, 4}.
std::vector<int> StreakCompetitionPanel::VisibleRepresentatives(int capacity) const
{
    const StreakCompetitionPendingPresentation& pending = _snapshot->PendingPresentation;
    const int target = Presenter::VisibleRepresentativeCount(capacity, PendingOrWinStep());
    const int participants = static_cast<int>(_snapshot->Participants.size());
    std::vector<int> visible;
    // Every candidate passes through here, which enforces the size limit, the index range and
    // uniqueness in one place. Later passes may therefore offer the same index again.
    const auto take = [&](int index) {
        if (static_cast<int>(visible.size()) < target && index >= 0 && index < participants &&
            std::ranges::find(visible, index) == visible.end())
            visible.push_back(index);
    };
    const bool advanced = pending.kind == Kind::StepAdvanced || pending.kind == Kind::Victory;
    if (advanced && !pending.eliminatedIndexes.empty())
        take(pending.eliminatedIndexes.front());
    for (const int index : _snapshot->RosterIndexes)
    {
        if (index >= 0 && index < participants && _snapshot->Participants[static_cast<std::size_t>(index)].isAlive)
            take(index);
    }
    if (!advanced)
    {
        for (const int index : pending.eliminatedIndexes)
            take(index);
    }
    for (const int index : AliveIndexes(*_snapshot))
        take(index);
    return visible;
}

// Steps outside the course land on its nearest end: with 6 targets, step 9 uses target 5 and step
// -1 uses target 0. Null only when there are no targets.
UiRect* StreakCompetitionPanel::TargetFor(int step) const
{
    if (_stepTargets.empty())
        return nullptr;
    const int clamped = std::clamp(step, 0, static_cast<int>(_stepTargets.size()) - 1);
    return _stepTargets[static_cast<std::size_t>(clamped)].Get();
}

// Inside a tube the offset is fitted to the tube's size and the target's place in it. Step 0, or a
// target without a parent, falls back to the general layout. The slot keeps views at the same step
// apart.
Vec2 StreakCompetitionPanel::OffsetFor(int slot, int step) const
{
    const UiRect* target = TargetFor(step);
    const UiRect* tube = target ? target->Parent() : nullptr;
    if (step > 0 && tube)
        return Presenter::TubeProfileOffset(slot, tube->Size(), target->AnchoredPosition());
    return Presenter::ProfileOffset(slot, step);
}

// Assigns the chosen rivals to views and puts everybody at the starting step. Both maps are
// rebuilt from nothing, since an entry from an earlier snapshot would let an animation move a view
// that now shows someone else.
void StreakCompetitionPanel::BindParticipants()
{
    _viewsByIndex.clear();
    _slotsByIndex.clear();
    const Profile::ProfileService& profile = Profile::ProfileRuntime::Profile();
    _playerView->BindPlayer(&profile);
    const std::vector<int> visible = VisibleRepresentatives(static_cast<int>(_participantViews.size()));
    for (int slot = 0; slot < static_cast<int>(_participantViews.size()); ++slot)
    {
        const Ref<StreakCompetitionParticipantView>& view = _participantViews[static_cast<std::size_t>(slot)];
        if (!view)
            continue;
        if (slot >= static_cast<int>(visible.size()))
        {
            view->SetActive(false);
            continue;
        }
        const int index = visible[static_cast<std::size_t>(slot)];
        // VisibleRepresentatives() has already dropped indexes outside Participants, so none is
        // checked here.
        const StreakCompetitionParticipantSaveData& rival = _snapshot->Participants[static_cast<std::size_t>(index)];
        view->SetActive(true);
        view->BindParticipant(&profile, rival.avatarId, rival.frameId);
        _viewsByIndex[index] = view;
        _slotsByIndex[index] = slot;
    }
    const int step = PendingOrWinStep();
    const bool revealing = IsPending(Kind::ParticipantReveal);
    const std::vector<int>& eliminated = _snapshot->PendingPresentation.eliminatedIndexes;
    // The last argument is false while a reveal is pending, leaving it to RevealPlayer() and
    // RevealParticipant() to bring the views in.
    _playerView->ResetAt(TargetFor(step), OffsetFor(Presenter::PlayerSlot, step), !revealing);
    for (const auto& [index, view] : _viewsByIndex)
    {
        const bool alive = _snapshot->Participants[static_cast<std::size_t>(index)].isAlive;
        // A rival in the eliminated list may already be marked as not alive, but is still needed
        // at the starting step so that the animation can drop it from there.
        const bool falling = std::ranges::find(eliminated, index) != eliminated.end();
        view->ResetAt(TargetFor(step), OffsetFor(_slotsByIndex[index], step), !revealing && (alive || falling));
    }
    _playerView->BringToFront();
    ShowParticipantCount(revealing ? 0 : _snapshot->SurvivorCount);
}

// Any open popup makes this false, so animations and the guide wait until the panel itself is in
// front.
bool StreakCompetitionPanel::IsTopVisible() const
{
    if (!IsActiveAndEnabled() || !Object().IsActiveInHierarchy())
        return false;
    UIManager& ui = GameServices::UI();
    return ui.GetLatestPanel().Get() == this && !ui.GetLatestPopup();
}

// May be called any number of times: it does nothing until the gate opens, and
// _presentationStarted then lets it through once until Set(), RebindOrClose(), OnDisable() or
// OnRelease() clears the flag.
void StreakCompetitionPanel::TryStartPendingPresentation()
{
    if (_presentationStarted || !_snapshot)
        return;
    if (!Presenter::CanStartPendingPresentation(_openedFromLobby, _openComplete, IsTopVisible()))
        return;
    _presentationStarted = true;
    if (_snapshot->PendingPresentation.kind == Kind::None)
    {
        SetPresentationInputEnabled(true);
        return;
    }
    // Input is shut off before playing so that no tap can close or change the panel under a
    // running animation.
    SetPresentationInputEnabled(false);
    PlayPending();
}

// This call and OnOpenComplete() may come in either order. Each sets its own flag and tries again,
// so the later one starts the animation or the guide.
void StreakCompetitionPanel::NotifyOpenedFromLobby()
{
    _openedFromLobby = true;
    TryStartPendingPresentation();
    if (_snapshot && _snapshot->PendingPresentation.kind == Kind::None)
        TryOpenFirstGuide();
}

void StreakCompetitionPanel::OnOpenComplete()
{
    _openComplete = true;
    TryStartPendingPresentation();
    if (_snapshot && _snapshot->PendingPresentation.kind == Kind::None)
        TryOpenFirstGuide();
}

// The guide opens only with nothing pending; after a reveal, OnPresentationCompleted() calls this
// again.
void StreakCompetitionPanel::TryOpenFirstGuide()
{
    if (!_snapshot || _snapshot->GuideCompleted || _snapshot->State != StreakCompetitionState::Running ||
        _snapshot->PendingPresentation.kind != Kind::None || !_openedFromLobby || !_openComplete || !IsTopVisible())
        return;
    const Ref<StreakCompetitionInfoPopup> info = GameServices::UI().OpenPopup<StreakCompetitionInfoPopup>();
    // Marked completed only once the popup exists and Set() accepted it; otherwise a later call
    // can try again. The new read brings the changed GuideCompleted into _snapshot.
    if (info && info->Set())
    {
        Service().MarkGuideCompleted();
        _snapshot = ReadSnapshot();
    }
}

// Requires a snapshot. The plan is kept in the member _plan because the player is given a pointer
// to it.
void StreakCompetitionPanel::PlayPending()
{
    const StreakCompetitionPendingPresentation& pending = _snapshot->PendingPresentation;
    const std::vector<int> alive = AliveIndexes(*_snapshot);
    const std::vector<int>& eliminated = pending.eliminatedIndexes;
    switch (pending.kind)
    {
    case Kind::ParticipantReveal:
        _plan = StreakCompetitionPresentationPlanner::ParticipantReveal(_snapshot->GroupSize);
        break;
    case Kind::StepAdvanced:
        _plan = StreakCompetitionPresentationPlanner::StepAdvanced(pending.fromStep, pending.toStep, alive, eliminated);
        break;
    case Kind::Victory:
        _plan = StreakCompetitionPresentationPlanner::Victory(pending.fromStep, pending.toStep, alive, eliminated);
        break;
    case Kind::Failure:
    {
        std::vector<int> survivors;
        // An eliminated rival can still be listed as alive here, and must not both advance and
        // fall. Alive {1, 2, 3} with eliminated {2} leaves survivors {1, 3}.
        std::ranges::copy_if(alive, std::back_inserter(survivors),
                             [&](int index) { return std::ranges::find(eliminated, index) == eliminated.end(); });
        _plan = StreakCompetitionPresentationPlanner::Failure(pending.fromStep, pending.toStep, survivors, eliminated);
        break;
    }
    default:
        // Nothing will play for this kind, so the input shut off by TryStartPendingPresentation()
        // has to be given back here.
        SetPresentationInputEnabled(true);
        return;
    }
    // Copied because pending refers into _snapshot, which OnUpdate() replaces while the animation
    // is running.
    const Kind kind = pending.kind;
    _presentationPlayer.Play(Object(), &*_plan, this, [this, kind] { OnPresentationCompleted(kind); });
}

// Runs when a plan has been played. Reveal and advance are consumed at once, whereas a failure
// waits for the player's confirmation and a victory goes on to the reward popup without being
// consumed here.
void StreakCompetitionPanel::OnPresentationCompleted(Kind kind)
{
    if (!IsActiveAndEnabled())
        return;
    switch (kind)
    {
    case Kind::ParticipantReveal:
        if (Service().ConsumePendingPresentation(Kind::ParticipantReveal))
        {
            // Reading again straight away keeps _snapshot in step with the service. With the old
            // pending entry still held, the next comparison in OnUpdate() could see a different
            // flow and rebind the panel.
            _snapshot = ReadSnapshot();
            TryOpenFirstGuide();
        }
        break;
    case Kind::StepAdvanced:
        if (Service().ConsumePendingPresentation(Kind::StepAdvanced))
            _snapshot = ReadSnapshot();
        break;
    case Kind::Failure:
        _failureCanBeConfirmed = true;
        _failureActionRoot->SetActive(true);
        SetFailureInfoVisible(true);
        StreakCompetitionSfx::Play(StreakCompetitionSfxKind::Fail);
        break;
    case Kind::Victory:
    {
        const std::optional<StreakCompetitionSnapshot> fresh = ReadSnapshot();
        // The competition may have moved on during the animation, so the reward opens only if the
        // service still reports the same flow.
        if (!IsSamePresentationFlow(_snapshot, fresh))
        {
            RebindOrClose(fresh);
            return;
        }
        _snapshot = fresh;
        OpenRewardPopup();
        break;
    }
    default:
        break;
    }
}

void StreakCompetitionPanel::OpenRewardPopup()
{
    if (_rewardPopupRequested || !_snapshot)
        return;
    // Set before the popup is opened, so a second call cannot open another one; cleared by Set()
    // and OnRelease().
    _rewardPopupRequested = true;
    if (const Ref<StreakCompetitionRewardPopup> popup = GameServices::UI().OpenPopup<StreakCompetitionRewardPopup>())
        popup->Set(*_snapshot);
}

// Swaps the rules for the failure text. On the first failure it also creates a transparent button
// over the whole panel, so that a tap anywhere confirms; later calls reuse it.
void StreakCompetitionPanel::SetFailureInfoVisible(bool failed)
{
    _rulesInfoRoot->SetActive(!failed);
    _failedInfoRoot->SetActive(failed);
    if (failed && !_failureScreenButton)
    {
        UiRect& tap = RootRect().CreateChild("FailureScreenTap");
        tap.Stretch();
        tap.Add<Image>(Color::Clear());
        UI_Button& button = Kit::MakeButton(tap);
        button.Rebind([this] { ConfirmFailure(); });
        _failureScreenButton = button;
    }
    if (!_failureScreenButton)
        return;
    // Follows the current input state, as the failure text can appear while input is still off.
    // SetPresentationInputEnabled() updates this button later.
    _failureScreenButton->SetInteractable(_inputEnabled);
    _failureScreenButton->SetActive(failed);
    // Moved to the end of the siblings so that it lies above the other elements and receives the
    // tap.
    if (failed)
        _failureScreenButton->Object().SetAsLastSibling();
}

// Reached from several buttons. The outcomes are: the guarded call fails and Recover() runs; the
// service accepts and the panel closes; it refuses with the flow unchanged and the buttons work
// again; or the flow has changed and the panel rebinds or closes.
void StreakCompetitionPanel::ConfirmFailure()
{
    if (!_failureCanBeConfirmed)
        return;
    // Cleared before the service is called, so a second tap cannot send the confirmation twice.
    // Each path that leaves the failure on screen has to set it again.
    _failureCanBeConfirmed = false;
    try
    {
        StreakCompetitionCommandResult result;
        if (!StreakCompetitionUiCommandGuard::TryExecute<StreakCompetitionCommandResult>(
                [] { return Service().ConfirmFailurePresentation(); }, LogPanelError, result))
        {
            Recover();
            return;
        }
        if (result.Succeeded)
        {
            // The lobby icon takes the new snapshot before the panel closes and the lobby comes
            // into view.
            UI_StreakCompetitionLobbyIcon::RefreshActive(result.Snapshot);
            Close();
            return;
        }
        if (IsSamePresentationFlow(_snapshot, result.Snapshot))
            RestoreConfirmationInput(result.Snapshot);
        else
            RebindOrClose(result.Snapshot);
    }
    catch (const std::exception& error)
    {
        LogPanelError(error);
        Recover();
    }
}

// After an error the service may or may not have moved on, so its state is read again. If that
// read fails too, the old snapshot is kept and the player can retry.
void StreakCompetitionPanel::Recover()
{
    const std::optional<StreakCompetitionSnapshot> fresh = ReadSnapshot();
    if (fresh && !IsSamePresentationFlow(_snapshot, fresh))
    {
        RebindOrClose(fresh);
        return;
    }
    RestoreConfirmationInput(fresh ? fresh : _snapshot);
}

// Puts the panel back as it was when the failure animation ended, without playing it again.
void StreakCompetitionPanel::RestoreConfirmationInput(const std::optional<StreakCompetitionSnapshot>& snapshot)
{
    _snapshot = snapshot;
    _failureCanBeConfirmed = true;
    _failureActionRoot->SetActive(true);
    SetFailureInfoVisible(true);
    SetPresentationInputEnabled(true);
}

// The flags are cleared before either branch. Set() gets only a present snapshot here, so it does
// not fall back to reading one itself.
void StreakCompetitionPanel::RebindOrClose(const std::optional<StreakCompetitionSnapshot>& snapshot)
{
    _presentationPlayer.Stop();
    _failureCanBeConfirmed = false;
    _presentationStarted = false;
    if (snapshot && NeedsSecondBoundarySynchronization(snapshot->State))
        Set(snapshot);
    else
        Close();
}

void StreakCompetitionPanel::OnUpdate()
{
    if (!_snapshot || !NeedsSecondBoundarySynchronization(_snapshot->State) || IsClosing())
        return;
    const std::int64_t now = Server::ServerTime::NowUnix();
    // The work is done once per server second rather than every frame. The smallest int64 as
    // starting value makes the first update always refresh.
    if (now != _lastDisplayedSecond)
    {
        _lastDisplayedSecond = now;
        const std::optional<StreakCompetitionSnapshot> fresh = ReadSnapshot();
        // A failed read also counts as a different flow, and RebindOrClose() then closes the
        // panel.
        if (!IsSamePresentationFlow(_snapshot, fresh))
        {
            RebindOrClose(fresh);
            return;
        }
        _snapshot = fresh;
        RenderSummary();
    }
    // Catches animations that could not start earlier, for example because a popup was in front or
    // because Set() rebound the panel.
    if (!_presentationStarted && !_presentationPlayer.IsPlaying() &&
        _snapshot->PendingPresentation.kind != Kind::None && IsTopVisible())
        TryStartPendingPresentation();
}

// Clears the opening flags, so the next showing has to report both the lobby opening and the end
// of the transition before anything plays.
void StreakCompetitionPanel::OnDisable()
{
    _presentationPlayer.Stop();
    _presentationStarted = false;
    _openedFromLobby = false;
    _openComplete = false;
    UI_Panel::OnDisable();
}

void StreakCompetitionPanel::OnRelease()
{
    _presentationPlayer.Stop();
    for (const Ref<UI_Button>& button : {_closeButton, _infoButton, _failureContinueButton})
    {
        if (button)
            button->ClearEvents();
    }
    _failureCanBeConfirmed = false;
    _presentationStarted = false;
    _rewardPopupRequested = false;
    _openedFromLobby = false;
    _openComplete = false;
    // Back to the starting value, so a reused panel refreshes on its first update even within the
    // same second.
    _lastDisplayedSecond = std::numeric_limits<std::int64_t>::min();
    UI_Panel::OnRelease();
}

void StreakCompetitionPanel::SetPresentationInputEnabled(bool enabled)
{
    _interactionGroup->SetInteractable(enabled);
    // Hits stay blocked even while input is off; otherwise taps during an animation could reach
    // what lies behind the panel.
    _interactionGroup->SetBlocksHits(true);
    for (const Ref<UI_Button>& button :
         {_closeButton, _infoButton, _rewardSignButton, _failureContinueButton, _failureScreenButton})
        SetInteractable(button, enabled);
    // Has to be stored before the refresh, which reads it to decide whether tubes accept taps.
    _inputEnabled = enabled;
    RefreshTubeInteractivity();
}

std::optional<Tween> StreakCompetitionPanel::RevealPlayer(float duration)
{
    return _playerView ? _playerView->Reveal(duration) : std::nullopt;
}

// Plans may name any participant, but only a few have a view. For the rest nullopt says that there
// is nothing to animate; the move and drop methods follow the same rule.
std::optional<Tween> StreakCompetitionPanel::RevealParticipant(int participantIndex, float duration)
{
    const auto found = _viewsByIndex.find(participantIndex);
    return found != _viewsByIndex.end() && found->second ? found->second->Reveal(duration) : std::nullopt;
}

void StreakCompetitionPanel::SetParticipantCount(int count)
{
    ShowParticipantCount(count);
}

std::optional<Tween> StreakCompetitionPanel::MovePlayerTo(int step, float duration)
{
    return _playerView ? _playerView->MoveTo(TargetFor(step), OffsetFor(Presenter::PlayerSlot, step), duration)
                       : std::nullopt;
}

std::optional<Tween> StreakCompetitionPanel::MoveParticipantTo(int participantIndex, int step, float duration)
{
    const auto found = _viewsByIndex.find(participantIndex);
    if (found == _viewsByIndex.end() || !found->second)
        return std::nullopt;
    return found->second->MoveTo(TargetFor(step), OffsetFor(_slotsByIndex[participantIndex], step), duration);
}

// Combines the player's jump and the rivals' jumps into one sequence, with a jump sound at each
// launch. Rivals without a view take up no time: for {4, 9, 2} with no view for 9, rival 4 starts
// at 0.24 and rival 2 at 0.32. Without a player tween the rivals start at 0.
std::optional<Tween> StreakCompetitionPanel::MoveAdvancers(std::span<const int> participantIndexes, int toStep,
                                                           float duration)
{
    Sequence sequence(Object());
    bool inserted = false;
    const auto insert = [&](float at, const Tween& move) {
        sequence.Insert(at, move);
        sequence.InsertCallback(at + StreakCompetitionParticipantView::JumpLaunchDelay,
                                [] { StreakCompetitionSfx::Play(StreakCompetitionSfxKind::Jump); });
        inserted = true;
    };
    float at = 0.0f;
    if (const std::optional<Tween> player = MovePlayerTo(toStep, duration))
    {
        insert(0.0f, *player);
        at = FirstAdvancerAt;
    }
    for (const int index : participantIndexes)
    {
        if (const std::optional<Tween> move = MoveParticipantTo(index, toStep, duration))
        {
            insert(at, *move);
            at += AdvancerStagger;
        }
    }
    if (!inserted)
    {
        // The sequence already exists at this point, so an empty one is ended before reporting
        // that nothing moves.
        sequence.Kill();
        return std::nullopt;
    }
    // Holds its own reference, so the callback does not go through the panel. It runs after the
    // last jump and lifts the player above rivals at the same step.
    const Ref<StreakCompetitionParticipantView> player = _playerView;
    sequence.AppendCallback([player] {
        if (player)
            player->BringToFront();
    });
    return sequence;
}

// Used without the player: all rivals that have a view start together at 0 instead of one after
// another.
std::optional<Tween> StreakCompetitionPanel::MoveSurvivors(std::span<const int> participantIndexes, int toStep,
                                                           float duration)
{
    Sequence sequence(Object());
    bool moved = false;
    for (const int index : participantIndexes)
    {
        if (const std::optional<Tween> move = MoveParticipantTo(index, toStep, duration))
        {
            sequence.Insert(0.0f, *move);
            sequence.InsertCallback(StreakCompetitionParticipantView::JumpLaunchDelay,
                                    [] { StreakCompetitionSfx::Play(StreakCompetitionSfxKind::Jump); });
            moved = true;
        }
    }
    if (!moved)
    {
        sequence.Kill();
        return std::nullopt;
    }
    return sequence;
}

std::optional<Tween> StreakCompetitionPanel::DropPlayer(float duration)
{
    return _playerView ? _playerView->Drop(PlayerDropDirection, duration) : std::nullopt;
}

std::optional<Tween> StreakCompetitionPanel::DropParticipant(int participantIndex, int directionIndex, float duration)
{
    const auto found = _viewsByIndex.find(participantIndex);
    if (found == _viewsByIndex.end() || !found->second)
        return std::nullopt;
    return found->second->Drop(Presenter::DropDirection(directionIndex), duration);
}

// The reward text and a tube description are never left open together; each toggle hides the other
// first.
void StreakCompetitionPanel::ToggleRewardText()
{
    HideTubeDescription();
    if (_rewardTextBox)
        _rewardTextBox->SetActive(!_rewardTextBox->IsActiveSelf());
}

void StreakCompetitionPanel::ToggleTubeDescription(int tube)
{
    if (!_tubeDescription || tube < 0 || tube >= static_cast<int>(_tubeButtons.size()))
        return;
    _rewardTextBox->SetActive(false);
    UiRect& ring = _tubeButtons[static_cast<std::size_t>(tube)]->GetRect();
    // A second tap on the described tube closes the description; a tap on another tube moves it
    // there.
    if (_describedTube && _describedTube.Get() == &ring)
    {
        HideTubeDescription();
        return;
    }
    const UiRect& tubeRect = *ring.Parent();
    const std::vector<int>& targets = _snapshot->SurvivorTargets;
    // Tubes count from 0 while levels are shown from 1: tube 2 is labelled level 3 and uses
    // SurvivorTargets[2]. A tube beyond the list shows 0 people.
    const int survivors = tube < static_cast<int>(targets.size()) ? targets[static_cast<std::size_t>(tube)] : 0;
    SetLanguageBoundText(*_tubeDescriptionLabel, [tube, survivors] {
        return Format("{0}\n{1} {2:N0}", Loc::Get("Common_LvN", tube + 1), Loc::Get("IQ_People"), survivors);
    });
    _tubeDescription->SetAnchoredPosition(
        Presenter::TubeDescriptionPosition(tubeRect.AnchoredPosition(), tubeRect.Height(), _tubeDescription->Height()));
    _tubeDescription->SetActive(true);
    _tubeDescription->Object().SetAsLastSibling();
    _describedTube = ring;
}

// Also forgets the described tube; otherwise the next tap on it would be taken as a request to
// close.
void StreakCompetitionPanel::HideTubeDescription()
{
    if (_tubeDescription)
        _tubeDescription->SetActive(false);
    _describedTube = nullptr;
}
} // namespace Pourwell::StreakCompetition
