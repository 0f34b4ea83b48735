/*
 * Runs the Arena's screens: the intro that lets the player join, the board with its rows and the
 * claim of a result, and the popup that reveals its guide step by step. OpenArenaIntro and
 * OpenArenaBoard open a panel and then call its Set, which fills it; a joined intro leads on to
 * the board. The two panels reach the Arena's service through hooks set in Initialize. Sequences
 * keep their handles in members, so that a close, a release or a new start can stop them and put
 * the pieces at rest.
 */
#include "events/arena/ui/arena_screens.h"

#include "account/profile/profile_runtime.h"
#include "app/root/game_services.h"
#include "base/log.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/label.h"
#include "engine/canvas/scroll_view.h"
#include "engine/canvas/ui_tween.h"
#include "engine/scene/time.h"
#include "events/arena/arena_runtime.h"
#include "events/arena/ui/arena_board_open_choreography.h"
#include "events/arena/ui/arena_entrance.h"
#include "events/arena/ui/arena_presenter.h"
#include "events/arena/ui/arena_row_view.h"
#include "events/common/ui/language_bound_text.h"
#include "ui/reward_fly/fly_target.h"
#include "ui/reward_fly/reward_fly.h"
#include "ui/ui_manager.h"
#include "ui/widgets/ui_button.h"

#include <ranges>

namespace Pourwell::Arena
{
namespace
{
constexpr std::string_view NoRewardText = "-";
/// A row has faded in at this share of its entrance.
constexpr float RowFadeShare = 0.8f;

// A profile that cannot be had is logged and left null, so the rows can still be bound.
const Profile::ProfileService* ProfileOrNone()
{
    const Profile::ProfileService* profile = nullptr;
    Guarded(
        "[ArenaBoardPanel] profile skipped", [&] { profile = &Profile::ProfileRuntime::Profile(); }, LogLevel::Warning);
    return profile;
}

void ShowIf(const auto& piece, bool shown)
{
    if (piece)
        piece->Object().SetActive(shown);
}
} // namespace

// Set and PlayOpenAnimation both call this, and the handlers are attached just when the base call
// answers true. The hooks ask the runtime for its service at each call instead of holding on to
// it.
bool ArenaBoardPanel::Initialize()
{
    if (!UI_Panel::Initialize())
        return false;
    SnapshotHook = [] { return ArenaRuntime::Service().Snapshot(); };
    BoardHook = [] { return ArenaRuntime::Service().GetBoard(); };
    ClaimHook = [] { return ArenaRuntime::Service().Claim(); };
    if (_closeButton)
        _closeButton->Rebind([this] { Close(); });
    if (_infoButton)
        _infoButton->Rebind([this] { OpenInfo(); });
    if (_actionButton)
        _actionButton->Rebind([this] { OnAction(); });
    if (_scroll)
        _scroll->Scrolled.Add(this, &ArenaBoardPanel::UpdateSticky);
    return true;
}

// Can run again on an open board, which is how OnUpdate turns a running season into its result.
// The order counts at the end: BindRows finds the player's row, UpdateSticky measures it at the
// scroll position just reset, and PlayRowsIn animates the rows that are there.
void ArenaBoardPanel::Set()
{
    Initialize();
    const ArenaBoardPresentation p = ArenaPresenter::PresentBoard(SnapshotHook());
    _showsResult = p.IsResult;
    if (_remainLabel)
        _remainLabel->SetText(p.RemainLabel);
    if (_closeButton)
        _closeButton->Object().SetActive(p.ShowClose);
    ShowIf(_resultTop, p.IsResult);
    ShowIf(_resultBottom, p.IsResult);
    if (_listRoot)
    {
        // The insets hold the top in x and the bottom in y; the sides keep their offsets.
        const Vec2 insets = p.IsResult ? ResultListInsets : ActiveListInsets;
        _listRoot->SetOffsets({_listRoot->OffsetMin().x, insets.y}, {_listRoot->OffsetMax().x, -insets.x});
    }
    if (_resultRank)
        _resultRank->SetText(p.RankText);
    if (_resultReward)
        _resultReward->SetText(p.RewardText.empty() ? std::string(NoRewardText) : p.RewardText);
    // The text decides, because the item None also stands for gold.
    ShowIf(_resultRewardIcon, !p.RewardText.empty());
    if (p.IsResult && !p.RewardText.empty())
        ArenaRowView::SetRewardIcon(_resultRewardIcon, ArenaRewardIcons::For(p.RewardItem));
    if (_actionLabel)
        _actionLabel->SetText(p.ActionLabel);
    if (_actionButton)
        _actionButton->SetInteractable(!_acting);
    BindRows(BoardHook());
    if (_content)
        _content->SetAnchoredY(0.0f);
    UpdateSticky();
    PlayRowsIn();
    if (p.ShowGuide)
        OpenInfo();
}

// Translates the choreography's plan into steps for the rig. A header or list step is repeated for
// each piece of its group, so three pieces would start together with the same offset and scale.
// Row steps are passed over, as PlayRowsIn animates the rows on its own sequence.
std::vector<PanelRigStep> ArenaBoardPanel::OpenSteps(int starCount) const
{
    std::vector<PanelRigStep> steps;
    const auto add = [&steps](const Ref<UiRect>& target, const ArenaBoardOpenStep& step) {
        steps.push_back({.target = target,
                         .at = step.At,
                         .duration = step.Duration,
                         .offset = step.Offset,
                         .fromScale = {step.FromScale, step.FromScale}});
    };
    for (const ArenaBoardOpenStep& step : ArenaBoardOpenChoreography::Plan(starCount, 0))
    {
        switch (step.Part)
        {
        case ArenaBoardOpenPart::Header:
            std::ranges::for_each(_openHeaderGroup, [&](const Ref<UiRect>& piece) { add(piece, step); });
            break;
        case ArenaBoardOpenPart::List:
            std::ranges::for_each(_openListGroup, [&](const Ref<UiRect>& piece) { add(piece, step); });
            break;
        case ArenaBoardOpenPart::Trophy:
            add(_openTrophy, step);
            break;
        case ArenaBoardOpenPart::Timer:
            add(_openTimer, step);
            break;
        case ArenaBoardOpenPart::Star:
            if (step.Index < static_cast<int>(_openStars.size()))
                add(_openStars[step.Index], step);
            break;
        case ArenaBoardOpenPart::Row:
            break;
        }
    }
    return steps;
}

// When the choreography cannot run, the base animation takes over and PlayRowsIn leaves the rows
// standing. Otherwise the rows are first put at full size and opacity, in case an earlier entrance
// stopped halfway, and the start is noted for the rows that Set binds later.
void ArenaBoardPanel::PlayOpenAnimation()
{
    Initialize();
    if (!CanChoreographOpen())
        return UI_Panel::PlayOpenAnimation();
    _rowSequence.Kill();
    SnapRows();
    _openRig.PlayOpen(*this, TransitionGroup(), OpenSteps(static_cast<int>(_openStars.size())), {},
                      [this] { OnOpenComplete(); });
    _openStartedAt = Time::UnscaledNow();
}

void ArenaBoardPanel::PlayCloseAnimation(std::function<void()> onComplete)
{
    if (!CanChoreographOpen())
        return UI_Panel::PlayCloseAnimation(std::move(onComplete));
    // Input stays off until OnRelease turns it on again.
    SetReceivesInput(false);
    _rowSequence.Kill();
    SnapRows();
    _openRig.PlayClose(*this, TransitionGroup(), OpenSteps(0), {.closeMove = ArenaBoardOpenChoreography::CloseDuration},
                       std::move(onComplete));
}

void ArenaBoardPanel::PlayRowsIn()
{
    // A negative start means that no opening waits for its rows. Taking the start out below makes
    // this happen once per opening, so a later Set shows its rows without an entrance.
    if (_openStartedAt < 0.0f || !CanChoreographOpen())
        return;
    // The rows are bound after the opening started: they keep their places on its timeline.
    const float elapsed = Time::UnscaledNow() - std::exchange(_openStartedAt, -1.0f);
    _rowSequence.Kill();
    Sequence sequence(*this);
    bool animated = false;
    for (const ArenaBoardOpenStep& step : ArenaBoardOpenChoreography::Rows(static_cast<int>(_rows.size())))
    {
        const Ref<ArenaRowView>& row = _rows[step.Index];
        if (!row || !row->Object().IsActiveSelf())
            continue;
        GroupAlpha& fade = row->Object().GetOrAdd<GroupAlpha>();
        // The start values are set at once, or the row would stand there in full until its turn
        // came.
        fade.SetAlpha(0.0f);
        row->Object().SetLocalScale(step.FromScale);
        // A row due at 0.5 seconds, bound 0.2 seconds after the start, begins in 0.3; one already
        // overdue begins now.
        const float at = std::max(0.0f, step.At - elapsed);
        sequence.Insert(at, UiTween::Fade(fade, 1.0f, RowFadeShare * step.Duration));
        sequence.Insert(at, Tween::Scale(row->Object(), 1.0f, step.Duration).Ease(Ease::OutBack));
        animated = true;
    }
    if (!animated)
        return sequence.Kill();
    sequence.AppendCallback([this] { _rowSequence = {}; });
    _rowSequence = sequence.Unscaled();
}

// Puts the rows at the final values of their entrance. Get instead of GetOrAdd leaves rows that
// have not faded without a group.
void ArenaBoardPanel::SnapRows()
{
    for (const Ref<ArenaRowView>& row : _rows)
    {
        if (!row)
            continue;
        row->Object().SetLocalScale(1.0f);
        if (const Ref<GroupAlpha> fade = row->Object().Get<GroupAlpha>())
            fade->SetAlpha(1.0f);
    }
}

// Views are added but not removed: after a list of 30, one of 20 hides the last ten and keeps them
// for later. The player's index starts over at -1, which UpdateSticky reads as no own row.
void ArenaBoardPanel::BindRows(const std::vector<ArenaRowSnapshot>& rows)
{
    const Profile::ProfileService* profile = ProfileOrNone();
    while (_rows.size() < rows.size())
        _rows.emplace_back(ArenaRowView::Create(*_content, "Row" + std::to_string(_rows.size() + 1)));
    _myIndex = -1;
    for (std::size_t i = 0; i < _rows.size(); ++i)
    {
        ArenaRowView& view = *_rows[i];
        const bool shown = i < rows.size();
        view.Object().SetActive(shown);
        if (!shown)
            continue;
        // Positions follow from the pitch of 178 and the margin of 9: the first row sits at -9,
        // the second at -187.
        view.GetRect().SetAnchoredPosition(
            {0.0f, -ArenaRowView::Height * static_cast<float>(i) - ArenaRowView::Margin});
        const ArenaRowPresentation p = ArenaPresenter::PresentRow(rows[i]);
        view.Bind(rows[i], p, profile);
        if (rows[i].IsMe)
        {
            _myIndex = static_cast<int>(i);
            if (_stickyMyRow)
                _stickyMyRow->Bind(rows[i], p, profile);
        }
    }
    _content->SetHeight(static_cast<float>(rows.size()) * ArenaRowView::Height);
}

// Decides whether the pinned copy of the player's row is needed. The content's y is how far the
// list has scrolled, so the window covers y to y + h. With the player at index 10 the row spans
// 1780 to 1958; in a window 1000 high at y 0 its bottom lies below, and the copy shows at the
// lower edge.
void ArenaBoardPanel::UpdateSticky()
{
    if (!_stickyMyRow)
        return;
    if (_myIndex < 0 || !_scroll || !_content)
        return _stickyMyRow->Object().SetActive(false);
    const float y = _content->AnchoredPosition().y;
    const float h = _scroll->Viewport().Height();
    const float top = static_cast<float>(_myIndex) * ArenaRowView::Height;
    const float bottom = top + ArenaRowView::Height;
    // One unit of slack keeps a row that just meets the edge from counting as gone; a row cut off
    // by more than that does.
    const bool above = top < y - 1.0f;
    const bool below = bottom > y + h + 1.0f;
    _stickyMyRow->Object().SetActive(above || below);
    // Pinned to the edge past which the row has gone, the copy covers only rows that scrolling brings out again; its
    // card meets that edge, so no sliver of the row beyond it shows between them.
    if (UiRect* edge = _stickyMyRow->GetRect().Parent())
    {
        const Vec2 side = above ? Vec2{0.5f, 1.0f} : Vec2{0.5f, 0.0f};
        edge->SetAnchor(side).SetPivot(side).SetAnchoredY(0.0f);
    }
}

void ArenaBoardPanel::OnUpdate()
{
    // Time beyond the full second is dropped, so the checks drift a little; the countdown does
    // not, as its value comes from the snapshot.
    _tick += Time::UnscaledDelta();
    if (_tick < 1.0f)
        return;
    _tick = 0.0f;
    if (!SnapshotHook)
        return;
    const ArenaBoardPresentation p = ArenaPresenter::PresentBoard(SnapshotHook());
    // A season that ends under the open board shows its result, as an opening would; a claim under way keeps its.
    if (p.IsResult != _showsResult && !_acting)
        return Set();
    if (_remainLabel)
        _remainLabel->SetText(p.RemainLabel);
    // Its words follow a change of language with the count.
    if (_actionLabel && !_acting)
        _actionLabel->SetText(p.ActionLabel);
}

// _acting blocks a second press and keeps OnUpdate from replacing the result in the meantime. A
// refusal clears it; after a success it stays set until OnRelease.
void ArenaBoardPanel::OnAction()
{
    if (_acting)
        return;
    _acting = true;
    if (_actionButton)
        _actionButton->SetInteractable(false);

    // The reward is read under the claim's guard: a read that fails is a refused claim, which gives the button back.
    Reward reward;
    // Starts as a failure, so an exception below ends up on the same path as a refusal.
    ArenaCommandResult result = ArenaCommandResult::Fail(ArenaFailureReason::SaveFailed);
    try
    {
        // Read first, as the reward may no longer be pending once it is claimed.
        reward = SnapshotHook().PendingReward;
        result = ClaimHook();
    }
    catch (const std::exception& error)
    {
        Log::Error("[ArenaBoardPanel] Claim failed: {0}", error);
    }
    if (!result.Succeeded)
    {
        Log::Warning("[ArenaBoardPanel] Claim rejected: {0}", result.Reason);
        _acting = false;
        if (_actionButton)
            _actionButton->SetInteractable(true);
        return;
    }
    // The claim has gone through by now, so a failed flight still has to close the board and tell
    // the listeners.
    if (!Guarded("[ArenaBoardPanel] reward fly failed", [&] { FlyThenFinish(reward); }, LogLevel::Warning))
        Finish();
}

// A flight needs something to fly, a place to start and a place to land. If one of them is missing
// the board finishes at once; the start falls back from _goldFlyFrom to the action button.
void ArenaBoardPanel::FlyThenFinish(const Reward& reward)
{
    const RewardFlyRequests requests = ArenaRewardIcons::Flights(reward);
    const Ref<UiRect> target = FlyTargetRegistry::Resolve(FlyTarget::Gold());
    const Ref<UiRect> from =
        _goldFlyFrom ? _goldFlyFrom : (_actionButton ? Ref<UiRect>(_actionButton->GetRect()) : Ref<UiRect>());
    if (requests.empty() || !target || !from)
        return Finish();
    // The reward lands after a return to the title may have taken this panel away, and must then lead nowhere.
    RewardFly::PlayToWhenTargetSettles(from, requests, target, target->LocalRect().Center(),
                                       WhileOpen([this] { Finish(); }));
}

void ArenaBoardPanel::Finish()
{
    Close();
    Completed.RaiseGuardedAs("[ArenaBoardPanel] completed handler failed");
    Completed.Clear();
}

void ArenaBoardPanel::OpenInfo()
{
    if (const Ref<ArenaInfoPopup> popup = GameServices::UI().OpenPopup<ArenaInfoPopup>())
        popup->Set();
}

// Undoes what an animation left behind. The rests are snapped with the full number of stars, since
// the closing's own steps ask for none, and the start time is cleared so that the next Set does
// not take a stale opening for its own.
void ArenaBoardPanel::OnRelease()
{
    _openRig.Kill();
    _rowSequence.Kill();
    if (_openRig.HasRests())
        _openRig.SnapRests(OpenSteps(static_cast<int>(_openStars.size())));
    SnapRows();
    _openStartedAt = -1.0f;
    UI_Panel::OnRelease();
    SetReceivesInput(true);
    Completed.Clear();
    _acting = false;
}

// A failure to mark the guide is logged and the popup still shows. With no groups the sequence
// counts as complete from the start, so the first Continue closes.
void ArenaInfoPopup::Set()
{
    Guarded(
        "[ArenaInfoPopup] MarkGuideSeen failed", [] { ArenaRuntime::Service().MarkGuideSeen(); }, LogLevel::Warning);
    const std::array texts{ArenaPresenter::Text::Info1(), ArenaPresenter::Text::Info2(), ArenaPresenter::Text::Info3()};
    for (std::size_t i = 0; i < _descriptions.size() && i < texts.size(); ++i)
    {
        if (_descriptions[i])
            _descriptions[i]->SetText(texts[i]);
    }
    _revealTween.Kill();
    _step = 0;
    _sequenceComplete = _groups.empty();
    for (const Ref<GroupAlpha>& group : _groups)
    {
        if (group)
            group->SetAlpha(0.0f);
    }
    RevealNext();
}

// Each fade, when done, moves _step on and calls this again, so the groups appear one after
// another until the end marks the sequence complete. Empty entries are skipped and take no time.
void ArenaInfoPopup::RevealNext()
{
    while (_step < _groups.size() && !_groups[_step])
        ++_step;
    if (_step >= _groups.size())
    {
        _sequenceComplete = true;
        return;
    }
    _revealTween.Kill();
    _revealTween = UiTween::Fade(*_groups[_step], 1.0f, RevealDuration).Unscaled().OnComplete([this] {
        // Emptied first, so that the Kill in the next call does not reach the fade that is just
        // ending.
        _revealTween = {};
        ++_step;
        RevealNext();
    });
}

// A press finishes the fade under way and starts the next. With three groups, three quick presses
// bring them up and a fourth closes the popup.
void ArenaInfoPopup::Continue()
{
    if (_sequenceComplete)
        return Close();
    _revealTween.Kill();
    if (_step < _groups.size())
    {
        if (_groups[_step])
            _groups[_step]->SetAlpha(1.0f);
        ++_step;
    }
    RevealNext();
}

void ArenaInfoPopup::OnRelease()
{
    _revealTween.Kill();
    UI_Popup::OnRelease();
}

bool ArenaIntroPanel::Initialize()
{
    if (!UI_Panel::Initialize())
        return false;
    JoinHook = [] { return ArenaRuntime::Service().Join(); };
    if (_enterButton)
        _enterButton->Rebind([this] { Enter(); });
    if (_closeButton)
        _closeButton->Rebind([this] { Finish(false); });
    if (_animator)
        _animator->SetUnscaledTime(true);
    return true;
}

// A missing animator and a missing clip both lead to the fallback, so Enter has a time at which to
// finish.
float ArenaIntroPanel::EnterSeconds() const
{
    const std::optional<float> clip =
        _animator ? _animator->ClipLength(ArenaEntranceAnimator::EnterClipName) : std::nullopt;
    return clip.value_or(FallbackEnterSeconds);
}

void ArenaIntroPanel::Set(std::function<void(bool joined)> completed)
{
    Initialize();
    _completed = std::move(completed);
    if (_desc01)
        SetLanguageBoundText(*_desc01, &ArenaPresenter::Text::IntroDesc01);
    if (_desc02)
        SetLanguageBoundText(*_desc02, &ArenaPresenter::Text::IntroDesc02);
    if (_enterLabel)
        SetLanguageBoundText(*_enterLabel, &ArenaPresenter::Text::Enter);
    ResetGate();
}

void ArenaIntroPanel::SetButtonsInteractable(bool interactable)
{
    if (_enterButton)
        _enterButton->SetInteractable(interactable);
    if (_closeButton)
        _closeButton->SetInteractable(interactable);
}

// Brings the panel back to the moment before the enter button was pressed, for Set, for a refused
// join and for OnRelease.
void ArenaIntroPanel::ResetGate()
{
    _sequence.Kill();
    if (_animator)
    {
        _animator->ResetTrigger(ArenaEntranceAnimator::EnterTrigger);
        _animator->Rebind();
    }
    if (_light)
        _light->DimReset();
    // While the opening runs, the buttons stay as it left them.
    if (_openSequence.IsActive())
        return;
    if (_enterGroup)
        _enterGroup->SetAlpha(1.0f);
    SetButtonsInteractable(true);
}

// Stops the opening or the closing, as both live in _openSequence, and puts the pieces in their
// shown state. The group's position is restored only once its rest has been measured; before that
// _enterGroupRest holds no place to go back to.
void ArenaIntroPanel::KillOpening()
{
    _openSequence.Kill();
    _openSequence = {};
    TransitionGroup().SetAlpha(1.0f);
    if (_animator)
        _animator->Object().SetLocalScale(1.0f);
    if (_title)
        _title->Object().SetLocalScale(1.0f);
    if (_closeButton)
        _closeButton->Object().SetLocalScale(1.0f);
    if (_desc01)
        _desc01->SetAlpha(1.0f);
    if (_enterGroup)
    {
        _enterGroup->SetAlpha(1.0f);
        if (_restCaptured)
            UiRect::Of(_enterGroup->Object()).SetAnchoredPosition(_enterGroupRest);
    }
}

void ArenaIntroPanel::PlayOpenAnimation()
{
    Initialize();
    // The exchange lets this run on the first opening alone, before the opening has moved the
    // group; a later reading could catch it off its place.
    if (_enterGroup && !std::exchange(_restCaptured, true))
        _enterGroupRest = UiRect::Of(_enterGroup->Object()).AnchoredPosition();
    KillOpening();
    SetButtonsInteractable(false);
    GroupAlpha& panel = TransitionGroup();
    panel.SetAlpha(0.0f);

    Sequence sequence(*this);
    sequence.Insert(0.0f, UiTween::Fade(panel, 1.0f, OpenFade));
    if (_animator)
    {
        _animator->Object().SetLocalScale(OpenSettleFrom);
        sequence.Insert(0.0f, Tween::Scale(_animator->Object(), 1.0f, OpenSettleDuration).Ease(Ease::OutCubic));
    }
    if (_title)
    {
        _title->Object().SetLocalScale(0.6f);
        sequence.Insert(TitleAt, Tween::Scale(_title->Object(), 1.0f, TitleDuration).Ease(Ease::OutBack));
    }
    if (_desc01)
    {
        _desc01->SetAlpha(0.0f);
        sequence.Insert(DescAt, UiTween::Fade(*_desc01, 1.0f, DescDuration));
    }
    if (_enterGroup)
    {
        UiRect& group = UiRect::Of(_enterGroup->Object());
        _enterGroup->SetAlpha(0.0f);
        // Starts EnterRise below its rest and rises to it; the fade is done after 60 percent of
        // the move's duration.
        group.SetAnchoredPosition(_enterGroupRest - Vec2{0.0f, EnterRise});
        sequence.Insert(EnterAt, UiTween::Move(group, _enterGroupRest, EnterDuration).Ease(Ease::OutBack));
        sequence.Insert(EnterAt, UiTween::Fade(*_enterGroup, 1.0f, EnterDuration * 0.6f));
    }
    if (_closeButton)
    {
        _closeButton->Object().SetLocalScale(0.0f);
        sequence.Insert(CloseAt, Tween::Scale(_closeButton->Object(), 1.0f, CloseDuration).Ease(Ease::OutBack));
    }
    sequence.AppendCallback([this] {
        // Cleared before the completion, so that ResetGate no longer takes the opening for a
        // running one.
        _openSequence = {};
        OnOpenComplete();
    });
    _openSequence = sequence.Unscaled();
}

void ArenaIntroPanel::OnOpenComplete()
{
    UI_Panel::OnOpenComplete();
    if (!_sequence.IsActive())
        SetButtonsInteractable(true);
}

void ArenaIntroPanel::PlayCloseAnimation(std::function<void()> onComplete)
{
    KillOpening();
    SetButtonsInteractable(false);
    // The closing shares the opening's handle, so KillOpening can stop it too. The handle is
    // emptied before onComplete, which may lead to a release of the panel.
    _openSequence = Sequence(*this)
                        .Insert(0.0f, UiTween::Fade(TransitionGroup(), 0.0f, ExitFade))
                        .AppendCallback([this, onComplete = std::move(onComplete)] {
                            _openSequence = {};
                            if (onComplete)
                                onComplete();
                        })
                        .Unscaled();
}

// The buttons go off before the join and stay off when it succeeds. A refusal or an exception ends
// in ResetGate, which gives them back; a success plays the entrance and finishes when EnterSeconds
// have passed.
void ArenaIntroPanel::Enter()
{
    SetButtonsInteractable(false);
    ArenaCommandResult result = ArenaCommandResult::Fail(ArenaFailureReason::SaveFailed);
    try
    {
        result = JoinHook();
    }
    catch (const std::exception& error)
    {
        Log::Error("[ArenaIntroPanel] Join failed: {0}", error);
    }
    if (!result.Succeeded)
    {
        Log::Warning("[ArenaIntroPanel] Join rejected: {0}", result.Reason);
        return ResetGate();
    }
    if (_animator)
        _animator->SetTrigger(ArenaEntranceAnimator::EnterTrigger);
    Sequence sequence(*this);
    if (_enterGroup)
        sequence.Insert(UiFadeAt, UiTween::Fade(*_enterGroup, 0.0f, UiFadeDuration));
    _sequence = sequence.InsertCallback(EnterSeconds(), [this] { Finish(true); }).Unscaled();
}

void ArenaIntroPanel::Finish(bool joined)
{
    // Taken out before Close, since OnRelease empties _completed; this also means that one Set is
    // answered at most once.
    std::function<void(bool)> completed = std::exchange(_completed, {});
    Close();
    if (completed)
        Guarded("[ArenaIntroPanel] completed handler failed", [&] { completed(joined); }, LogLevel::Warning);
}

void ArenaIntroPanel::OnRelease()
{
    UI_Panel::OnRelease();
    _completed = {};
    // Comes before ResetGate, which leaves the buttons alone while _openSequence still runs.
    if (_restCaptured)
        KillOpening();
    ResetGate();
}

Ref<ArenaBoardPanel> OpenArenaBoard()
{
    const Ref<ArenaBoardPanel> panel = GameServices::UI().OpenPanel<ArenaBoardPanel>();
    if (panel)
        panel->Set();
    return panel;
}

// The lobby is refreshed whether or not the player joined, and before the board opens; turning the
// intro down leads to the refresh alone.
void OpenArenaIntro(std::function<void()> refreshLobby)
{
    const Ref<ArenaIntroPanel> panel = GameServices::UI().OpenPanel<ArenaIntroPanel>();
    if (!panel)
        return;
    panel->Set([refreshLobby = std::move(refreshLobby)](bool joined) {
        if (refreshLobby)
            refreshLobby();
        if (joined)
            OpenArenaBoard();
    });
}
} // namespace Pourwell::Arena
