/*
 * Plays the reveal of the player's group and then leads to the competition panel. Set checks that
 * a reveal is owed, binds the profiles and starts the count, which OnUpdate advances frame by
 * frame until Continue is unlocked. Continue consumes the pending presentation and stores a new
 * snapshot, and OnRelease opens the panel from it after the popup has closed. Meanwhile OnUpdate
 * asks the service about once a second whether the reveal is still owed.
 */
#include "events/streak_competition/ui/streak_competition_matching_popup.h"

#include "engine/canvas/image.h"
#include "engine/canvas/label.h"

#include "account/profile/profile_runtime.h"
#include "base/format.h"
#include "engine/canvas/canvas.h"
#include "engine/scene/time.h"
#include "events/streak_competition/streak_competition_runtime.h"
#include "events/streak_competition/ui/streak_competition_crowd_layout.h"
#include "events/streak_competition/ui/streak_competition_lobby_routing.h"
#include "events/streak_competition/ui/streak_competition_sfx.h"
#include "localization/loc_key.h"
#include "server/time/server_time.h"

#include <cmath>

namespace Pourwell::StreakCompetition
{
namespace
{
using Kind = StreakCompetitionPresentationKind;

constexpr int DefaultTotal = 100;
constexpr float PlayerRevealDuration = 0.2f;
constexpr float CrowdViewSide = 100.0f;
constexpr float DefaultLayerWidth = 800.0f;

int TotalOf(const std::optional<StreakCompetitionSnapshot>& snapshot)
{
    // At least 1, so the count always has a step to make, even for an empty group.
    return snapshot ? std::max(1, snapshot->GroupSize) : DefaultTotal;
}

int DigitsOf(int value)
{
    return static_cast<int>(ToString(value).size());
}

bool OwesReveal(const StreakCompetitionSnapshot& snapshot)
{
    return snapshot.PendingPresentation.kind == Kind::ParticipantReveal;
}
} // namespace

void StreakCompetitionMatchingPopup::Set(const std::optional<StreakCompetitionSnapshot>& snapshot)
{
    Initialize();
    _snapshot = snapshot ? snapshot : std::optional(StreakCompetitionRuntime::Service().Snapshot());
    if (!_snapshot || !OwesReveal(*_snapshot))
    {
        // OnUpdate returns early without a snapshot, so nothing is stepped while the popup closes.
        _snapshot.reset();
        Close();
        return;
    }
    // OnRelease clears the button's events, so each Set has to bind the handler again. The flags
    // and the counter are reset along with it, and a popup filled twice starts from zero.
    _continueButton->Rebind([this] { Continue(); });
    _matchingComplete = false;
    _continuing = false;
    _participantCountLabel->Clear();
    ShowCount(0, false);
    SetContinueVisible(false);
    ShowTitle(false);
    _rewardImage->SetSpriteKey(_snapshot->IsDoubleReward ? "common/coin_pile_6" : "common/coin_pile_4");
    _doubleRewardMarker->SetActive(_snapshot->IsDoubleReward);
    BindProfiles();
    BeginReveal();
}

std::string StreakCompetitionMatchingPopup::CounterText(int count) const
{
    const int total = TotalOf(_snapshot);
    const int shown = std::clamp(count, 0, total);
    std::string digits = ToString(shown);
    // Pads to the width of the total, so the number of digits stays the same during the count: 7
    // of 100 has one digit out of three, gets two zeros and reads 007/100.
    digits.insert(0, static_cast<std::size_t>(std::max(0, DigitsOf(total) - static_cast<int>(digits.size()))), '0');
    return Format("{0}/{1}", digits, total);
}

void StreakCompetitionMatchingPopup::ShowCount(int count, bool animate)
{
    _participantCountLabel->SetText(CounterText(count), animate);
}

void StreakCompetitionMatchingPopup::SetContinueVisible(bool visible)
{
    if (_continueGroup)
    {
        // A tween still running would write over the alpha set below.
        Tween::KillAll(*_continueGroup);
        _continueGroup->SetAlpha(visible ? 1.0f : 0.0f);
        _continueGroup->SetInteractable(visible);
        // Alpha alone would leave an invisible button that still takes taps.
        _continueGroup->SetBlocksHits(visible);
    }
    _continueButton->SetInteractable(visible);
}

void StreakCompetitionMatchingPopup::ShowTitle(bool matched)
{
    if (_title)
        _title->SetKey(matched ? LocKey::IQ_Matched : LocKey::IQ_Matching);
}

void StreakCompetitionMatchingPopup::BindProfiles()
{
    const Profile::ProfileService& profile = Profile::ProfileRuntime::Profile();
    _playerView->BindPlayer(&profile);
    _playerView->ResetAt(nullptr, {}, false);
    SpawnCrowd();
    const int size = static_cast<int>(_crowd.size());
    StreakCompetitionCrowdLayout::Fill(CrowdArea, size, CrowdJitter, CrowdSeed, _crowdPositions);
    // Entry i names the crowd slot that RevealCrowdAt shows at step i, so the rivals do not appear
    // in the order of their slots.
    StreakCompetitionCrowdLayout::ShuffleOrder(size, CrowdSeed, _revealOrder);
    const std::vector<int> chosen = ChooseCrowdParticipants();
    for (std::size_t k = 0; k < _crowd.size(); ++k)
    {
        StreakCompetitionParticipantView& view = *_crowd[k];
        // With fewer participants than views the surplus views are switched off, and
        // RevealCrowdView passes over them without a sound.
        if (k >= chosen.size())
        {
            view.SetActive(false);
            continue;
        }
        const StreakCompetitionParticipantSaveData& rival =
            _snapshot->Participants[static_cast<std::size_t>(chosen[k])];
        view.SetActive(true);
        view.BindParticipant(&profile, rival.avatarId, rival.frameId);
        view.ResetAt(nullptr, {}, false);
        UiRect::Of(view.Object()).SetAnchoredPosition(_crowdPositions[k] + CrowdOffset);
    }
    _playerView->BringToFront();
}

void StreakCompetitionMatchingPopup::SpawnCrowd()
{
    // Without the root the crowd stays empty, and the loops over it do nothing.
    if (!_participantsRoot)
        return;
    // Only tops up to CrowdCount: views from an earlier Set are kept and bound anew.
    while (static_cast<int>(_crowd.size()) < CrowdCount)
    {
        const int number = static_cast<int>(_crowd.size()) + 1;
        StreakCompetitionParticipantView& view = StreakCompetitionParticipantView::Create(
            *_participantsRoot, Format("Participant_{0:00}", number), CrowdViewSide);
        view.Object().SetAsLastSibling();
        _crowd.emplace_back(view);
    }
}

// Takes the roster's participants first and fills the remaining views from index 0 upwards. The
// take lambda drops indexes that are out of range or already chosen. With four views, ten
// participants and the roster 5, 2, 5, the result is 5, 2, 0, 1. It can be shorter than the crowd,
// but never longer.
std::vector<int> StreakCompetitionMatchingPopup::ChooseCrowdParticipants() const
{
    const int participants = static_cast<int>(_snapshot->Participants.size());
    const std::size_t wanted = _crowd.size();
    std::vector<int> chosen;
    const auto take = [&](int index) {
        if (chosen.size() < wanted && index >= 0 && index < participants &&
            std::ranges::find(chosen, index) == chosen.end())
            chosen.push_back(index);
    };
    for (const int index : _snapshot->RosterIndexes)
        take(index);
    for (int index = 0; index < participants && chosen.size() < wanted; ++index)
        take(index);
    return chosen;
}

void StreakCompetitionMatchingPopup::BeginReveal()
{
    _total = TotalOf(_snapshot);
    if (const std::optional<Tween> pop = _playerView->Reveal(PlayerRevealDuration))
        pop->Link(*this);
    StreakCompetitionSfx::Play(StreakCompetitionSfxKind::ProfilePop);
    _shown = 0;
    _elapsed = 0.0f;
    _revealing = true;
    // The first step runs at once, without waiting for the next update.
    StepReveal();
}

void StreakCompetitionMatchingPopup::StepReveal()
{
    // Reached one call after the last count, so the full number is shown before the title and the
    // button change.
    if (_shown >= _total)
    {
        _revealing = false;
        _matchingComplete = true;
        SetContinueVisible(true);
        ShowTitle(true);
        StreakCompetitionSfx::Play(StreakCompetitionSfxKind::MatchComplete);
        return;
    }
    // Unscaled, so a slowed or stopped game time does not hold up the count.
    _elapsed += Time::UnscaledDelta();
    const float progress = std::clamp(_elapsed / CountDuration, 0.0f, 1.0f);
    // Fast at first, slower towards the end. Halfway, at 1.25 of 2.5 seconds, progress is 0.5 and
    // eased is 0.75, so 75 of 100 are in. The lower bound of the clamp below keeps the count from
    // going back.
    const float eased = 1.0f - (1.0f - progress) * (1.0f - progress);
    const int target = std::clamp(static_cast<int>(std::ceil(eased * static_cast<float>(_total))), _shown, _total);
    // Counts one by one, because RevealCrowdAt compares for equality: a long frame that skipped
    // numbers would leave rivals hidden.
    while (_shown < target)
        RevealCrowdAt(++_shown);
    ShowCount(_shown, true);
}

void StreakCompetitionMatchingPopup::RevealCrowdAt(int count)
{
    // A group of one has no rivals to show.
    if (_total < 2)
        return;
    const auto n = static_cast<float>(_crowd.size());
    for (std::size_t i = 0; i < _crowd.size(); ++i)
    {
        // Spreads the views evenly over the counts after 1, which stands for the player. With 100
        // players and 28 views the first appears at ceil(99 / 28) + 1 = 5 and the last at 99 + 1 =
        // 100. In small groups several views share a count. Both sides are whole numbers, so
        // comparing floats is exact.
        const float threshold = std::ceil(static_cast<float>(_total - 1) * static_cast<float>(i + 1) / n) + 1.0f;
        if (static_cast<float>(count) != threshold)
            continue;
        const int position = _revealOrder[i];
        if (position >= 0 && position < static_cast<int>(_crowd.size()))
            RevealCrowdView(*_crowd[static_cast<std::size_t>(position)]);
    }
}

void StreakCompetitionMatchingPopup::RevealCrowdView(StreakCompetitionParticipantView& view)
{
    if (!view.Object().IsActiveSelf())
        return;
    StreakCompetitionSfx::Play(StreakCompetitionSfxKind::ProfilePop);
    const float x = UiRect::Of(view.Object()).AnchoredPosition().x;
    std::optional<Tween> motion;
    // Views near the middle pop up in place; those further out jump in from the side they stand
    // on.
    if (std::abs(x) < JumpEdgeX)
    {
        motion = view.Reveal(RevealDuration);
    }
    else
    {
        const float layerWidth = RootRect().Width() > 0.0f ? RootRect().Width() : DefaultLayerWidth;
        const float edge = layerWidth / 2.0f + JumpMargin;
        // The offset is relative to the view's own place. With a layer 1080 wide the edge is 540 +
        // 200 = 740, so a view at 300 starts 440 to its right and one at -300 starts 440 to its
        // left.
        motion = view.JumpInFrom({(x >= 0.0f ? edge : -edge) - x, 0.0f}, JumpDuration);
    }
    if (motion)
        motion->Link(*this);
}

void StreakCompetitionMatchingPopup::Continue()
{
    // The button and a tap on the dim both lead here. Taps before the count has finished do
    // nothing, nor does a second tap during the close.
    if (!_matchingComplete || _continuing)
        return;
    _continuing = true;
    StreakCompetitionService& service = StreakCompetitionRuntime::Service();
    // Consumed before the snapshot is taken, so the panel gets the state after it. When the
    // service refuses, the flag is lowered again and the popup stays open for another try if the
    // reveal is still owed.
    if (service.ConsumePendingPresentation(Kind::ParticipantReveal))
    {
        _panelSnapshotAfterClose = service.Snapshot();
        CloseTowardsPanel();
        return;
    }
    _continuing = false;
    CloseIfRevealDropped();
}

void StreakCompetitionMatchingPopup::CloseTowardsPanel()
{
    const Ref<StreakCompetitionMatchingPopup> self = this;
    // Registered before Close, so the lobby is held from the first moment. The predicate turns
    // false when OnRelease empties the stored snapshot, and the deferred opening then takes over
    // the hold.
    StreakCompetitionLobbyRouting::HoldWhileClosing(
        [self] { return self && self->_panelSnapshotAfterClose.has_value(); });
    Close();
}

void StreakCompetitionMatchingPopup::CloseIfRevealDropped()
{
    if (!OwesReveal(StreakCompetitionRuntime::Service().Snapshot()))
        Close();
}

void StreakCompetitionMatchingPopup::OnUpdate()
{
    if (IsClosing() || !_snapshot)
        return;
    if (_revealing)
        StepReveal();
    const std::int64_t now = Server::ServerTime::NowUnix();
    // The initial value is the smallest possible, so the first update already checks. While
    // Continue is closing the popup the check rests.
    if (now != _lastCheckedSecond && !_continuing)
    {
        _lastCheckedSecond = now;
        CloseIfRevealDropped();
    }
}

void StreakCompetitionMatchingPopup::OnRelease()
{
    // Taken out at once, so one snapshot opens the panel only once.
    const std::optional<StreakCompetitionSnapshot> snapshot = std::exchange(_panelSnapshotAfterClose, std::nullopt);
    _revealing = false;
    _snapshot.reset();
    if (_participantCountLabel)
        _participantCountLabel->Clear();
    for (const Ref<StreakCompetitionParticipantView>& view : _crowd)
    {
        if (view)
            view->ResetAt(nullptr, {}, false);
    }
    if (_continueGroup)
        Tween::KillAll(*_continueGroup);
    if (_continueButton)
        _continueButton->ClearEvents();
    _lastCheckedSecond = std::numeric_limits<std::int64_t>::min();
    UI_Popup::OnRelease();
    // Comes after the base class has released the popup, and works from the local copy because the
    // members are already cleared.
    if (snapshot)
        StreakCompetitionLobbyRouting::OpenPanelAfterFrame(*snapshot);
}
} // namespace Pourwell::StreakCompetition
