/*
 * Runs the start screen, the guide pages and the chest reward screen of the race. The start screen
 * redraws itself from a snapshot each time its ticker fires, and its button either starts a round,
 * by way of the guide if that is not completed, or closes and leads to a claimable chest. The
 * reward screen goes through a reveal, a tap and a claim, then closes before its rewards fly. That
 * flight therefore lives on values captured by its callbacks and on a shared count of pending
 * handovers, not on the popup. Service failures are caught and logged here, so they do not reach
 * the tap handlers' callers.
 */
#include "events/ded_ozava/ui/ded_ozava_popups.h"
#include "events/ded_ozava/ui/ded_ozava_clear_fish.h"

#include "base/log.h"
#include "engine/animation/ui_rig.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/ui_tween.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"
#include "engine/system/engine_state.h"
#include "engine/tasks/wait.h"
#include "events/ded_ozava/ded_ozava_runtime.h"
#include "events/ded_ozava/ui/ded_ozava_lobby_icon.h"
#include "events/ded_ozava/ui/ded_ozava_main_popup.h"
#include "events/ded_ozava/ui/ded_ozava_reward_slots.h"
#include "localization/loc.h"
#include "localization/loc_key.h"
#include "store/ui/common/offer_kit.h"
#include "ui/kit/kit.h"
#include "ui/reward_fly/fly_target.h"
#include "ui/reward_fly/reward_fly.h"
#include "ui/widgets/ui_button.h"

namespace Pourwell::DedOzava
{
namespace
{
// How far the top of a reward's flight lies above the higher of its two ends.
constexpr float ArcHeight = 150.0f;
constexpr float FlightDuration = 0.6f;
// Gap between the starts of neighbouring rewards. It is shorter than one flight, so several are in
// the air at once.
constexpr float RewardInterval = 0.15f;
constexpr float OpenDelay = 0.3f;
/// When, in the chest's opening, the lid stands open.
constexpr float LidOpenTime = 0.95f;
/// How much longer than that the rewards wait for the lid at most.
constexpr float LidWaitSlack = 1.0f;
constexpr float ChestScale = 1.7f;
// Wider and flatter on impact: a slot at scale 1 is pushed towards 1.15 across and 0.85 down.
constexpr Vec2 LandingPunch{0.15f, -0.15f};
constexpr float LandingPunchTime = 0.25f;
/// The chest's popup hangs from the top of the safe area, below the scene's currency bar, which stays above the dim.
constexpr float BelowCurrencyBar = 180.0f;
constexpr Vec2 RewardBodySize{1000.0f, 1200.0f};
/// Right under the row of rewards, from the body's centre: well above the lobby's play button.
constexpr Vec2 TapToClaimPosition{0.0f, -460.0f};
/// The row of rewards, from the body's centre.
constexpr Vec2 RewardRowPosition{0.0f, -285.0f};
/// The shelf that the rewards land on, from the body's centre, and its margin beside the outer slots: it keeps them
/// apart from whatever the lobby shows behind the dim, and ends above the tap-to-claim hint.
constexpr Vec2 ShelfPosition{0.0f, -275.0f};
// Centred at -275, the shelf reaches from -150 down to -400. The hint, 90 high around -460, starts
// at -415, so raising this by more than 30 makes the two overlap.
constexpr float ShelfHeight = 250.0f;
constexpr float ShelfMargin = 30.0f;

// Quadratic Bezier curve. The path passes through both ends but only bends towards the peak:
// halfway it is a quarter of each end plus half of the peak, so callers must place the peak above
// the height they want to reach.
Vec2 Arc(Vec2 from, Vec2 peak, Vec2 to, float u)
{
    return from * ((1.0f - u) * (1.0f - u)) + peak * (2.0f * u * (1.0f - u)) + to * (u * u);
}

// Both parameters are taken by value, so that the coroutine's frame owns the callback during the
// wait. A reference would dangle once the caller's temporary lambda is gone.
Task<> AfterRealSeconds(float seconds, std::function<void()> then)
{
    co_await Wait::RealSeconds(seconds);
    then();
}

/// Claims whose rewards are still on their way.
struct Handovers
{
    // Raised once for each successful claim and lowered when its flight is done. Being a count and
    // not a flag, it stays above zero until the last of several overlapping handovers ends.
    int pending = 0;
};
} // namespace

bool DedOzavaRewardPopup::IsHandingOver()
{
    return EngineState<Handovers>().pending > 0;
}

void DedOzavaStartPopup::BuildLayout()
{
    const Kit::PopupFrame frame =
        Kit::Popup(RootRect(), {.title = Kit::Key(LocKey::DedOzava_Title), .size = {920, 1200}, .tone = Tone::Blue});
    _close = frame.closeButton;
    _remaining = Store::OfferKit::Timer(frame.card, {0, -20}, Anchor::Top);
    UiRect& startArt = Kit::Node(frame.card, "StartArt", {{0, 110}, {800, 460}});
    Kit::Capsule(startArt, "Water", Sprites::Find("ded_ozava/water"), {{0, -60}, {720, 300}});
    Kit::Picture(startArt, "Fish", "ded_ozava/fish_gold", {{-150, -40}, {260, 260}}).Object().Add<DedOzavaFishSwim>();
    Kit::Picture(startArt, "RivalFish", "ded_ozava/fish_blue", {{170, -80}, {200, 200}})
        .Object()
        .Add<DedOzavaFishSwim>();
    Kit::Picture(startArt, "Bobber", "ded_ozava/bobber", {{30, 140}, {110, 110}});
    _startArt = startArt;
    // Takes the same place as the start art. Apply switches exactly one of the two on.
    UiRect& endArt = Kit::Node(frame.card, "EndArt", {{0, 110}, {800, 460}});
    Kit::Rays(endArt, {}, 520);
    Kit::Picture(endArt, "Chest", "common/chest", {{}, {340, 300}});
    _endArt = endArt;
    _description = Kit::Paragraph(frame.card, "Description", {}, {{0, 40}, {780, 240}, Anchor::Bottom}, 50);
    const Kit::ButtonParts button = Kit::TextButton(frame.footer, "StartButton", {}, {{}, Kit::WideButton});
    _button = button;
    _buttonLabel = button.label;
    _info = Kit::RoundButton(frame.body, "InfoButton", "common/glyph_question", {{40, -40}, {96, 96}, Anchor::TopLeft});
}

void DedOzavaStartPopup::Set()
{
    Initialize();
    // Handlers are cleared before they are bound, since Set may run again on the same popup and
    // one tap would otherwise act several times.
    _button->ClearEvents().SetEvent(this, &DedOzavaStartPopup::OnButton);
    _close->ClearEvents().SetEvent(this, &DedOzavaStartPopup::Close);
    _info->ClearEvents().AddEvent([] { DedOzavaUiActions::OpenInfo(); });
    _starting = false;
    DedOzavaUiActions::TryMarkRedDotSeen();
    Apply(DedOzavaUiActions::TrySnapshot());
}

// Redraws everything that depends on the race. A missing snapshot counts as the end screen, so the
// start button is not offered without a race to read.
void DedOzavaStartPopup::Apply(const OptionalSnapshot& snapshot)
{
    _endMode = !snapshot || DedOzavaLobbyRouting::TapTarget(snapshot) == DedOzavaTapTarget::End;
    _startArt->SetActive(!_endMode);
    _endArt->SetActive(_endMode);
    _remaining->SetText(DedOzavaUiPresenter::Remaining(snapshot));
    _description->SetText(DedOzavaUiPresenter::Description(snapshot));
    _buttonLabel->SetText(_endMode ? DedOzavaUiPresenter::EndButtonLabel(snapshot) : Loc::Get(LocKey::Common_Start));
}

void DedOzavaStartPopup::OnUpdate()
{
    // Counts down while it stays open, and turns into the end screen when the race closes under it.
    if (_ticker.Tick())
        Apply(DedOzavaUiActions::TrySnapshot());
}

void DedOzavaStartPopup::OnButton()
{
    // Read afresh for the tap, whereas _endMode dates from the last Apply. The mode thus follows
    // what the player sees on the button, and the chest to open follows the current state.
    const OptionalSnapshot snapshot = DedOzavaUiActions::TrySnapshot();
    if (_endMode)
    {
        Close();
        // A negative milestone means that no chest waits to be claimed; closing is then all that
        // the button does.
        if (const int milestone = DedOzavaLobbyRouting::FirstClaimable(snapshot); milestone >= 0)
            DedOzavaUiActions::OpenReward(milestone);
        return;
    }
    // Set while the guide is open, so that a second tap neither opens another guide nor subscribes
    // OnGuideDone twice.
    if (_starting)
        return;
    if (snapshot && !snapshot->GuideCompleted)
    {
        // If the guide cannot be opened, control falls through to DoStart: the guide must not keep
        // the player out of the race.
        if (const Ref<DedOzavaInfoPopup> guide = DedOzavaUiActions::OpenInfo())
        {
            _starting = true;
            guide->Completed.Add(this, &DedOzavaStartPopup::OnGuideDone);
            return;
        }
    }
    DoStart();
}

void DedOzavaStartPopup::OnGuideDone()
{
    // A failed save of the guide is only logged, and the round starts all the same.
    try
    {
        DedOzavaRuntime::Service().CompleteGuide();
    }
    catch (const std::exception& error)
    {
        Log::Warning("[DedOzavaStartPopup] guide save failed: {0}", error.what());
    }
    _starting = false;
    DoStart();
}

// Closes only on success. A rejected start keeps the popup open and redraws it from the snapshot
// that came with the refusal, which may turn it into the end screen; an exception leaves it as it
// was.
void DedOzavaStartPopup::DoStart()
{
    try
    {
        const DedOzavaCommandResult result = DedOzavaRuntime::Service().StartRound();
        if (result.Succeeded)
        {
            Close();
            DedOzavaUiActions::OpenMatchingThenMain(result.Snapshot);
            return;
        }
        Log::Warning("[DedOzavaStartPopup] StartRound rejected: {0}", result.Failure);
        Apply(result.Snapshot);
    }
    catch (const std::exception& error)
    {
        Log::Error("[DedOzavaStartPopup] StartRound threw: {0}", error);
    }
}

// Every way out that goes through this method also refreshes the lobby icon, after the popup has
// been closed.
void DedOzavaStartPopup::Close()
{
    UI_Popup::Close();
    DedOzavaLobbyIcon::RefreshActive();
}

// Three pages, each a picture with its text, under the same title as the start and reward popups.
void DedOzavaInfoPopup::BuildLayout()
{
    BuildPages(Kit::Key(LocKey::DedOzava_Title), {{"ded_ozava/fish_gold", LocKey::DedOzava_ClearToCatch},
                                                  {"ded_ozava/bobber", LocKey::DedOzava_InfoRace},
                                                  {"common/chest", LocKey::DedOzava_InfoChests}});
}

void DedOzavaRewardPopup::BuildLayout()
{
    UiRect& root = RootRect();
    _tapArea = Kit::MakeButton(Kit::Fill(root, "TapArea"));
    UiRect& body = Kit::Node(Kit::SafeArea(root), "Popup", {{0, -BelowCurrencyBar}, RewardBodySize, Anchor::Top});
    _body = body;
    UiRect& light = Kit::Fill(body, "Light");
    Kit::Rays(light, {0, 120}, 900);
    // It comes with the light, as the rewards do.
    _shelf = Kit::Card(light, "Shelf", {ShelfPosition, {0, ShelfHeight}}, Tone::Blue);
    UiRect& title = Kit::Fill(body, "TitleStep");
    Kit::Ribbon(title, "Title", Kit::Key(LocKey::DedOzava_Title), {{0, -40}, {760, 180}, Anchor::Top});
    // The order matters: BeginReveal fades in all steps but the last, and PopRewards lights the
    // last one, with the shelf inside it, when the lid opens.
    _steps = {title.Add<GroupAlpha>(), light.Add<GroupAlpha>()};
    UiRect& chest = Kit::Node(body, "Chest", {{0, -90}, {}});
    chest.Object().SetLocalScale(ChestScale);
    _chest = chest.Add<UiRig>(DedOzavaMilestoneChest::Rig);
    // Marks where the rewards set off from when they fly to the counters; Claim reads its
    // position.
    _rewardPopTarget = Kit::Node(body, "PopTarget", {{0, 130}, {200, 200}});
    _rewards = DedOzavaRewardSlots::Create(body, RewardRowPosition);
    _tapToClaim = Kit::Text(body, "TapToClaim", Kit::Key(LocKey::Common_TapToClaim), {TapToClaimPosition, {800, 90}},
                            62, Tone::Cream);
}

// Yields an empty reward for a milestone out of range or a configuration that throws, so Set needs
// no error path of its own.
Reward DedOzavaRewardPopup::RewardFor(int milestone)
{
    try
    {
        const auto& milestones = DedOzavaRuntime::Config().Milestones;
        if (milestone >= 0 && milestone < static_cast<int>(milestones.size()))
            return milestones[milestone].Reward;
    }
    catch (const std::exception&)
    {
    }
    return {};
}

// The steps build on each other: Show fills the slots, LayoutRewards records where they rest, and
// only then may BeginReveal move them into the chest. Swapping the last two would record the
// chest's mouth as the landing place.
bool DedOzavaRewardPopup::Set(int milestone)
{
    Initialize();
    FitToSafeArea();
    _milestone = milestone;
    _claiming = false;
    _reward = RewardFor(milestone);
    _tapArea->ClearEvents().SetEvent(this, &DedOzavaRewardPopup::Advance);
    // A milestone without a skin of its own leaves the chest in the skin it already wears.
    if (milestone >= 0 && milestone < static_cast<int>(_chestSkins.size()))
        DedOzavaOtterSkeleton::SetSkin(*_chest, _chestSkins[milestone]);
    _rewards->Show(_reward);
    LayoutRewards();
    _tapToClaim->SetActive(false);
    BeginReveal();
    return true;
}

void DedOzavaRewardPopup::LayoutRewards()
{
    _slotTargets.clear();
    for (const Ref<UiRect>& slot : _rewards->ShownSlots())
    {
        // A tween left from an earlier reveal would go on moving or scaling the slot after its
        // resting place is read.
        Tween::KillAll(slot->Object());
        slot->Object().SetLocalScale(1.0f);
        _slotTargets.emplace_back(slot, slot->AnchoredPosition());
    }
    // One spacing for each shown slot, plus the margin on both sides: three slots give three
    // spacings and 60 more. With no slots the shelf is hidden, not shown as a bare strip.
    const float shownWidth = DedOzavaRewardSlots::SlotSpacing * static_cast<float>(_slotTargets.size());
    _shelf->SetSize({shownWidth + 2.0f * ShelfMargin, ShelfHeight});
    _shelf->SetActive(!_slotTargets.empty());
}

void DedOzavaRewardPopup::BeginReveal()
{
    _reveal.Kill();
    _chestOpened = false;
    _awaitingLid = false;
    for (const Ref<GroupAlpha>& step : _steps)
        step->SetAlpha(0.0f);
    _rewardPopTarget->Object().SetLocalScale(1.0f);
    DedOzavaOtterSkeleton::Play(*_chest, ChestIdle, true);
    _revealComplete = false;
    // The chest and the slots have different parents and scales, so the mouth is converted through
    // screen space into the space in which the slots are placed.
    const Vec2 mouth = _rewards->GetRect().ScreenToLocal(_chest->GetRect().LocalToScreen(_chestMouth));
    for (const auto& [slot, target] : _slotTargets)
    {
        slot->SetAnchoredPosition(mouth);
        slot->Object().SetLocalScale(0.0f);
    }
    Sequence sequence(*this);
    // Stops one short of the end: with the title and the light as steps, only the title fades in
    // here.
    for (size_t i = 0; i + 1 < _steps.size(); ++i)
        sequence.Append(UiTween::Fade(*_steps[i], 1.0f, StepFadeDuration));
    _reveal = sequence.AppendInterval(OpenDelay).AppendCallback([this] { OpenChest(); }).Unscaled();
}

void DedOzavaRewardPopup::OpenChest()
{
    // Lets the chest open once per reveal. CompleteReveal sets the same flag when a tap skips
    // ahead.
    if (std::exchange(_chestOpened, true))
        return;
    _awaitingLid = true;
    _lidWait = 0.0f;
    DedOzavaOtterSkeleton::Play(*_chest, ChestOpen, false, ChestOpenIdle);
}

void DedOzavaRewardPopup::OnUpdate()
{
    FitToSafeArea();
    if (_awaitingLid)
        WaitForLid();
}

void DedOzavaRewardPopup::FitToSafeArea()
{
    // A safe area shorter than the reference screen, under a notch and over a system bar, shrinks the chest and its
    // rewards with it, so that they still end above the lobby's play button.
    const UiRect* safeArea = _body ? _body->Parent() : nullptr;
    // Without a laid-out parent there is no height to scale by, so the present scale is kept.
    if (!safeArea || safeArea->Height() <= 0.0f)
        return;
    // Shrinks but never enlarges: a safe area at 90% of the reference height gives 0.9, a taller
    // one gives 1.
    _body->Object().SetLocalScale(std::min(1.0f, safeArea->Height() / Canvas::DefaultReferenceResolution.y));
}

// Polled from OnUpdate, so that the rewards follow the clip itself and not a fixed delay. They go
// once the clip passes 0.95 s or is no longer the opening one. Should the clip stall, they go
// after 1.95 s of unscaled time.
void DedOzavaRewardPopup::WaitForLid()
{
    _lidWait += Time::UnscaledDelta();
    const bool opening = _chest->ClipName() == ChestOpen && _chest->ClipTime() < LidOpenTime;
    if (opening && _lidWait < LidOpenTime + LidWaitSlack)
        return;
    _awaitingLid = false;
    DedOzavaSfx::Play(AudioLibrarySounds::SupplyDrop_RewardOut);
    PopRewards();
}

void DedOzavaRewardPopup::PopRewards()
{
    _steps.back()->SetAlpha(1.0f);
    Sequence sequence(*this);
    const double startedAt = Time::RealNow();
    for (size_t i = 0; i < _slotTargets.size(); ++i)
    {
        const auto [slot, to] = _slotTargets[i];
        const Vec2 from = slot->AnchoredPosition();
        const float at = RewardInterval * static_cast<float>(i);
        // Solves the curve for its control point, so that the halfway point lies ArcHeight above
        // the higher end. From y 0 to y -285 the control point is 2 * 150 + 142.5 = 442.5, and the
        // middle is 221.25 - 71.25 = 150. The x is the plain average, which keeps the sideways
        // speed even.
        const Vec2 peak{(from.x + to.x) / 2.0f, 2.0f * (std::max(from.y, to.y) + ArcHeight) - (from.y + to.y) / 2.0f};
        sequence.Insert(at, Tween::Progress(*slot, FlightDuration, [slot, from, peak, to](float u) {
                                if (slot)
                                    slot->SetAnchoredPosition(Arc(from, peak, to, u));
                            }).Ease(Ease::Linear));
        // Full size is reached halfway through the flight, well before the landing punch, so the
        // two never work on the scale together.
        sequence.Insert(at, Tween::Scale(slot->Object(), 1.0f, FlightDuration / 2.0f).Ease(Ease::OutBack));
        // The third slot, for example, starts at 0.30 s, lands at 0.90 s and settles at 1.15 s.
        sequence.Insert(at + FlightDuration,
                        Tween::PunchScale(slot->Object(), LandingPunch, LandingPunchTime, 6, 0.6f));
        // A sequence that is hurried along plays no burst of late sounds.
        sequence.InsertCallback(at, [startedAt, at] {
            if (Time::RealNow() - startedAt <= at + DedOzavaSfx::LateTolerance)
                DedOzavaSfx::Play(AudioLibrarySounds::DedOzava_RewardPop);
        });
    }
    _reveal = sequence.OnComplete([this] { FinishReveal(); }).Unscaled();
}

// Jumps to the end state from whatever point the reveal has reached. The sequence and the lid wait
// are stopped first; otherwise they would move the slots again or pop the rewards a second time.
void DedOzavaRewardPopup::CompleteReveal()
{
    _reveal.Kill();
    _awaitingLid = false;
    for (const Ref<GroupAlpha>& step : _steps)
        step->SetAlpha(1.0f);
    for (const auto& [slot, target] : _slotTargets)
    {
        Tween::KillAll(slot->Object());
        slot->SetAnchoredPosition(target);
        slot->Object().SetLocalScale(1.0f);
    }
    _rewardPopTarget->Object().SetLocalScale(1.0f);
    // A chest still closed skips straight to its open loop. One already opening is left to finish
    // its clip.
    if (!std::exchange(_chestOpened, true))
        DedOzavaOtterSkeleton::Play(*_chest, ChestOpenIdle, true);
    FinishReveal();
}

void DedOzavaRewardPopup::FinishReveal()
{
    _revealComplete = true;
    _tapToClaim->SetActive(!_claiming);
}

// The first tap during the reveal only completes it, and the next one claims. Taps after that do
// nothing while _claiming is set.
void DedOzavaRewardPopup::Advance()
{
    if (!_revealComplete)
        return CompleteReveal();
    if (!_claiming)
        Claim();
}

void DedOzavaRewardPopup::Claim()
{
    _claiming = true;
    _tapToClaim->SetActive(false);
    const RewardFlyRequests requests = DedOzavaRewardFlyRequests::For(
        _reward, _rewards->CoinSprite(), _rewards->HeartSprite(), DedOzavaRewardSlots::ItemIcon);
    // The counters keep their values from before the claim until the rewards arrive.
    const std::shared_ptr<RewardDisplayHold> hold = RewardDisplayHold::Begin(
        _reward.Gold, RewardFlyPlan::SpriteCountForGold(_reward.Gold), _reward.UnlimitedHeartMinutes > 0);
    // Stays empty when the service throws, which sets that case apart from a refusal that carries
    // a reason.
    std::optional<DedOzavaCommandResult> result;
    try
    {
        result = DedOzavaRuntime::Service().ClaimMilestone(_milestone);
    }
    catch (const std::exception& error)
    {
        Log::Warning("[DedOzavaRewardPopup] claim failed: {0}", error.what());
    }
    // No rewards will arrive to free the counters after a failure, so the hold is given up here.
    if (!result || !result->Succeeded)
        hold->Release();
    if (!result || result->Failure == DedOzavaFailureReason::SaveFailed)
        return CloseAfterFailure();
    // Any other refusal means that the race has moved on, so the next screen is chosen from a
    // fresh snapshot, not from the one that this popup was opened for.
    if (!result->Succeeded)
    {
        UI_Popup::Close();
        DedOzavaUiActions::OpenNext(DedOzavaUiActions::TrySnapshot());
        return;
    }
    const DedOzavaSnapshot kept = result->Snapshot;
    DedOzavaLobbyIcon::RefreshActive();
    // Measured before closing, while the popup is still in place.
    const Vec2 start = RewardFly::WorldCenter(_rewardPopTarget);
    UI_Popup::Close();
    // Counted before the delay begins, so that IsHandingOver also covers the pause between closing
    // and the flight.
    ++EngineState<Handovers>().pending;
    // The rewards land after the popup has gone, and the race's next screen follows them; but not over the scene
    // that a return to the title, say, brought meanwhile.
    const Ref<Scene> claimedIn = Scenes::Active();
    // Captures copies and no this, because the popup may be released or reused before the callback
    // runs.
    AfterRealSeconds(FlyAfterClose, [start, requests, kept, hold, claimedIn] {
        Fly(start, requests, hold, [kept, hold, claimedIn] {
            // The hold and the count are settled whatever the scene; only opening the next screen
            // depends on it.
            hold->Release();
            --EngineState<Handovers>().pending;
            if (claimedIn && claimedIn.Get() == &Scenes::Active())
                DedOzavaUiActions::OpenNext(kept);
        });
    });
}

void DedOzavaRewardPopup::CloseAfterFailure()
{
    UI_Popup::Close();
    DedOzavaLobbyIcon::RefreshActive();
}

void DedOzavaRewardPopup::Fly(Vec2 start, const RewardFlyRequests& requests,
                              const std::shared_ptr<RewardDisplayHold>& hold, std::function<void()> onDone)
{
    const Ref<UiRect> destination = FlyTargetRegistry::Resolve(FlyTarget::Gold());
    // With nowhere to fly to, or nothing to fly, the handover still has to end, or the count would
    // stay raised and the counters held.
    if (!destination || requests.empty())
        return onDone();
    try
    {
        // Each arriving request is reported to the hold, so that the counters catch up reward by
        // reward.
        RewardFly::PlayToWhenTargetSettles(start, requests, destination, std::nullopt, onDone,
                                           [hold](const RewardFlyRequest& request) { hold->OnArrived(request); });
    }
    catch (const std::exception& error)
    {
        Log::Warning("[DedOzavaRewardPopup] fly failed: {0}", error.what());
        onDone();
    }
}

// The reveal's callbacks capture this popup, so the sequence is killed on release and cannot act
// on it afterwards.
void DedOzavaRewardPopup::OnRelease()
{
    UI_Popup::OnRelease();
    _reveal.Kill();
    _awaitingLid = false;
    _claiming = false;
}
} // namespace Pourwell::DedOzava
