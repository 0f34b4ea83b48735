/*
 * Builds a session and its projector for one level and seed, then takes turns until a step of kind
 * Finish comes back. In a turn the controller names a step, and the driver plays it or waits,
 * which is what moves the session's clock. Both work on the same projector, and the controller is
 * handed the result as well. The session's final state is consulted last and can replace the
 * outcome of the loop.
 */
#include "authoring/replay/replay_verifier.h"

#include "authoring/replay/replay_controller.h"
#include "authoring/replay/replay_session_driver.h"
#include "simulation/frames/frame_set.h"
#include "simulation/session/game_session.h"

namespace Pourwell::Authoring
{
using namespace Core;

namespace
{
constexpr int TicksPerSecond = GameConfig::SimulateHz;
/// For the time in which the stage timer stands still.
constexpr int SpareSeconds = 60;

ReplayStep OutOfTime()
{
    return ReplayStep::Finish(ReplayOutcome::Timeout, "제한 시간 초과");
}

/// The loop of one replay: decide, then play or wait.
class ReplayRun
{
public:
    // Action and stall times come to at least one tick, so neither can be a step of no length. The
    // cap is summed in 64 bits and clamped afterwards: a limit of 90 with a bonus budget of 15
    // gives 90 + 15 + 60 = 165 seconds of ticks.
    ReplayRun(GameSession& session, SessionProjector& projector, const AutoSolveSettings& settings,
              const GimmickRuleRegistry& registry, int timeBonusBudget, ReplayResult& result)
        : _session(session), _result(result), _driver(session, projector),
          _controller(projector, _driver, settings, registry, result),
          _actionTicks(std::max(RoundToInt(settings.ActionSeconds * TicksPerSecond), 1)),
          _stallTicks(std::max(CeilToInt(settings.StallSeconds * TicksPerSecond), 1)),
          _maxTicks(
              ClampToInt((std::int64_t{CeilToInt(result.TimeLimit)} + timeBonusBudget + SpareSeconds) * TicksPerSecond))
    {
        _driver.Filled.Add(&_controller, &ReplayController::OnFilled);
    }

    void Execute()
    {
        _driver.ApplyAllContacts();
        ReplayStep step = TakeTurn();
        while (step.Kind != ReplayStepKind::Finish)
            step = TakeTurn();
        Finish(std::move(step));
    }

private:
    /// Gives Finish, or any other step to go on.
    ReplayStep TakeTurn()
    {
        // A cleared session leaves here as a timeout too; Finish then turns it into Cleared.
        if (_driver.Done() || _driver.Tick() >= _maxTicks)
            return OutOfTime();
        ReplayStep step = _controller.NextMove();
        // Only a stall goes back to the controller, and a Play that it answers with is carried out
        // in this same turn. After any other wait the Wait step is returned, and the loop asks
        // again.
        if (step.Kind == ReplayStepKind::Wait &&
            _driver.WaitForEvent(_stallTicks, _maxTicks) == ReplayWaitResult::Stalled)
            step = _controller.OnStalled();
        if (step.Kind != ReplayStepKind::Play)
            return step;

        const auto played = _driver.TryPlay(step.Live, step.Move);
        if (!played)
            return _controller.OnPlayRejected(step);
        // The tick is passed on before the action time runs, so it marks the start of the drag.
        _controller.OnPlayed(step, _driver.Tick(), played->From, played->IsGroup);
        _driver.StepTicks(_actionTicks);
        return step;
    }

    /// The session's own end holds over whatever ended the loop.
    void Finish(ReplayStep end)
    {
        const LevelState& state = _session.State();
        if (state.IsCleared())
            end = ReplayStep::Finish(ReplayOutcome::Cleared, {});
        else if (state.IsFailed())
            end = OutOfTime();
        _result.Outcome = end.Outcome;
        _result.Detail = std::move(end.Detail);
        if (_session.IsStarted())
        {
            // Granted bonus belongs to the time that could be spent: limit 90, bonus 10 and 30
            // remaining make 70 elapsed.
            const float granted = _result.TimeLimit + static_cast<float>(_session.GrantedTimeBonusSeconds());
            _result.ElapsedSeconds = granted - state.RemainingSeconds();
        }
    }

    GameSession& _session;
    ReplayResult& _result;
    // Must stay above the controller, which receives it during construction; members are
    // initialised in this order.
    ReplaySessionDriver _driver;
    ReplayController _controller;
    int _actionTicks;
    int _stallTicks;
    int _maxTicks;
};
} // namespace

ReplayResult ReplayVerifier::Run(const LevelData& level, const ShapeCatalog& shapes, int seed) const
{
    ReplayResult result{.TimeLimit = static_cast<float>(level.TimeLimit)};
    GameSession session(level, shapes, StageFrameFactory::Create(level, seed), seed);
    // Declared outside the try because the run below still needs it.
    std::optional<SessionProjector> projector;
    try
    {
        projector.emplace(SessionProjector::Create(session));
    }
    catch (const UnsupportedLevelException& error)
    {
        result.Outcome = ReplayOutcome::Unsupported;
        result.Detail = error.what();
        return result;
    }
    SessionCreated.Raise(session, *projector);
    ReplayRun(session, *projector, _settings, _registry, level.TimeBlockBonusTotal(), result).Execute();
    return result;
}
} // namespace Pourwell::Authoring
