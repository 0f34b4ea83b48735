/*
 * Carries the fishing race through a stage: it joins the race when the stage is built, hides fish
 * in the first board, marks them caught as their containers fill, and records the result when the
 * stage is cleared. What it learns lives in one shared state that the static getters read, so they
 * answer for the stage built last. OnStageBuilt has to come first, because it resets that state
 * and settles whether the stage keeps progress; the board and clear hooks do nothing if it does
 * not.
 */
#include "events/ded_ozava/ui/ded_ozava_stage_participant.h"

#include "app/player/player_data.h"
#include "app/stage/stage_stakes.h"
#include "base/format.h"
#include "base/log.h"
#include "board_view/containers/container_view.h"
#include "engine/render/camera.h"
#include "engine/system/engine_state.h"
#include "events/common/counted_random.h"
#include "events/ded_ozava/ded_ozava_runtime.h"
#include "events/ded_ozava/ui/ded_ozava_clear_fish.h"
#include "events/ded_ozava/ui/ded_ozava_exit_runtime.h"
#include "events/ded_ozava/ui/ded_ozava_fish_counter.h"
#include "events/ded_ozava/ui/ded_ozava_lobby_icon.h"
#include "localization/loc.h"
#include "localization/loc_key.h"

#include <algorithm>

namespace Pourwell::DedOzava
{
namespace
{
/// The exit chain's step in which the fishing race puts its stake.
constexpr std::string_view ExitStepName = "DedOzava";

/// Of the stage that is being played: each stage starts it anew when it is built.
struct DedOzavaStageState
{
    /// The stage that was built last. The next stage is built before the last one goes.
    const DedOzavaStageParticipant* live = nullptr;
    // Zero means that the stage is not part of the race, and it stays zero if entering fails
    // before the round is read.
    int dedOzavaRound = 0;
    DedOzavaStageFish fish;
    int dedOzavaFishTotal = 0;
    // Set only once a clear has been recorded with success, so it stays zero through play and
    // after a failed record.
    int dedOzavaClearedFish = 0;

    bool IsDedOzavaRun() const { return dedOzavaRound > 0; }
};

DedOzavaStageState& State()
{
    return EngineState<DedOzavaStageState>();
}
} // namespace

// If a newer stage has already taken over the state, the old one leaves without a word; otherwise
// it would report the end of a stage that is still being played. Only the pointer is cleared, so
// the fish and the round stay readable until the next stage is built.
DedOzavaStageParticipant::~DedOzavaStageParticipant()
{
    if (State().live != this)
        return;
    State().live = nullptr;
    if (PlayerData::IsInitialized())
        Guarded("[PourwellCompositionRoot] Ded Ozava stage end failed",
                [] { DedOzavaRuntime::Service().NotifyStageEnded(); });
}

const DedOzavaStageFish& DedOzavaStageParticipant::Fish()
{
    return State().fish;
}

int DedOzavaStageParticipant::ClearedFish()
{
    return State().dedOzavaClearedFish;
}

void DedOzavaStageParticipant::OnStageBuilt(Game::StageContext& stage)
{
    // The assignment puts every other member back to its default, so no round or fish carries over
    // from the stage before.
    State() = {.live = this};
    // Done even for a stage that keeps no progress, so it comes before the early return.
    DedOzavaExitRuntime::ResetSession();
    _keepsProgress = stage.KeepsProgress();
    if (!_keepsProgress)
        return;
    Guarded("[PourwellCompositionRoot] Ded Ozava session capture failed; continuing without Ded Ozava participation",
            [&] { Enter(stage); });
}

void DedOzavaStageParticipant::Enter(const Game::StageContext& stage) const
{
    DedOzavaService& race = DedOzavaRuntime::Service();
    // The race hears of the start before its snapshot is read, so the round taken below already
    // reflects whatever the start changed.
    race.NotifyStageStarted(stage.LevelIndex());
    State().dedOzavaRound = race.Snapshot().CurrentRoundForAnalytics();
    // The stage's analytics name the round that it is played in.
    stage.Stakes().dedOzavaRound = State().dedOzavaRound;
}

// Once fish are active, a later board of the same stage gets no new selection, no markers and no
// subscription.
void DedOzavaStageParticipant::OnBoardBuilt(Game::StageContext& stage, Game::StageBoard& board)
{
    if (!_keepsProgress || !State().IsDedOzavaRun() || State().fish.IsActive())
        return;
    SelectFish(board);
    Guarded("[PourwellCompositionRoot] Ded Ozava fish display failed", [&] { ShowFish(stage, board); });
}

void DedOzavaStageParticipant::ShowFish(Game::StageContext& stage, Game::StageBoard& board)
{
    const DedOzavaStageFish& fish = State().fish;
    // The counter is optional: without a HUD slot, or with no fish to count, the containers are
    // still marked and catches still tracked.
    if (const Ref<UiRect> slot = stage.HudSlot(); slot && fish.Total() > 0)
    {
        _counter = DedOzavaFishCounter::Create(*slot);
        _counter->Show(fish.Total(), fish.Caught());
    }
    _world = stage.Root();
    const SpritePtr marker = _counter ? _counter->BoardMarker() : Sprites::Find("ded_ozava/fish_gold");
    for (const int id : fish.ContainerIds())
    {
        // An id without a view on this board is passed over.
        if (const Ref<View::ContainerView> view = board.viewOf(id))
            view->SetDedOzavaFish(marker);
    }
    board.viewFilled.Add(this, &DedOzavaStageParticipant::OnViewFilled);
}

// The catch is entered in the shared state first, so it counts even when there is no counter to
// show it.
void DedOzavaStageParticipant::OnViewFilled(View::ContainerView& view)
{
    if (!State().fish.TryCatch(view.ContainerId()))
        return;
    const std::optional<Vec2> from = view.TryTakeDedOzavaFish();
    if (!_counter || !_world)
        return;
    const Ref<Camera> camera = Camera::Main();
    // The flight starts from the marked fish if the view still gives one up, and the camera goes
    // along with that position. Otherwise it starts from the view's own position, without a
    // camera.
    _counter->PlayCatch(*_world, from.value_or(view.Object().Position()), view.Model().CompletionColor(),
                        from ? camera.Get() : nullptr);
}

void DedOzavaStageParticipant::SelectFish(const Game::StageBoard& board) const
{
    DedOzavaStageState& state = State();
    // The fish belong to the first board of the stage.
    if (state.fish.IsActive())
        return;
    // A new seed is drawn for each selection, so replaying a level does not repeat an earlier seed
    // on purpose.
    state.fish = DedOzavaStageFish::Select(state.dedOzavaRound, board.level, &board.shapes, CountedRandom::NewSeed());
    state.dedOzavaFishTotal = state.fish.Total();
}

// The round's clear and the pace are recorded in separate phases; other phases pass without
// effect.
void DedOzavaStageParticipant::RecordClear(Game::ClearPhase phase, Game::StageContext& stage, Game::StageClearRecord&)
{
    if (!_keepsProgress)
        return;
    if (phase == Game::ClearPhase::LiveEvents)
        RecordRoundClear();
    else if (phase == Game::ClearPhase::AfterLiveEvents)
        RecordPace(stage);
}

// Records the stage's whole total, not the number caught so far. If the service reports no
// success, neither the cleared count nor the lobby gain changes, so the lobby does not show fish
// that were not recorded.
void DedOzavaStageParticipant::RecordRoundClear() const
{
    const DedOzavaStageFish& fish = State().fish;
    if (!fish.IsActive())
        return;
    Guarded("[PourwellCompositionRoot] Ded Ozava clear record failed", [&] {
        if (!DedOzavaRuntime::Service().RecordRoundStageClear(fish.Total()).Succeeded)
            return;
        State().dedOzavaClearedFish = fish.Total();
        DedOzavaLobbyIcon::QueueLobbyGain(fish.Total());
    });
}

// Does not look at the round or the fish, so a stage outside the race also counts towards the
// pace, unless it is a mode round.
void DedOzavaStageParticipant::RecordPace(const Game::StageContext& stage)
{
    if (!stage.Stakes().modeRound)
        Guarded("[PourwellCompositionRoot] Ded Ozava pace record failed",
                [&] { DedOzavaPaceRecorder::RecordClear(stage.LevelIndex()); });
}

// The stake is offered without a check of the round; whether to warn is left to ShouldShowWarning.
std::optional<Game::ExitStake> DedOzavaStageParticipant::ExitStakeFor(Game::StageContext&)
{
    if (!_keepsProgress)
        return std::nullopt;
    return Game::ExitStake{ExitStepName,
                           {.shouldWarn = DedOzavaExitRuntime::ShouldShowWarning,
                            .present =
                                [](int, Game::StageExitIntent intent) {
                                    // The fish at stake are read when the warning is presented,
                                    // not when the stake is handed over, so catches made in
                                    // between can count.
                                    return DedOzavaExitWarningPresenter::Present(
                                        intent, DedOzavaExitRuntime::FishAtStake(),
                                        Sprites::Find("ded_ozava/fish_gold"), Sprites::Find("ded_ozava/fish_slot"));
                                },
                            .routeAccepted = DedOzavaExitRuntime::RouteAccepted}};
}

std::optional<Game::ClearRow> DedOzavaStageParticipant::ClearRowFor(Game::StageContext&)
{
    // Nothing is built yet: the row is created when the callback is given its place.
    return Game::ClearRow{[](UiRect& place) { DedOzavaClearFish::Create(place).Bind(0); }};
}

bool DedOzavaStageParticipant::IsDedOzavaRun()
{
    return State().IsDedOzavaRun();
}

int DedOzavaStageParticipant::FishTotal()
{
    return std::max(State().dedOzavaFishTotal, 0);
}
} // namespace Pourwell::DedOzava
