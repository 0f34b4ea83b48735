/*
 * Shows the tower and replays the player's change of level as a chain: a bind lays out the column,
 * plays the rise or sink, claims the chests reached, plays their opening and waits for their
 * rewards to land. Most steps hand over through callbacks that carry the version number of their
 * bind, so that a late one can't end a newer presentation. The layout must stand before the gauge
 * is bound, because the marker heights are read back from it. The first guide popup is tried again
 * on each update until the chain and the opening are over, and a release resets this state for the
 * next opening.
 */
#include "events/coral_garden/ui/coral_garden_panel.h"
#include "events/coral_garden/ui/coral_garden_reward_fly_requests.h"

#include "app/root/game_services.h"
#include "base/log.h"
#include "engine/animation/ui_rig.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/canvas/label.h"
#include "engine/canvas/scroll_view.h"
#include "engine/system/engine_state.h"
#include "events/common/ui/coral_garden_panel_presenter.h"
#include "events/coral_garden/coral_garden_runtime.h"
#include "events/coral_garden/ui/coral_garden_chest_desc_box.h"
#include "events/coral_garden/ui/coral_garden_choreography_player.h"
#include "events/coral_garden/ui/coral_garden_info_popup.h"
#include "events/coral_garden/ui/coral_garden_lobby_icon.h"
#include "localization/loc.h"
#include "server/time/server_time.h"
#include "ui/item_icon_set.h"
#include "ui/reward_fly/reward_fly.h"
#include "ui/reward_fly/reward_fly_plan.h"
#include "ui/widgets/ui_button.h"

#include <cmath>

namespace Pourwell::CoralGarden
{
namespace
{
/// Markers stand at the middle of their platform.
constexpr float MarkerLift = 75.0f;

// The tolerance grows with the values: around 1920 it is about 0.002. The tiny floor keeps it
// above 0 when both are 0, as the strict comparison would otherwise call two equal zeros
// different.
bool IsApproximately(float a, float b)
{
    return std::abs(a - b) < std::max(1e-6f * std::max(std::abs(a), std::abs(b)), 8.0f * 1.17549435e-38f);
}
} // namespace

// Returns a reference to the one shared pointer, so assigning through it replaces the sounds for
// whoever asks afterwards.
std::shared_ptr<ICoralGardenSfx>& CoralGardenPanel::Sfx()
{
    struct SharedSfx
    {
        std::shared_ptr<ICoralGardenSfx> sfx = std::make_shared<CoralGardenSfxAdapter>();
    };
    return EngineState<SharedSfx>().sfx;
}

bool CoralGardenPanel::OpenFromLobby(const std::optional<CoralGardenSnapshot>& fallback)
{
    const Ref<CoralGardenPanel> panel = GameServices::UI().OpenPanel<CoralGardenPanel>();
    if (!panel)
        return false;
    // Starts from the caller's snapshot and is overwritten only when the fresh read succeeds. With
    // neither, the panel still opens, unbound, and the result is true.
    std::optional<CoralGardenSnapshot> snapshot = fallback;
    Guarded("[CoralGardenLobbyIcon] snapshot failed; binding the one read before",
            [&] { snapshot = CoralGardenRuntime::Service().Snapshot(); });
    if (snapshot)
        panel->Bind(*snapshot);
    // Comes after the bind because the guide it may open needs the bound snapshot.
    panel->NotifyOpenedFromLobby();
    return true;
}

void CoralGardenPanel::SetHeaderInteractable(bool interactable)
{
    if (_closeButton)
        _closeButton->SetInteractable(interactable);
    if (_headerInfoButton)
        _headerInfoButton->SetInteractable(interactable);
}

// A missing scroll view or one with no height yet counts as 1920, so the layout never gets a
// height of 0.
float CoralGardenPanel::ViewportHeight() const
{
    const float height = _scrollRect ? _scrollRect->Viewport().Height() : 0.0f;
    return height > 0.0f ? height : DefaultViewportHeight;
}

void CoralGardenPanel::Bind(const CoralGardenSnapshot& snapshot)
{
    Initialize();
    // Every bind takes a new number, which makes the completions of earlier binds stale.
    const int version = ++_rewardPresentationVersion;
    // The lock and the running flag must be set before PlayPresentation: with no change of level
    // and nothing to claim, the presentation completes inside this call and undoes both at once.
    SetHeaderInteractable(false);
    _rewardPresentationRunning = true;
    _snapshot = snapshot;
    BindLayout();
    HideInfoBubble();
    BindChests(snapshot);
    BindGauge();
    // The end is kept as a moment rather than a countdown. With 90 seconds left at second 1000 it
    // is 1090, so at second 1030 the label is given 60, however many frames were missed.
    _cycleEndUnix = Server::ServerTime::NowUnix() + snapshot.RemainingSeconds;
    if (_remainingLabel)
        _remainingLabel->SetText(CoralGardenPanelPresenter::RemainingLabel(snapshot.RemainingSeconds));
    if (_closeButton)
        _closeButton->Rebind([this] { Close(); });
    if (_headerInfoButton)
        _headerInfoButton->Rebind([this] { OpenInfo(); });
    if (_tapCatcher)
        _tapCatcher->Rebind([this] { OnTapCatcher(); });
    if (_scrollRect)
    {
        // The panel can be bound many times, so the earlier handler goes first and one scroll
        // moves the midground once. The content's y is the negative of the scroll offset, hence
        // the minus.
        _scrollRect->Scrolled.Remove(this);
        _scrollRect->Scrolled.Add(this, [this] { ApplyMidground(-_scrollRect->Content()->AnchoredPosition().y); });
    }
    PlayPresentation(version);
}

void CoralGardenPanel::BindLayout()
{
    const int count = std::max(1, CountOf(_snapshot->Chests));
    // The layout is rebuilt only for another number of chests or another viewport height. A tower
    // without chests is laid out as if it had one, which keeps PlatformY(count - 1) from being
    // asked for -1.
    const float height = ViewportHeight();
    if (!_layout || _layout->UnitCount() != count || !IsApproximately(_layout->ViewportHeight(), height))
        _layout.emplace(count, height);
    if (_scrollRect)
        _scrollRect->Content()->SetHeight(_layout->TotalHeight());
    // The gauge ends at the marker of the top platform. With that platform at 1925 the top is
    // 2000, and above a bottom of 380 the track and the slider become 1620 high.
    _gaugeTravelTopY = _layout->PlatformY(count - 1) + MarkerLift;
    const float gaugeHeight = _gaugeTravelTopY - _gaugeTravelBottomY;
    if (_gaugeTrack)
        _gaugeTrack->SetHeight(gaugeHeight);
    if (_gaugeSlider)
        _gaugeSlider->GetRect().SetHeight(gaugeHeight);
    for (int index = 0; index < CountOf(_chestSlots); ++index)
        _chestSlots[index].root->SetAnchoredY(_layout->PlatformY(index));
    for (int index = 0; index < CountOf(_gaugeMarkers); ++index)
        _gaugeMarkers[index].image->GetRect().SetAnchoredY(_layout->PlatformY(index) + MarkerLift);
}

void CoralGardenPanel::BindChests(const CoralGardenSnapshot& snapshot)
{
    const int count = CountOf(snapshot.Chests);
    for (int index = 0; index < CountOf(_chestSlots); ++index)
    {
        // Slots are reused between binds, so those beyond the snapshot's chests are switched off
        // and keep their old content unseen.
        ChestSlot& slot = _chestSlots[index];
        slot.root->SetActive(index < count);
        if (index >= count)
            continue;
        const CoralGardenChestSnapshot& chest = snapshot.Chests[index];
        const CoralGardenChestVisual visual = CoralGardenChestVisual::For(chest);
        // The look is set under a guard, so a skin or animation that fails costs this chest its
        // look while its label, checkpoint and button are still bound.
        Guarded(Format("[CoralGardenPanel] chest {0} look failed (skin {1})", index, visual.SkinName), [&] {
            slot.chest->SetSkin(visual.SkinName);
            slot.chest->Play(visual.AnimationName, true, 0.0f);
        });
        slot.levelLabel->SetText(Loc::Get("Common_LvN", chest.Level));

        // Several chests may be checkpoints, but only the one at the snapshot's checkpoint level
        // shows the bar's image and leaves its shell at home; the others' shells are shifted.
        const bool atCheckpoint = chest.IsCheckpoint && chest.Level == snapshot.CheckpointLevel;
        slot.checkpointShell->SetActive(chest.IsCheckpoint);
        UiRect& shell = UiRect::Of(*slot.checkpointShell);
        // The home position is read once, before the first shift. From a home of (100, 50) the
        // offset gives (-120, 65) on every bind; reading it anew would move the shell another -220
        // each time.
        if (!slot.checkpointShellHome)
            slot.checkpointShellHome = shell.AnchoredPosition();
        shell.SetAnchoredPosition(*slot.checkpointShellHome +
                                  (atCheckpoint ? Vec2{} : _checkpointShellOffsetWithoutBar));
        slot.safetyBar->SetActive(chest.IsCheckpoint);
        if (const Ref<Image> bar = slot.safetyBar->Get<Image>())
            bar->SetEnabled(atCheckpoint);
        slot.infoButton->Rebind([this, index] { OnChestInfoClicked(index); });
    }
}

void CoralGardenPanel::PlayChestOpen(int rewardIndex)
{
    if (_player)
        _player->PlayChestOpen(rewardIndex);
}

// Gives null for an index without a slot; the choreography player gets its chests through this.
UiRig* CoralGardenPanel::ChestAt(int rewardIndex) const
{
    if (rewardIndex < 0 || rewardIndex >= CountOf(_chestSlots))
        return nullptr;
    return _chestSlots[rewardIndex].chest.Get();
}

void CoralGardenPanel::BindGauge()
{
    const CoralGardenSnapshot& snapshot = *_snapshot;
    if (_gaugeTabLabel)
        _gaugeTabLabel->SetText(Format("{0}", snapshot.Level));
    // The levels and the marker heights below share one index, and GaugeY is given both to turn a
    // level into a height.
    if (CountOf(_rewardLevels) != CountOf(snapshot.Chests))
        _rewardLevels.assign(snapshot.Chests.size(), 0);
    for (int index = 0; index < CountOf(snapshot.Chests); ++index)
        _rewardLevels[index] = snapshot.Chests[index].Level;

    // Level 0 sits at the start marker when there is one, otherwise at the lower end of the
    // gauge's travel.
    _gaugeBottomY = _gaugeTravelBottomY;
    if (_gaugeStartMarker.image)
    {
        _gaugeStartMarker.image->SetSpriteKey("coral/marker_reached");
        _gaugeStartMarker.label->SetText("0");
        _gaugeBottomY = _gaugeStartMarker.image->GetRect().AnchoredPosition().y;
    }
    const int count = std::min(CountOf(_gaugeMarkers), CountOf(snapshot.Chests));
    _markerYs.assign(count, 0.0f);
    for (int index = 0; index < CountOf(_gaugeMarkers); ++index)
    {
        const GaugeMarker& marker = _gaugeMarkers[index];
        marker.image->SetActive(index < CountOf(snapshot.Chests));
        if (index >= count)
            continue;
        const CoralGardenChestSnapshot& chest = snapshot.Chests[index];
        // A claimed chest's marker loses its number, while a locked or merely reached one shows
        // its level.
        if (chest.IsReached && chest.IsClaimed)
        {
            marker.image->SetSpriteKey("coral/marker_claimed");
            marker.label->SetText("");
        }
        else
        {
            const bool locked = CoralGardenChestVisual::For(chest).Marker == CoralGardenMarkerKind::Locked;
            marker.image->SetSpriteKey(locked ? "coral/marker_locked" : "coral/marker_reached");
            marker.label->SetText(Format("{0}", chest.Level));
        }
        // Reads the height that BindLayout gave the marker, so a bind has to lay out first.
        _markerYs[index] = marker.image->GetRect().AnchoredPosition().y;
    }
}

// The submarine and the camera can be moved apart: the player drives each through its own
// callback, while a plain call moves both. Nothing happens before a bind.
void CoralGardenPanel::ApplyDisplayLevel(float level, bool updateSubmarine, bool updateCamera)
{
    if (!_snapshot || !_layout)
        return;
    // Only a move of the submarine is remembered, so a new layout puts it back at its own level
    // and not at the one the camera was looking at.
    if (updateSubmarine)
        _displayLevel = level;
    const float y = CoralGardenPanelPresenter::GaugeY(level, _snapshot->MaxLevel, _gaugeBottomY, _gaugeTravelTopY,
                                                      _rewardLevels, _markerYs);
    if (updateSubmarine)
    {
        if (_gaugeTab)
            _gaugeTab->SetAnchoredY(y);
        if (_submarine)
            _submarine->SetAnchoredY(y + _submarineOffsetY);
        if (_gaugeSlider)
        {
            const float height = _gaugeSlider->GetRect().Height();
            // The fill is the share of the slider below y: with the slider at 380 and 1620 high, a
            // y of 1190 gives 810 / 1620 = 0.5.
            _gaugeSlider->SetFillAmount(height > 0.0f ? (y - _gaugeSlider->GetRect().AnchoredPosition().y) / height
                                                      : 0.0f);
        }
    }
    if (updateCamera && _scrollRect && _scrollRect->Content())
    {
        UiRect& content = *_scrollRect->Content();
        // The distance that the content can scroll: 5000 of content in a viewport of 1920 leaves
        // 3080, and content shorter than the viewport leaves 0.
        const float span = std::max(0.0f, content.Height() - ViewportHeight());
        const float offset = CoralGardenPanelPresenter::ScrollOffsetForFocus(y, _focusFromBottom, span);
        content.SetAnchoredY(-offset);
        ApplyMidground(offset);
    }
}

void CoralGardenPanel::ApplyMidground(float foregroundOffset)
{
    if (!_midground || !_layout)
        return;
    const float span = _layout->ScrollSpan();
    // The share of the scroll done so far, such as 770 / 3080 = 0.25. A tower with nothing to
    // scroll stays at 0 instead of dividing by 0.
    const float progress = span > 0.0f ? foregroundOffset / span : 0.0f;
    _midground->SetAnchoredY(-CoralGardenParallax::MidOffset(progress, _midHeight, ViewportHeight(), span));
}

// Runs once for the panel's life, however often it is bound. The callbacks read the panel's
// current fields when called, so later binds need no new configuration.
void CoralGardenPanel::ConfigurePlayer()
{
    if (!_player || _playerConfigured)
        return;
    _playerConfigured = true;
    _player->Configure({.applySubmarineLevel = [this](float level) { ApplyDisplayLevel(level, true, false); },
                        .submarine = _submarineAnimation,
                        .submarineRect = _submarine,
                        .chestAnimationAt = [this](int index) { return ChestAt(index); },
                        .flyReward = [this](int index) { TryFly(index); },
                        .applyCameraLevel = [this](float level) { ApplyDisplayLevel(level, false, true); },
                        .bubbleTrail = _bubbleTrail,
                        .sfx = Sfx()});
}

void CoralGardenPanel::PlayPresentation(int version)
{
    ConfigurePlayer();
    if (_player->IsPlaying())
        _player->Skip();
    _pendingChoreography = {};
    _player->ResetPose();
    // Takes the higher of the level this opening has already shown and the one the snapshot
    // records, so a report that failed doesn't replay the same rise on the next bind. With 7
    // confirmed and 5 recorded it starts at 7. Before the first presentation the confirmed level
    // is the lowest int and loses to the record.
    const int from =
        std::clamp(std::max(_confirmedPresentedLevel, _snapshot->LastPresentedLevel), 0, _snapshot->MaxLevel);
    const int to = _snapshot->Level;
    const CoralGardenChoreography plan =
        CoralGardenChoreographer::Plan(from, to, _snapshot->Chests, _snapshot->CheckpointLevel);
    // With nothing to replay, the level is shown at once and the claims still run, since a chest
    // may be left unclaimed from before.
    if (plan.IsEmpty())
    {
        ApplyDisplayLevel(static_cast<float>(to));
        _scrollRect->SetScrollable(true);
        _confirmedPresentedLevel = to;
        return RunAutoClaim(version);
    }
    _scrollRect->SetScrollable(false);
    ApplyDisplayLevel(static_cast<float>(from));
    const bool sinks = to < from;
    // A sink waits for the opening to end, with the submarine held at the old level meanwhile; a
    // rise starts right away, while the panel is still coming in.
    if (sinks && !_openComplete)
    {
        _pendingChoreography = [this, plan, to, version] { StartChoreography(plan, to, version); };
        return;
    }
    StartChoreography(plan, to, version);
}

void CoralGardenPanel::StartChoreography(const CoralGardenChoreography& plan, int to, int version)
{
    if (_tapCatcher)
        _tapCatcher->SetActive(true);
    _player->Play(plan, [this, to, version] {
        if (_tapCatcher)
            _tapCatcher->SetActive(false);
        _scrollRect->SetScrollable(true);
        // ReportPresented swallows its errors, so a failed report can't stop the confirmed level
        // or the claims that follow.
        ReportPresented(to);
        _confirmedPresentedLevel = to;
        RunAutoClaim(version);
    });
}

void CoralGardenPanel::ReportPresented(int level)
{
    try
    {
        MarkPresentedHook(level);
    }
    catch (const std::exception& error)
    {
        Log::Warning("CoralGardenPanel: MarkPresented({0}) 실패, 다음 진입에서 재시도된다: {1}", level, error.what());
    }
}

// Claims chest by chest: one that is rejected or throws is logged and passed over, and the others
// still get their turn. If none succeeds, the presentation ends here.
void CoralGardenPanel::RunAutoClaim(int version)
{
    _lastAutoClaimed.clear();
    if (!_snapshot)
        return CompleteRewardPresentation(version);
    std::optional<CoralGardenSnapshot> latest;
    for (const CoralGardenChestSnapshot& chest : _snapshot->Chests)
    {
        if (!chest.IsClaimable())
            continue;
        try
        {
            const CoralGardenCommandResult result = ClaimHook(chest.RewardIndex);
            if (!result.Succeeded)
            {
                Log::Warning("[CoralGardenPanel] auto-claim {0} rejected: {1}", chest.RewardIndex, result.Failure);
                continue;
            }
            _lastAutoClaimed.push_back(chest.RewardIndex);
            // Kept aside until the loop is over, because replacing _snapshot now would change the
            // list being walked. The last success wins.
            latest = result.Snapshot;
        }
        catch (const std::exception& error)
        {
            Log::Error("[CoralGardenPanel] auto-claim {0} threw: {1}", chest.RewardIndex, error);
        }
    }
    if (!latest)
        return CompleteRewardPresentation(version);
    _snapshot = latest;
    PlayClaimPresentation(version);
    try
    {
        CoralGardenLobbyIcon::RefreshActive();
    }
    catch (const std::exception& error)
    {
        Log::Warning("[CoralGardenPanel] icon refresh failed: {0}", error.what());
    }
}

void CoralGardenPanel::PlayClaimPresentation(int version)
{
    const CoralGardenChoreography plan = CoralGardenChoreographer::PlanClaims(_lastAutoClaimed);
    if (!plan.IsEmpty())
    {
        try
        {
            // These must be set before Play, as a flight may report back while Play is still
            // running. The count expects one landing for each claimed chest.
            _rewardFlyVersion = version;
            _claimChoreographyCompleted = false;
            _pendingRewardFlyCount = CountOf(_lastAutoClaimed);
            _player->Play(plan, [this, version] {
                BindChests(*_snapshot);
                _claimChoreographyCompleted = true;
                // The presentation ends with whichever comes last, the choreography or the final
                // landing. With two chests, one landing leaves 1, the choreography ends and waits,
                // and the second landing brings 0 and completes.
                if (_pendingRewardFlyCount == 0)
                    CompleteRewardPresentation(version);
            });
            return;
        }
        catch (const std::exception& error)
        {
            Log::Error("[CoralGardenPanel] claim choreography failed: {0}", error);
        }
    }
    // Reached with an empty plan or a failed start: the chests take their claimed look at once and
    // the header is released, so the panel can't stay locked.
    BindChests(*_snapshot);
    CompleteRewardPresentation(version);
}

void CoralGardenPanel::CompleteRewardPresentation(int presentationVersion)
{
    // A completion from an older bind or from before a release stops here, and the header stays
    // locked for the presentation now running.
    if (presentationVersion != _rewardPresentationVersion)
        return;
    _pendingRewardFlyCount = 0;
    _claimChoreographyCompleted = false;
    SetHeaderInteractable(true);
    _rewardPresentationRunning = false;
}

void CoralGardenPanel::TryFly(int rewardIndex)
{
    const Ref<CoralGardenPanel> self = this;
    const int flyVersion = _rewardFlyVersion;
    // Shared by all copies of the callback, so that a flight counts once even if its callback runs
    // and the catch below calls it again.
    auto done = std::make_shared<bool>(false);
    const auto complete = [self, flyVersion, done] {
        if (std::exchange(*done, true) || !self)
            return;
        // A flight started under an older version leaves the count of the current presentation
        // alone.
        if (flyVersion == self->_rewardPresentationVersion && self->_pendingRewardFlyCount > 0)
            --self->_pendingRewardFlyCount;
        if (self->_claimChoreographyCompleted && self->_pendingRewardFlyCount == 0)
            self->CompleteRewardPresentation(flyVersion);
    };
    if (RewardFlyHook)
        return RewardFlyHook(rewardIndex, complete);
    try
    {
        const Reward reward = RewardLookup(rewardIndex);
        const RewardFlyRequests requests = CoralGardenRewardFlyRequests::For(
            reward, _coinSprite, _heartSprite, [this](Core::DiruItemType item) { return ItemSprite(item); });
        // With nothing to fly or no slot to fly from, the flight counts as landed at once;
        // otherwise the count would never reach 0.
        if (requests.empty() || rewardIndex < 0 || rewardIndex >= CountOf(_chestSlots))
            return complete();
        RewardFly::PlayToWhenTargetSettles(_chestSlots[rewardIndex].root, requests, _submarine, _rewardFlyTargetOffset,
                                           complete);
    }
    catch (const std::exception& error)
    {
        Log::Warning("[CoralGardenPanel] fly {0} skipped: {1}", rewardIndex, error.what());
        complete();
    }
}

// Uses the same offset on the submarine as the flights do, so the two points agree.
Vec2 CoralGardenPanel::RewardLandingPoint() const
{
    return _submarine->Object().LocalToWorld(_rewardFlyTargetOffset);
}

void CoralGardenPanel::NotifyOpenedFromLobby()
{
    _openedFromLobby = true;
    TryOpenFirstInfoGuide();
}

bool CoralGardenPanel::IsTopVisible() const
{
    return IsActiveAndEnabled() && GameServices::UI().GetLatestPanel().Get() == this &&
           !GameServices::UI().GetLatestPopup();
}

// Called after the lobby's notice, at the end of the opening and on updates, as the conditions
// come true in no fixed order.
void CoralGardenPanel::TryOpenFirstInfoGuide()
{
    // The rules wait for the rise and the chests' rewards, which would fly across them into the submarine.
    if (!_snapshot || _infoGuideOpened || _rewardPresentationRunning)
        return;
    if (!CoralGardenPanelPresenter::CanOpenFirstInfoGuide(_snapshot->IsUnlocked, _snapshot->InfoGuideCompleted,
                                                          _openedFromLobby, _openComplete, IsTopVisible()))
        return;
    const Ref<CoralGardenInfoPopup> popup = GameServices::UI().OpenPopup<CoralGardenInfoPopup>();
    if (!popup || !popup->Set())
        return;
    // Set before the service is told, so a failure there is logged but doesn't open the guide
    // again on the next update. A release clears it.
    _infoGuideOpened = true;
    try
    {
        CoralGardenService& tower = CoralGardenRuntime::Service();
        tower.MarkInfoGuideCompleted();
        _snapshot->InfoGuideCompleted = tower.Snapshot().InfoGuideCompleted;
    }
    catch (const std::exception& error)
    {
        Log::Error("[CoralGardenPanel] MarkInfoGuideCompleted failed: {0}", error);
    }
}

void CoralGardenPanel::OnUpdate()
{
    TickRemaining();
    RelayOnViewportChange();
    if (!_infoGuideOpened)
        TryOpenFirstInfoGuide();
}

void CoralGardenPanel::TickRemaining()
{
    const std::int64_t now = Server::ServerTime::NowUnix();
    // The label changes at most once per server second, although this runs on every update.
    if (!_snapshot || !_remainingLabel || now == _lastTickSecond)
        return;
    _lastTickSecond = now;
    _remainingLabel->SetText(CoralGardenPanelPresenter::RemainingLabel(_cycleEndUnix - now));
}

void CoralGardenPanel::RelayOnViewportChange()
{
    if (!_snapshot || !_layout || IsApproximately(_layout->ViewportHeight(), ViewportHeight()))
        return;
    BindLayout();
    ApplyDisplayLevel(_displayLevel, true, true);
}

void CoralGardenPanel::OnOpenComplete()
{
    _openComplete = true;
    // The stored sink is emptied before it runs, so the opening's end and a tap can't both start
    // it.
    if (const auto pending = std::exchange(_pendingChoreography, {}))
        pending();
    TryOpenFirstInfoGuide();
}

void CoralGardenPanel::OnTapCatcher()
{
    // A waiting sink is started first so that the skip applies to it too.
    if (const auto pending = std::exchange(_pendingChoreography, {}))
        pending();
    _player->Skip();
    HideInfoBubble();
}

void CoralGardenPanel::OpenInfo()
{
    if (const Ref<CoralGardenInfoPopup> popup = GameServices::UI().OpenPopup<CoralGardenInfoPopup>())
        popup->Set();
}

void CoralGardenPanel::OnChestInfoClicked(int index)
{
    if (index < 0 || !_snapshot || index >= CountOf(_snapshot->Chests) || index >= CountOf(_chestSlots) ||
        !_chestSlots[index].descBox)
        return;
    // Remembered before HideInfoBubble resets it to -1; a second click on the same chest therefore
    // closes its box, and a click on another moves it.
    const int open = _openDescBoxIndex;
    HideInfoBubble();
    if (index == open)
        return;
    const CoralGardenChestSnapshot& chest = _snapshot->Chests[index];
    Reward reward;
    try
    {
        reward = RewardLookup(chest.RewardIndex);
    }
    catch (const std::exception& error)
    {
        // After a failed lookup the box still opens, composed from an empty reward.
        Log::Warning("[CoralGardenPanel] reward lookup {0} failed: {1}", chest.RewardIndex, error.what());
    }
    _chestSlots[index].descBox->Show(CoralGardenChestTooltip::Compose(reward, chest.IsClaimed), true,
                                     &_chestSlots[index].infoButton->GetRect(),
                                     [this](const CoralGardenTooltipEntry& entry) { return TooltipSprite(entry); });
    _openDescBoxIndex = index;
}

void CoralGardenPanel::HideInfoBubble()
{
    _openDescBoxIndex = -1;
    for (const ChestSlot& slot : _chestSlots)
    {
        if (slot.descBox)
            slot.descBox->Hide();
    }
}

SpritePtr CoralGardenPanel::TooltipSprite(const CoralGardenTooltipEntry& entry) const
{
    switch (entry.Icon)
    {
    case CoralGardenTooltipIcon::Gold:
        return _coinSprite;
    case CoralGardenTooltipIcon::UnlimitedHeart:
        return _heartSprite;
    case CoralGardenTooltipIcon::Item:
        return ItemSprite(entry.Item);
    }
    return nullptr;
}

SpritePtr CoralGardenPanel::ItemSprite(Core::DiruItemType item) const
{
    // The order of the four sprites matters, as they are matched to the set's fields by position.
    return ItemIconSet{_freezeTimerSprite, _splitSprite, _focusedFillSprite, _cleanerSprite}.For(item);
}

Ref<UiRect> CoralGardenPanel::OpenTarget(CoralGardenOpenPart part) const
{
    switch (part)
    {
    case CoralGardenOpenPart::Background:
        return _openBackground;
    case CoralGardenOpenPart::Header:
        return _openHeader;
    case CoralGardenOpenPart::Foreground:
        return _openForeground;
    case CoralGardenOpenPart::Gauge:
        return _openGauge;
    case CoralGardenOpenPart::Submarine:
        return _submarine;
    }
    return nullptr;
}

bool CoralGardenPanel::CanChoreographOpen() const
{
    return _openHeader && _openForeground && _openGauge;
}

std::vector<PanelRigStep> CoralGardenPanel::OpenSteps() const
{
    std::vector<PanelRigStep> steps;
    for (const CoralGardenOpenStep& step : CoralGardenOpenChoreography::Plan())
    {
        steps.push_back({.target = OpenTarget(step.Part),
                         .at = step.At,
                         .duration = step.Duration,
                         .offset = step.Offset,
                         .fromScale = {step.FromScale, step.FromScale}});
    }
    return steps;
}

void CoralGardenPanel::PlayOpenAnimation()
{
    Initialize();
    if (!CanChoreographOpen())
        return UI_Panel::PlayOpenAnimation();
    // The rests must be taken before the rig moves the parts, for they are where the parts come to
    // stand.
    CaptureOpenRests();
    _openRig.PlayOpen(*this, TransitionGroup(), OpenSteps(), {}, [this] { OnOpenComplete(); });
}

void CoralGardenPanel::CaptureOpenRests()
{
    _openRig.CaptureRests(OpenSteps());
}

void CoralGardenPanel::SnapOpenRests()
{
    if (_openRig.HasRests())
        _openRig.SnapRests(OpenSteps());
}

void CoralGardenPanel::PlayCloseAnimation(std::function<void()> onComplete)
{
    if (!CanChoreographOpen())
        return UI_Panel::PlayCloseAnimation(std::move(onComplete));
    // Input stays off through the closing, and OnRelease turns it back on for the next opening.
    SetReceivesInput(false);
    _openRig.PlayClose(*this, TransitionGroup(), OpenSteps(), {.closeMove = CoralGardenOpenChoreography::CloseDuration},
                       std::move(onComplete));
}

void CoralGardenPanel::OnRelease()
{
    UI_Panel::OnRelease();
    // The rig is stopped before the parts are put back, so a closing or an opening cut short can't
    // move them off their rests again.
    _openRig.Kill();
    SnapOpenRests();
    SetReceivesInput(true);
    // The waiting sink is dropped and the version raised before the skip, so a completion that the
    // skip sets off is already stale and can't finish the presentation.
    _pendingChoreography = {};
    ++_rewardPresentationVersion;
    if (_player)
        _player->Skip();
    _pendingRewardFlyCount = 0;
    _claimChoreographyCompleted = false;
    SetHeaderInteractable(true);
    _rewardPresentationRunning = false;
    // Reports the bound level even when its animation was cut short, so it counts as seen.
    if (_snapshot)
        ReportPresented(_snapshot->Level);
    _openedFromLobby = _openComplete = _infoGuideOpened = false;
    // Reset after the skip, whose completion may still write it; the next opening then relies on
    // the level that the snapshot records.
    _confirmedPresentedLevel = std::numeric_limits<int>::min();
    if (_tapCatcher)
        _tapCatcher->SetActive(false);
    CoralGardenLobbyIcon::RefreshActive();
}
} // namespace Pourwell::CoralGarden
