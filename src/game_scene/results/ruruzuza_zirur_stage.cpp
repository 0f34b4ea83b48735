/*
 * Takes a run token from the service when the stage is created and reports the stage's results
 * under it. The token is kept in the stakes, and zero means that the stage takes no part, so
 * Record then does nothing. A fail is only marked as pending: RecordContinue clears the mark,
 * while an accepted exit breaks the streak.
 */
#include "game_scene/results/ruruzuza_zirur_stage.h"

#include "base/log.h"
#include "events/firework_fever/ruruzuza_zirur_runtime.h"
#include "game_scene/ui/exit/game_exit_chain_factory.h"
#include "game_scene/ui/stage_screen_hooks.h"

namespace Pourwell::Game
{
using namespace RuruzuzaZirur;

namespace
{
int CurrentMultiplier()
{
    return RuruzuzaZirurRuntime::Service().Snapshot().Multiplier;
}

bool AcceptReset(StageExitIntent, const std::string&)
{
    // The exit step is accepted only if the service really broke the streak for this token.
    return RuruzuzaZirurRuntime::Service().BreakStreak(StageStakes::Current().ruruzuzaZirurRunToken).Succeeded;
}
} // namespace

void RuruzuzaZirurStage::RecordClear() const
{
    Record("clear record failed", [this](std::int64_t runToken) {
        // Read before the clear is recorded, because the result carries only the multiplier after
        // it. A climb from 2 to 3 is kept as {2, 3}; a rejected clear leaves the stakes as they
        // were.
        const int before = CurrentMultiplier();
        const RuruzuzaZirurCommandResult result = RuruzuzaZirurRuntime::Service().RecordStageClear(runToken);
        if (result.Succeeded)
            _stage.Stakes().ruruzuzaZirurClearMultipliers = {before, result.Snapshot.Multiplier};
    });
}

void RuruzuzaZirurStage::RecordFail() const
{
    Record("fail mark failed",
           [](std::int64_t runToken) { RuruzuzaZirurRuntime::Service().MarkFailPending(runToken); });
}

void RuruzuzaZirurStage::RecordContinue() const
{
    // The token is not passed on here. It only decides, in Record, whether the stage takes part.
    Record("continue failed", [](std::int64_t) { RuruzuzaZirurRuntime::Service().ClearFailPending(); });
}

void RuruzuzaZirurStage::OnCreate()
{
    if (!_stage.Policy.PersistsProductionProgress)
        return;
    Guarded("[PourwellCompositionRoot] Ruruzuza Zirur session capture failed; continuing without Ruruzuza Zirur "
            "participation",
            [this] { _stage.Stakes().ruruzuzaZirurRunToken = RuruzuzaZirurRuntime::Service().BeginRun(); });
    // If BeginRun threw, no token was stored, and the exit step and the multiplier hook are left
    // out as well.
    if (!_stage.Stakes().IsRuruzuzaZirurRun())
        return;
    GameExitChainFactory::SetContent(GameExitChainFactory::RuruzuzaZirurStep, {.routeAccepted = AcceptReset});
    StageScreenHooks::Get().ruruzuzaZirurMultiplier = CurrentMultiplier;
}

void RuruzuzaZirurStage::Record(std::string_view failure, const std::function<void(std::int64_t)>& record) const
{
    if (const std::int64_t runToken = _stage.Stakes().ruruzuzaZirurRunToken; runToken != 0)
        Guarded(Format("[PourwellCompositionRoot] Ruruzuza Zirur {0}", failure), [&] { record(runToken); });
}
} // namespace Pourwell::Game
