/*
 * Runs the pop-ups around an otter race: one starts a stage, one reveals and claims a stage's
 * reward, and one explains the rules in pages. Starting goes from the button, through the guide
 * while the snapshot says it is not completed, to the race service, and on success to the race
 * panel. Claiming goes from a step-by-step reveal to the service, then a reward flight, then the
 * screen that the returned snapshot calls for. Set must run before the start or reward popup is
 * used, since it binds their buttons and resets their state. Stage numbers count from 0 inside and
 * from 1 in the texts shown.
 */
#include "events/otter_race/ui/otter_race_popups.h"

#include "app/root/game_services.h"
#include "base/format.h"
#include "base/log.h"
#include "engine/canvas/image.h"
#include "engine/canvas/label.h"
#include "engine/canvas/ui_tween.h"
#include "events/common/ui/coral_garden_panel_presenter.h"
#include "events/otter_race/otter_race_runtime.h"
#include "events/otter_race/ui/otter_race_choreography_player.h"
#include "events/otter_race/ui/otter_race_lobby_icon.h"
#include "events/otter_race/ui/otter_race_presenters.h"
#include "events/otter_race/ui/otter_race_reward_widgets.h"
#include "events/otter_race/ui/otter_race_stage_art.h"
#include "localization/loc.h"
#include "localization/localize_provider.h"
#include "server/time/server_time.h"
#include "ui/kit/kit.h"
#include "ui/reward_fly/fly_target.h"
#include "ui/reward_fly/reward_fly.h"
#include "ui/ui_manager.h"

namespace Pourwell::OtterRace
{
namespace
{
constexpr float CellStep = 250.0f;

Reward StageReward(int stage)
{
    // The empty list is tested before the clamp, whose upper bound would otherwise be -1. With
    // three stages, stage 5 gives the entry at 2 and stage -1 the entry at 0, so at() does not
    // throw.
    const std::vector<OtterRaceStageConfig>& stages = OtterRaceRuntime::Config().Stages;
    return stages.empty() ? Reward{} : stages.at(std::clamp<int>(stage, 0, stages.size() - 1)).Reward;
}
} // namespace

void OtterRaceStartPopup::BuildLayout()
{
    const Kit::PopupFrame frame = Kit::Popup(RootRect(), {.title = Kit::Key(LocKey::Otter_Title), .size = {920, 1180}});
    _closeButton = frame.closeButton;
    _remainingLabel = Kit::Tag(frame.card, "Remaining", "", {{0, -24}, {300, 76}, Anchor::Top});
    Kit::Picture(frame.card, "Icon", "otter_race/icon", {{0, 215}, {190, 190}});
    for (int stage = 0; stage < static_cast<int>(_cells.size()); ++stage)
    {
        // Centres the row on stage 1: stages 0, 1 and 2 stand at -250, 0 and 250, which leaves 30
        // units between cells 220 wide.
        const float x = (stage - 1) * CellStep;
        UiRect& cell = Kit::Well(frame.card, Format("Stage_{0}", stage), {{x, -20}, {220, 250}});
        UiRect& chest =
            Kit::Picture(cell, "Chest", OtterRaceStageArt::ChestKey(stage), {{0, 20}, {170, 150}}).GetRect();
        // The stage is captured by value because the loop variable is gone by the time the chest
        // is tapped.
        Kit::MakeButton(chest).Rebind([this, stage] { ShowStageReward(stage); });
        _cells[stage].label = Kit::Text(cell, "Label", "", {{0, -90}, {200, 56}}, 42);
        _cells[stage].currentHighlight = Kit::Picture(cell, "Current", "profile/selected", {{}, {236, 266}}).GetRect();
        // The highlight is created after the chest and label, so it is moved to the front of the
        // child order to lie beneath them. At 236 by 266 it stands out 8 units on each side of the
        // 220 by 250 cell.
        _cells[stage].currentHighlight->Object().SetSiblingIndex(0);
        _cells[stage].doneRoot = Kit::Picture(cell, "Done", "common/check", {{0, 20}, {110, 110}}).GetRect();
        _cells[stage].lockedRoot = Kit::Picture(cell, "Locked", "common/lock", {{60, 70}, {80, 80}}).GetRect();
        // The tooltip hangs on the card and not on the cell, so it has to be given the cell's x
        // again.
        _cells[stage].tooltip = OtterRaceRewardTooltip::Build(frame.card, Format("Tooltip_{0}", stage), {x, 220});
    }
    _description = Kit::Paragraph(frame.card, "Description", "", {{0, -270}, {780, 150}});
    const Kit::ButtonParts start =
        Kit::TextButton(frame.footer, "StartButton", Kit::Key(LocKey::Common_StartExcl), {{}, Kit::WideButton});
    _startButton = start.button;
    _giftBadge = AddOtterRaceStartGiftBadge(start.slab.GetRect());
}

void OtterRaceStartPopup::Set()
{
    Initialize();
    _startButton->Rebind([this] { OnStartTapped(); });
    _closeButton->Rebind([this] { Close(); });
    HideRewardTooltips();
    LocalizeProvider::OnLanguageChanged.Add(this, &OtterRaceStartPopup::Refresh);
    Refresh();
}

void OtterRaceStartPopup::OnRelease()
{
    LocalizeProvider::OnLanguageChanged.Remove(this);
    HideRewardTooltips();
    UI_Popup::OnRelease();
}

// Redraws at most once per server second to keep the countdown and the start button current. The
// test is for a different second, not a later one, so a server clock that is set back also causes
// a redraw.
void OtterRaceStartPopup::OnUpdate()
{
    const std::int64_t now = Server::ServerTime::NowUnix();
    if (now == _lastRefreshSecond || IsClosing())
        return;
    Refresh();
}

void OtterRaceStartPopup::Refresh()
{
    // Recorded here rather than in OnUpdate, so that a refresh from Set or a language change also
    // counts as this second's redraw.
    _lastRefreshSecond = Server::ServerTime::NowUnix();
    Apply(OtterRaceLobbyIcon::TryGetSnapshot());
}

void OtterRaceStartPopup::Apply(const std::optional<OtterRaceSnapshot>& snapshot)
{
    // Without a snapshot the popup shows stage 0 as current with the later ones locked, blank
    // texts and a disabled start button. With stage 1, cell 0 is done, cell 1 is highlighted and
    // cell 2 is locked.
    const int stage = snapshot ? snapshot->Stage : 0;
    for (int index = 0; index < static_cast<int>(_cells.size()); ++index)
    {
        _cells[index].lockedRoot->Object().SetActive(index > stage);
        _cells[index].doneRoot->Object().SetActive(index < stage);
        _cells[index].currentHighlight->Object().SetActive(index == stage);
        _cells[index].label->SetText(Loc::Get(LocKey::Common_StageN, index + 1));
    }
    _description->SetText(snapshot ? OtterRacePanelPresenter::NoticeBeat(snapshot->TargetWins) : "");
    _remainingLabel->SetText(snapshot ? CoralGardenPanelPresenter::RemainingLabel(snapshot->RemainingSeconds) : "");
    const bool canStart =
        snapshot && snapshot->State == OtterRaceState::Waiting && snapshot->IsActive && snapshot->IsUnlocked;
    // The snapshot may be read here without its own test, because canStart is true only when there
    // is one.
    _giftBadge->Object().SetActive(canStart && !snapshot->StartGiftClaimed);
    _startButton->SetInteractable(canStart);
}

void OtterRaceStartPopup::OnStartTapped()
{
    const std::optional<OtterRaceSnapshot> snapshot = OtterRaceLobbyIcon::TryGetSnapshot();
    if (snapshot && !snapshot->GuideCompleted)
    {
        // The first start shows how the race is played; the race starts when the guide is finished or closed.
        if (const Ref<OtterRaceInfoPopup> info = GameServices::UI().OpenPopup<OtterRaceInfoPopup>();
            info && info->Set())
        {
            info->Completed.Add(this, [this] { DoStart(); });
            return;
        }
    }
    // Reached when the guide is already completed, when there is no snapshot, and when the guide
    // popup cannot be opened or its Set returns false. A guide that fails to show therefore does
    // not block the start.
    DoStart();
}

void OtterRaceStartPopup::DoStart()
{
    std::optional<OtterRaceCommandResult> result;
    Guarded("[OtterRaceStartPopup] start failed", [&] { result = OtterRaceRuntime::Service().Start(); });
    // The result stays empty when Start throws, which Guarded has then dealt with; a refusal
    // arrives as a result with its Failure. Either way the popup stays open and is redrawn from
    // the present snapshot.
    if (!result || !result->Succeeded)
    {
        if (result)
            Log::Warning("[OtterRaceStartPopup] start rejected: {0}", result->Failure);
        return Apply(OtterRaceLobbyIcon::TryGetSnapshot());
    }
    OtterRaceLobbyIcon::RefreshActive();
    Close();
    OtterRaceLobbyIcon::OpenPanel();
}

void OtterRaceStartPopup::ShowStageReward(int stage)
{
    // Read before all tooltips are hidden, since hiding would lose the answer. A second tap on the
    // same chest thus closes its tooltip, and a tap on another chest moves the display there.
    const bool wasShown = _cells[stage].tooltip->IsShown();
    HideRewardTooltips();
    if (!wasShown)
        _cells[stage].tooltip->Show(StageReward(stage));
}

void OtterRaceStartPopup::HideRewardTooltips()
{
    for (const StageCell& cell : _cells)
        cell.tooltip->Hide();
}

// Chooses the next screen from the state after the claim. An active race that is waiting with
// nothing left to claim leads to the start popup; any other active race leads to the panel. Once
// the race is inactive, the panel opens only if a reward is still claimable, and otherwise nothing
// does.
OtterRaceAfterClaim OtterRaceRewardPopupRouting::After(const std::optional<OtterRaceSnapshot>& after)
{
    if (!after)
        return OtterRaceAfterClaim::None;
    const bool claimable = after->HasClaimableReward();
    if (after->IsActive)
    {
        const bool startsNext = after->State == OtterRaceState::Waiting && !claimable;
        return startsNext ? OtterRaceAfterClaim::StartPopup : OtterRaceAfterClaim::ReopenPanel;
    }
    return claimable ? OtterRaceAfterClaim::ReopenPanel : OtterRaceAfterClaim::None;
}

void OtterRaceRewardPopup::BuildLayout()
{
    // The title is a placeholder, because the stage is known only in Set, where ApplyTitle writes
    // it.
    const Kit::PopupFrame frame = Kit::Popup(RootRect(), {.title = "-", .size = {900, 1000}});
    _title = frame.title;
    _closeButton = frame.closeButton;
    // A tap anywhere on it shows it whole, and the next claims, as its hint says.
    Kit::MakeButton(frame.body).Rebind([this] { Advance(); });
    // The parts come in one after another; the chest pops as the last one does.
    UiRect& chest = Kit::Node(frame.card, "ChestPart", {{0, 120}, {560, 560}});
    Kit::Rays(chest, {}, 560);
    _popTarget = Kit::Picture(chest, "Chest", "common/chest_open", {{}, {340, 300}}).GetRect();
    _rewards = Kit::Node(frame.card, "Rewards", {{0, -170}, {760, 190}});
    // The hint stands under the card, where a button would: the whole popup is what claims.
    _tapToClaim =
        Kit::Text(frame.footer, "TapToClaim", Kit::Key(LocKey::Common_TapToClaim), {{}, {800, 100}}, 62).GetRect();
    // The order is the order of appearance, not of creation. PlayNext gives the pop and the sound
    // to whichever entry is last, and the pop scales the picture inside the chest part, so the
    // chest must stay at the end.
    _animationSteps = {_rewards, _tapToClaim, chest};
}

void OtterRaceRewardPopup::Set(int stage, const Reward& reward)
{
    Initialize();
    if (!Object().IsActiveInHierarchy())
        return;
    _stage = stage;
    _reward = reward;
    _claiming = false;
    _claimed = false;
    ApplyTitle();
    // Removed before it is added, so that calling Set again on an open popup does not leave two
    // registrations.
    LocalizeProvider::OnLanguageChanged.Remove(this);
    LocalizeProvider::OnLanguageChanged.Add(this, &OtterRaceRewardPopup::ApplyTitle);
    _rewards->Object().DestroyChildren();
    const std::vector<OtterRaceTooltipEntry> entries = OtterRaceRewardTooltipContent::Compose(reward);
    const float step = 180.0f;
    // Centres the row for any number of entries: two stand at -90 and 90, three at -180, 0 and
    // 180.
    const float first = -0.5f * step * (static_cast<float>(entries.size()) - 1);
    for (std::size_t index = 0; index < entries.size(); ++index)
    {
        const OtterRaceTooltipEntry& entry = entries[index];
        UiRect& cell = Kit::Node(*_rewards, Format("Reward_{0}", index), {{first + step * index, 0}, {170, 190}});
        const std::string icon =
            entry.Icon == OtterRaceTooltipIcon::Gold
                ? "common/coin"
                : (entry.Icon == OtterRaceTooltipIcon::UnlimitedHeart ? "common/heart_unlimited" : "");
        Image& picture = Kit::Picture(cell, "Icon", icon, {{0, 30}, {110, 110}});
        // An item's picture depends on which item it is, so it is set from the item once the
        // cell's image exists; gold and unlimited hearts have fixed sprites.
        if (entry.Icon == OtterRaceTooltipIcon::Item)
            picture.SetSprite(RewardIcons::OfItem(entry.Item));
        Kit::Paragraph(cell, "Amount", entry.Label, {{0, -60}, {170, 60}}, 48);
    }
    // Claim hides the hint, so a popup used again needs it back.
    _tapToClaim->Object().SetActive(true);
    _closeButton->Rebind([this] { Advance(); });
    BeginReveal();
}

void OtterRaceRewardPopup::BeginReveal()
{
    _revealTween.Kill();
    _step = 0;
    _groups.clear();
    for (const Ref<UiRect>& part : _animationSteps)
    {
        // A part keeps its GroupAlpha between reveals, so one is added only the first time.
        Ref<GroupAlpha> group = part->Object().Get<GroupAlpha>();
        if (!group)
            group = part->Object().Add<GroupAlpha>();
        group->SetAlpha(0.0f);
        _groups.push_back(group);
    }
    _revealComplete = _groups.empty();
    // Undoes a pop that was cut short and left the chest at a scale below or beyond 1.
    _popTarget->Object().SetLocalScale(1.0f);
    PlayNext();
}

// Fades in one part and calls itself again from the tween's completion until none is left. With
// three parts, steps 0 and 1 only fade, step 2 also pops the chest from 0.6 to full size with the
// sound, and the call at step 3 marks the reveal complete.
void OtterRaceRewardPopup::PlayNext()
{
    // Passes over parts whose group no longer exists, so that one missing part does not stop the
    // rest.
    while (_step < static_cast<int>(_groups.size()) && !_groups[_step])
        ++_step;
    if (_step >= static_cast<int>(_groups.size()))
    {
        _revealComplete = true;
        return;
    }
    Sequence sequence(*this);
    sequence.Insert(0.0f, UiTween::Fade(*_groups[_step], 1.0f, StepFadeDuration));
    if (_step == static_cast<int>(_groups.size()) - 1)
    {
        SceneObject& pop = _popTarget->Object();
        pop.SetLocalScale(0.6f);
        sequence.Insert(0.0f, Tween::Scale(pop, 1.0f, RewardPopDuration).Ease(Ease::OutBack));
        OtterRaceSfxAdapter().Play(OtterRaceSfxKind::Reward);
    }
    _revealTween = sequence.Unscaled().OnComplete([this] {
        // The finished tween is let go before PlayNext, which stores the next one in the same
        // field.
        _revealTween = {};
        ++_step;
        PlayNext();
    });
}

void OtterRaceRewardPopup::CompleteReveal()
{
    _revealTween.Kill();
    _revealTween = {};
    for (const Ref<GroupAlpha>& group : _groups)
    {
        if (group)
            group->SetAlpha(1.0f);
    }
    _popTarget->Object().SetLocalScale(1.0f);
    // With the step past the end, a further PlayNext would find nothing to play.
    _step = static_cast<int>(_groups.size());
    _revealComplete = true;
}

// Both the popup's body and its close button come here, so the close button also claims instead of
// dismissing the reward. The first tap during the reveal completes it, the next claims, and taps
// during or after a successful claim do nothing.
void OtterRaceRewardPopup::Advance()
{
    if (!_revealComplete)
        return CompleteReveal();
    if (!_claiming && !_claimed)
        Claim();
}

void OtterRaceRewardPopup::ApplyTitle()
{
    _title->SetText(Loc::Get(LocKey::Common_StageN, _stage + 1));
}

void OtterRaceRewardPopup::OnRelease()
{
    LocalizeProvider::OnLanguageChanged.Remove(this);
    _revealTween.Kill();
    _revealTween = {};
    _claiming = false;
    UI_Popup::OnRelease();
}

void OtterRaceRewardPopup::Claim()
{
    // Set before the service is called, and left set on success, so that further taps cannot send
    // a second claim while the reward flies. Only a failure, Set or OnRelease clears it.
    _claiming = true;
    _tapToClaim->Object().SetActive(false);
    std::optional<OtterRaceCommandResult> result;
    Guarded(
        "[OtterRaceRewardPopup] claim failed", [&] { result = OtterRaceRuntime::Service().ClaimStageReward(_stage); },
        LogLevel::Warning);
    if (!result || !result->Succeeded)
    {
        // The race's true state is in the panel.
        _claiming = false;
        Close();
        OtterRaceLobbyIcon::OpenPanel();
        return;
    }
    _claimed = true;
    // The route is fixed from the claim's own snapshot and carried by value through the flight, so
    // later changes to the race do not alter it.
    const OtterRaceAfterClaim route = OtterRaceRewardPopupRouting::After(result->Snapshot);
    // The reward is already granted here, so a failing icon refresh must not keep the flight and
    // Finish from running.
    Guarded(
        "[OtterRaceRewardPopup] icon refresh failed", [] { OtterRaceLobbyIcon::RefreshActive(); }, LogLevel::Warning);
    const auto itemIcon = [](Core::DiruItemType item) { return RewardIcons::OfItem(item); };
    const RewardFlyRequests requests = OtterRaceRewardFlyRequests::For(
        _reward, Sprites::Find("common/coin"), Sprites::Find("common/heart_unlimited"), itemIcon);
    // Everything flies to the gold counter, which the popup keeps in front of the dim.
    const Ref<UiRect> target = FlyTargetRegistry::Resolve(FlyTarget::Gold());
    // With nothing to fly or nowhere to fly to, no flight would call back, so the popup finishes
    // at once.
    if (requests.empty() || !target)
        return Finish(route);
    // The reward flies on after a return to the title has taken this popup away, and must then lead nowhere.
    auto finished = std::make_shared<bool>(false);
    RewardFly::PlayToWhenTargetSettles(*_popTarget, requests, target, std::nullopt, WhileOpen([this, route, finished] {
        // The exchange returns the flag's old value, so only the first call finishes. The flag is
        // held by shared pointer so that copies of the callback share it, and a repeated call
        // cannot open the next screen twice.
        if (!std::exchange(*finished, true))
            Finish(route);
    }));
}

void OtterRaceRewardPopup::Finish(OtterRaceAfterClaim route)
{
    // Closes before opening the next screen; for None, closing is all that happens.
    Close();
    switch (route)
    {
    case OtterRaceAfterClaim::StartPopup:
        OtterRaceLobbyIcon::OpenStartPopup();
        break;
    case OtterRaceAfterClaim::ReopenPanel:
        OtterRaceLobbyIcon::OpenPanel();
        break;
    case OtterRaceAfterClaim::None:
        break;
    }
}

void OtterRaceInfoPopup::BuildLayout()
{
    const std::vector<Page> pages{{"otter_race/icon", LocKey::Otter_InfoBeat},
                                  {"otter_race/place_gold", LocKey::Otter_InfoFinish},
                                  {"common/chest", LocKey::Otter_InfoAdvance}};
    BuildPages(Kit::Key(LocKey::Otter_Title), pages);
}

void OtterRaceInfoPopup::Close()
{
    // Any way of closing the popup through Close records the guide as completed, not only reading
    // to the last page. Guarded keeps a failure there from stopping the close itself.
    Guarded("[OtterRaceInfoPopup] CompleteGuide failed", [] { OtterRaceRuntime::Service().CompleteGuide(); });
    UI_PagedInfoPopup::Close();
}
} // namespace Pourwell::OtterRace
