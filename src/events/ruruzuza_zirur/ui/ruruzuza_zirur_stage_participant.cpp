/*
 * Connects the ladder to the life of a stage. OnStageBuilt takes a run token from the service, and
 * the later clear, fail and continue records go through Record, which acts only during a run and
 * runs them under Guarded. A successful clear leaves its multipliers in engine-wide state, from
 * which the clear board is shown. The exit stake and the boards are likewise offered only during a
 * run.
 */
#include "events/ruruzuza_zirur/ui/ruruzuza_zirur_stage_participant.h"

#include "base/format.h"
#include "base/log.h"
#include "engine/system/engine_state.h"
#include "events/ruruzuza_zirur/ruruzuza_zirur_runtime.h"
#include "events/ruruzuza_zirur/ui/ruruzuza_zirur_clear_board.h"
#include "events/ruruzuza_zirur/ui/ruruzuza_zirur_continue_panel.h"
#include "events/ruruzuza_zirur/ui/ruruzuza_zirur_exit_runtime.h"

namespace Pourwell::RuruzuzaZirur
{
namespace
{
/// The exit chain's step in which the ladder puts its stake.
constexpr std::string_view ExitStepName = "RuruzuzaZirur";

/// Of the stage that is being played: the stage scope clears it when a stage is built.
struct ClearMultiplierState
{
    // The multiplier before and after the recorded clear, in that order; empty until a clear has
    // succeeded, which keeps the clear board hidden.
    std::optional<std::pair<int, int>> ruruzuzaZirurClearMultipliers;
    // Zero while no run has been taken for the stage.
    std::int64_t ruruzuzaZirurRunToken = 0;
    // The participant that last built a stage; used only for comparison in the destructor.
    const RuruzuzaZirurStageParticipant* owner = nullptr;
};

ClearMultiplierState& State()
{
    return EngineState<ClearMultiplierState>();
}

std::optional<std::pair<int, int>>& StoredClearMultipliers()
{
    return EngineState<ClearMultiplierState>().ruruzuzaZirurClearMultipliers;
}

int CurrentMultiplier()
{
    return RuruzuzaZirurRuntime::Service().Snapshot().Multiplier;
}

Game::ContentExitWarningPresentation PresentWarning(int, Game::StageExitIntent intent)
{
    // The multiplier is read when the warning is presented, not when the stake is handed out.
    return RuruzuzaZirurExitWarningPresenter::Present(intent, RuruzuzaZirurExitWarningView::Make(),
                                                      CurrentMultiplier());
}

void ShowDrop(UiRect& slot, int atStake)
{
    RuruzuzaZirurClearBoard::Create(slot).ShowDropAfterGiveUp(atStake);
}

std::function<void()> BuildContinuePanel(UiRect& slot, std::vector<Ref<SceneObject>> replaces)
{
    const Ref<RuruzuzaZirurContinuePanel> panel = RuruzuzaZirurContinuePanel::Create(slot, std::move(replaces));
    // The caller gets a function that hides the panel; the reference is tested because the panel
    // may be gone by the time it is called.
    return [panel] {
        if (panel)
            panel->Hide();
    };
}
} // namespace

// Clears the token only if this participant still owns it. When a newer one has built its stage
// before this one is destroyed, the newer run's token survives.
RuruzuzaZirurStageParticipant::~RuruzuzaZirurStageParticipant()
{
    if (State().owner == this)
    {
        State().ruruzuzaZirurRunToken = 0;
        State().owner = nullptr;
    }
}

std::int64_t RuruzuzaZirurStageParticipant::RuruzuzaZirurRunToken()
{
    return State().ruruzuzaZirurRunToken;
}

const std::optional<std::pair<int, int>>& RuruzuzaZirurStageParticipant::ClearMultipliers()
{
    return StoredClearMultipliers();
}

void RuruzuzaZirurStageParticipant::OnStageBuilt(Game::StageContext& stage)
{
    // Reset ahead of the policy check, so that a stage that does not persist progress cannot show
    // the previous stage's multipliers or token.
    StoredClearMultipliers().reset();
    State().ruruzuzaZirurRunToken = 0;
    State().owner = this;
    if (!stage.Policy().PersistsProductionProgress)
        return;
    Guarded("[PourwellCompositionRoot] Ruruzuza Zirur session capture failed; continuing without Ruruzuza Zirur "
            "participation",
            [this] { _ruruzuzaZirurRunToken = RuruzuzaZirurRuntime::Service().BeginRun(); });
    // The token is held twice: the member is what Record passes on, the shared copy is what
    // RuruzuzaZirurRunToken returns.
    State().ruruzuzaZirurRunToken = _ruruzuzaZirurRunToken;
}

void RuruzuzaZirurStageParticipant::RecordClear(Game::ClearPhase phase, Game::StageContext&, Game::StageClearRecord&)
{
    // Acts in this one phase, so a clear that passes through several phases is counted once.
    if (phase != Game::ClearPhase::LiveEvents)
        return;
    Record("clear record failed", [](std::int64_t runToken) {
        // Must be read before the clear is recorded, which may change it: a rise from 2 to 3 is
        // stored as {2, 3}.
        const int before = CurrentMultiplier();
        const RuruzuzaZirurCommandResult result = RuruzuzaZirurRuntime::Service().RecordStageClear(runToken);
        if (result.Succeeded)
            StoredClearMultipliers() = {before, result.Snapshot.Multiplier};
    });
}

// The fail is only marked as pending here; RecordContinue withdraws it if the player goes on.
void RuruzuzaZirurStageParticipant::RecordFail(Game::StageContext&)
{
    Record("fail mark failed",
           [](std::int64_t runToken) { RuruzuzaZirurRuntime::Service().MarkFailPending(runToken); });
}

void RuruzuzaZirurStageParticipant::RecordContinue(Game::StageContext&)
{
    Record("continue failed", [](std::int64_t) { RuruzuzaZirurRuntime::Service().ClearFailPending(); });
}

std::optional<Game::ExitStake> RuruzuzaZirurStageParticipant::ExitStakeFor(Game::StageContext&)
{
    if (!IsRun())
        return std::nullopt;
    // The functions are handed over uncalled, so whether to warn is decided at the time of the
    // exit.
    return Game::ExitStake{ExitStepName,
                           {.shouldWarn = RuruzuzaZirurExitRuntime::ShouldShowWarning,
                            .present = PresentWarning,
                            .routeAccepted = RuruzuzaZirurExitRuntime::RouteAccepted}};
}

std::optional<Game::RetryBoard> RuruzuzaZirurStageParticipant::RetryBoardFor(Game::StageContext&)
{
    if (!IsRun())
        return std::nullopt;
    // The value from readAtStake has the type that show takes, so the drop can be drawn from a
    // multiplier read earlier, without asking the service again.
    return Game::RetryBoard{.readAtStake = CurrentMultiplier, .show = ShowDrop};
}

std::optional<Game::ContinueBoard> RuruzuzaZirurStageParticipant::ContinueBoardFor(Game::StageContext&)
{
    if (!IsRun())
        return std::nullopt;
    return Game::ContinueBoard{.build = BuildContinuePanel};
}

std::optional<Game::ClearSlotBoard> RuruzuzaZirurStageParticipant::ClearBoard(Game::StageContext&)
{
    if (!IsRun())
        return std::nullopt;
    // Evaluated on call, since the board may be requested before the clear has been recorded.
    const auto isVisible = [] { return ClearMultipliers().has_value(); };
    const auto show = [](UiRect& slot, float startDelay,
                         std::span<IClearSlotPresenter* const> earlier) -> IClearSlotPresenter* {
        RuruzuzaZirurClearBoard& board = RuruzuzaZirurClearBoard::Create(slot);
        board.Bind(ClearMultipliers(), earlier, startDelay);
        return &board;
    };
    return Game::ClearSlotBoard{.kind = Game::ClearBannerKind::RuruzuzaZirur, .isVisible = isVisible, .show = show};
}

// The failure text completes the log message, as in "Ruruzuza Zirur continue failed". Outside a
// run nothing is called at all.
void RuruzuzaZirurStageParticipant::Record(std::string_view failure,
                                           const std::function<void(std::int64_t)>& record) const
{
    if (IsRun())
        Guarded(Format("[PourwellCompositionRoot] Ruruzuza Zirur {0}", failure),
                [&] { record(_ruruzuzaZirurRunToken); });
}
} // namespace Pourwell::RuruzuzaZirur
