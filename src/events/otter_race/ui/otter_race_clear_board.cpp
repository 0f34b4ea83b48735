/*
 * Shows the race's cards at their old places and wins, plays the planned change and leaves them at
 * the new ones. Bind prepares the cards and the plan, then waits for the earlier boards and the
 * start delay before Play hands the plan to the board player. The player reports positions and
 * wins back through ApplyX and ApplyWins, and FinalizeRanks closes the run, whether it finished or
 * was skipped. _presenting and _marked make sure that one Bind raises Completed and marks the wins
 * at most once.
 */
#include "events/otter_race/ui/otter_race_clear_board.h"

#include "account/profile/profile_name_service.h"
#include "account/profile/profile_runtime.h"
#include "base/log.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/label.h"
#include "events/common/ui/coral_garden_panel_presenter.h"
#include "events/otter_race/otter_race_runtime.h"
#include "localization/loc.h"
#include "server/time/server_time.h"
#include "ui/clear_slot_waiter.h"
#include "ui/kit/kit.h"

namespace Pourwell::OtterRace
{
namespace
{
constexpr Vec2 BoardSize{960.0f, 360.0f};
constexpr float CardsY = -40.0f;
constexpr float CardHeight = 250.0f;

std::string PlayerName()
{
    std::string name;
    Guarded(
        "[OtterRaceClearBoard] player name unavailable", [&] { name = Profile::ProfileRuntime::Names().DisplayName(); },
        LogLevel::Warning);
    return name;
}

// Null when the profile can't be had; the cards are then bound with that null, so their Bind has
// to allow for it.
const Profile::ProfileService* ProfileOrNone()
{
    const Profile::ProfileService* profile = nullptr;
    Guarded(
        "[OtterRaceClearBoard] profile unavailable", [&] { profile = &Profile::ProfileRuntime::Profile(); },
        LogLevel::Warning);
    return profile;
}
} // namespace

// Cards are added in lane order, so an index into _cards is the lane number everywhere below. The
// board starts inactive, and Bind turns it on.
OtterRaceClearBoard& OtterRaceClearBoard::Build(UiRect& slot)
{
    UiRect& root = Kit::Card(slot, "OtterRaceBoard", {{}, BoardSize}, Tone::Blue);
    auto& board = root.Add<OtterRaceClearBoard>();
    board._root = root;
    board._group = root.Add<GroupAlpha>();
    board._waiter = root.Add<ClearSlotWaiter>();
    board._player = root.Add<OtterRaceBoardPlayer>();
    Kit::Text(root, "Title", Kit::Key(LocKey::Otter_Title), {{40, -34}, {420, 60}, Anchor::TopLeft}, 46, Tone::Blue)
        .GetRect()
        .SetPivot({0.0f, 0.5f});
    board._remainingLabel = Kit::Tag(root, "Remaining", "", {{-30, -34}, {220, 56}, Anchor::TopRight}, Tone::Cream);
    board._cardsRoot = Kit::Node(root, "Cards", {{0, CardsY}, {BoardSize.x, CardHeight}});
    for (int lane = 0; lane < OtterRaceChoreographer::LaneCount; ++lane)
        board._cards.emplace_back(OtterRaceBoardCard::Build(*board._cardsRoot, lane, {CardWidth, CardHeight}));
    root.Object().SetActive(false);
    return board;
}

void OtterRaceClearBoard::Bind(const std::optional<OtterRaceSnapshot>& snapshot, float startDelay,
                               std::span<IClearSlotPresenter* const> earlier)
{
    // Stops whatever an earlier Bind left running before its data is replaced; otherwise old
    // callbacks would move the new cards.
    Cancel();
    _marked = false;
    _presentation = OtterRaceBoardPresenter::Present(snapshot);
    _root->Object().SetActive(_presentation.IsVisible);
    if (!_presentation.IsVisible)
        return;
    _presenting = true;
    // The snapshot is dereferenced without a test of its own: this relies on the presenter not
    // calling an empty one visible. An end time is kept instead of a counter, so the label follows
    // the server's clock: at 1000 with 90 seconds left the end is 1090. With no time left it is 0,
    // and OnUpdate leaves the label alone.
    _raceEndUnix = snapshot->RemainingSeconds > 0 ? Server::ServerTime::NowUnix() + snapshot->RemainingSeconds : 0;
    _remainingLabel->SetText(_presentation.RemainingLabel);
    const Profile::ProfileService* profile = ProfileOrNone();
    const std::string playerName = PlayerName();
    for (std::size_t lane = 0; lane < _cards.size() && lane < _presentation.Cards.size(); ++lane)
    {
        const OtterRaceBoardCardModel& model = _presentation.Cards[lane];
        _cards[lane]->Bind(model, profile, playerName);
        // Cards start at the old rank's place, so that the slide to RankAfter has somewhere to
        // come from.
        _cards[lane]->SetX(SlotX(model.RankBefore));
        // The counters wait at the wins last shown, where they will start to count from.
        _cards[lane]->SetWins(_presentation.PreviousWins[lane]);
    }
    _player->Configure([this](int lane, float x) { ApplyX(lane, x); },
                       [this](int lane, int wins) { ApplyWins(lane, wins); });
    // Kept in a member because the start may come much later, after the wait and the delay.
    _plan = OtterRaceChoreographer::PlanBoard(_presentation.PreviousWins, _presentation.CurrentWins);
    _group->SetAlpha(1.0f);
    _waiter->WaitThenStart(earlier, _group.Get(), [this, startDelay] {
        if (startDelay <= 0.0f)
            return Play();
        // The delay lives in _fade so that Cancel can kill it and Skip can complete it. The
        // callback empties the handle before playing, as the delay is then spent.
        _fade = Tween::DelayedCall(*this, startDelay, [this] {
                    _fade = {};
                    Play();
                }).Unscaled();
    });
}

void OtterRaceClearBoard::OnUpdate()
{
    // The cleared popup can stay up past the race day's end: its time left counts down, to none left.
    if (_raceEndUnix > 0 && _ticker.Tick())
        _remainingLabel->SetText(
            CoralGardenPanelPresenter::RemainingLabel(_raceEndUnix - Server::ServerTime::NowUnix()));
}

void OtterRaceClearBoard::Play()
{
    _player->Play(_plan, [this] { FinalizeRanks(); });
}

// The plan's positions are in design scale and are converted here, unlike those from SlotX, which
// already fit this board. Lanes outside the cards are ignored.
void OtterRaceClearBoard::ApplyX(int lane, float x)
{
    if (lane >= 0 && lane < static_cast<int>(_cards.size()))
        _cards[lane]->SetX(AdaptDesignX(x));
}

void OtterRaceClearBoard::ApplyWins(int lane, int wins)
{
    if (lane >= 0 && lane < static_cast<int>(_cards.size()))
        _cards[lane]->SetWins(wins);
}

// Sets the final rank, place and wins outright, so the result doesn't depend on where the
// animation stopped. It can run twice in one skip, from the player's completion and from Skip
// itself; the second pass only writes the same values again.
void OtterRaceClearBoard::FinalizeRanks()
{
    for (std::size_t lane = 0; lane < _cards.size() && lane < _presentation.Cards.size(); ++lane)
    {
        const OtterRaceBoardCardModel& model = _presentation.Cards[lane];
        _cards[lane]->SetRank(model.RankAfter);
        _cards[lane]->SetX(SlotX(model.RankAfter));
        _cards[lane]->SetWins(model.Wins);
    }
    TryMark();
    // The flag is cleared before the event goes out, so a handler that asks IsPresenting gets
    // false, and a repeated call raises nothing.
    if (std::exchange(_presenting, false))
        Completed.Raise();
}

void OtterRaceClearBoard::TryMark()
{
    if (_marked || !_presentation.IsVisible)
        return;
    // Set before the call, so a failed mark is not tried again until the next Bind.
    _marked = true;
    Guarded(
        "[OtterRaceClearBoard] MarkPresented failed", [] { OtterRaceRuntime::Service().MarkPresented(); },
        LogLevel::Warning);
}

// The order matters. Completing a pending start delay runs its callback, which starts the player,
// and only then is there something for the next test to skip. The last call covers a skip during
// the wait for earlier boards, when the player never started.
void OtterRaceClearBoard::Skip()
{
    _waiter->Cancel();
    if (_fade.IsActive())
        _fade.Complete();
    if (_player->IsPlaying())
        _player->Skip();
    if (_presentation.IsVisible)
        FinalizeRanks();
}

bool OtterRaceClearBoard::IsVisible() const
{
    return _root && _root->Object().IsActiveSelf();
}

void OtterRaceClearBoard::YieldSlot(float duration)
{
    if (!IsVisible())
        return;
    _fade.Kill();
    // Shares the handle with the start delay, so Cancel stops this fade too.
    _fade = YieldClearSlot(*_root, _group.Get(), duration);
}

// Stops without finishing: no final ranks are set, the wins are not marked and Completed is not
// raised. The tests for null let it run before Build has filled the refs, since OnDisable calls it
// as well.
void OtterRaceClearBoard::Cancel()
{
    _presenting = false;
    if (_waiter)
        _waiter->Cancel();
    _fade.Kill();
    _fade = {};
    if (_player)
        _player->Kill();
}

// Falls back to the design width until the layout has given the cards' root a width above 0, so
// places can be worked out before then.
float OtterRaceClearBoard::Width() const
{
    return _cardsRoot && _cardsRoot->Width() > 0.0f ? _cardsRoot->Width() : OtterRaceBoardLayout::DesignWidth;
}

float OtterRaceClearBoard::SlotX(int rank) const
{
    return OtterRaceBoardLayout::SlotX(rank, Width(), CardWidth, LeftPadding, RightPadding);
}

float OtterRaceClearBoard::AdaptDesignX(float designX) const
{
    return OtterRaceBoardLayout::AdaptDesignX(designX, Width(), CardWidth, LeftPadding, RightPadding);
}
} // namespace Pourwell::OtterRace
