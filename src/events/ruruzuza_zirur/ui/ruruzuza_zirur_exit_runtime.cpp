/*
 * Decides whether leaving a stage should warn about the streak, breaks the streak once the exit is
 * accepted, and supplies the warning's texts and animated view. The warning check and the break
 * both start from the stage's run token and go through one shared set of hooks, which tests can
 * replace. Errors are logged and turned into false, so a failing service does not stop the player
 * from leaving. The presenter picks texts by multiplier, and the view loops the gauge's drop while
 * it plays.
 */
#include "events/ruruzuza_zirur/ui/ruruzuza_zirur_exit_runtime.h"

#include "base/errors.h"
#include "base/log.h"
#include "engine/system/engine_state.h"
#include "events/ruruzuza_zirur/ruruzuza_zirur_runtime.h"
#include "events/ruruzuza_zirur/ui/ruruzuza_zirur_multiplier_gauge.h"
#include "events/ruruzuza_zirur/ui/ruruzuza_zirur_stage_participant.h"
#include "localization/loc.h"
#include "ui/kit/kit.h"

namespace Pourwell::RuruzuzaZirur
{
namespace
{
// ConfigureForTests fills this by position, so the order of the members has to match the order of
// its braces. The defaults look the service up at each call and hold no reference to it.
struct ExitHooks
{
    std::function<std::int64_t()> _runToken = RuruzuzaZirurStageParticipant::RuruzuzaZirurRunToken;
    std::function<bool(std::int64_t)> _shouldWarn = [](std::int64_t token) {
        return RuruzuzaZirurRuntime::Service().ShouldWarnFail(token);
    };
    std::function<bool(std::int64_t)> _breakStreak = [](std::int64_t token) {
        return RuruzuzaZirurRuntime::Service().BreakStreak(token).Succeeded;
    };
};

ExitHooks& Hooks()
{
    return EngineState<ExitHooks>();
}
} // namespace

bool RuruzuzaZirurExitRuntime::ShouldShowWarning()
{
    try
    {
        const std::int64_t token = Hooks()._runToken();
        // The token is tested first, so the second hook is not called for a stage that takes no
        // part, whose token is 0.
        return token != 0 && Hooks()._shouldWarn(token);
    }
    catch (const std::exception& error)
    {
        Log::Error("[RuruzuzaZirurExitRuntime] warning check failed; treating as silent: {0}", error);
        return false;
    }
}

// Only these two intents count as giving the stage up; RouteAccepted leaves the streak alone for
// others.
bool RuruzuzaZirurExitRuntime::IsFailIntent(Game::StageExitIntent intent)
{
    return intent == Game::StageExitIntent::Retry || intent == Game::StageExitIntent::Home;
}

// True means that the streak break succeeded. False covers a different intent, a token of 0, a
// refused break and an error alike, so it must not be read as a veto on the exit.
bool RuruzuzaZirurExitRuntime::RouteAccepted(Game::StageExitIntent intent, const std::string& logOwner)
{
    if (!IsFailIntent(intent))
        return false;
    try
    {
        const std::int64_t token = Hooks()._runToken();
        return token != 0 && Hooks()._breakStreak(token);
    }
    catch (const std::exception& error)
    {
        Log::Error("[{0}] Ruruzuza Zirur streak break failed; continuing the exit flow: {1}", logOwner, error);
        return false;
    }
}

void RuruzuzaZirurExitRuntime::ConfigureForTests(std::function<std::int64_t()> runToken,
                                                 std::function<bool(std::int64_t)> shouldWarn,
                                                 std::function<bool(std::int64_t)> breakStreak)
{
    // All three are checked before anything is assigned, so a rejected call leaves the current
    // hooks as they were.
    if (!runToken)
        throw ArgumentError("runToken");
    if (!shouldWarn)
        throw ArgumentError("shouldWarn");
    if (!breakStreak)
        throw ArgumentError("breakStreak");
    Hooks() = {std::move(runToken), std::move(shouldWarn), std::move(breakStreak)};
}

void RuruzuzaZirurExitRuntime::ResetForTests()
{
    // Assigning an empty value brings back the default member initialisers, and with them the real
    // service calls.
    Hooks() = {};
}

// Below 2 there is no raised multiplier to name, so a text without a number is used: 1 gives
// Fail_FireworkReset, while 3 gives Fail_LoseMultiplier with 3 filled in.
std::string RuruzuzaZirurExitWarningPresenter::CardMessage(int multiplier)
{
    return multiplier < 2 ? Loc::Get("Fail_FireworkReset") : Loc::Get("Fail_LoseMultiplier", multiplier);
}

std::string RuruzuzaZirurExitWarningPresenter::ListLabel(int multiplier)
{
    return multiplier < 2 ? Loc::Get("Fail_ListMultiplier") : Loc::Get("Fail_ListMultiplierN", multiplier);
}

Game::ContentExitWarningPresentation RuruzuzaZirurExitWarningPresenter::Present(Game::StageExitIntent intent,
                                                                                Template view, int multiplier)
{
    Game::ContentExitWarningPresentation presentation =
        Game::MakeExitWarning(intent, CardMessage(multiplier), ListLabel(multiplier));
    presentation.ContentView = std::move(view);
    // The test reads the presentation's member because view has just been moved from. Without a
    // content view, the list icon and its scale keep what MakeExitWarning set.
    if (presentation.ContentView)
    {
        presentation.ListIcon = RuruzuzaZirurExitWarningView::ListIcon();
        presentation.ListIconScale = RuruzuzaZirurExitWarningView::ListIconScale();
    }
    return presentation;
}

SpritePtr RuruzuzaZirurExitWarningView::ListIcon()
{
    return Sprites::Find("firework/rocket");
}

// The builder captures nothing, so every instance is built alike. Play and Stop find the gauge by
// its type among the children, so it has to stay under this root.
Template RuruzuzaZirurExitWarningView::Make()
{
    return {"RuruzuzaZirurExitWarningView", [](SceneObject& root) {
                UiRect& rect = UiRect::Of(root).Place({0, 30}, {640, 260});
                root.Add<RuruzuzaZirurExitWarningView>();
                Kit::Picture(rect, "Glow", "firework/burst", {{0, 60}, {180, 180}});
                RuruzuzaZirurMultiplierGauge::Create(rect, "Gauge", {{0, -60}, {620, 130}});
            }};
}

void RuruzuzaZirurExitWarningView::Play()
{
    const Ref<RuruzuzaZirurMultiplierGauge> gauge = Object().GetInChildren<RuruzuzaZirurMultiplierGauge>();
    if (!gauge)
        return;
    // Kept when the snapshot cannot be read, so the loop still plays, from x1.
    int multiplier = 1;
    try
    {
        multiplier = RuruzuzaZirurRuntime::Service().Snapshot().Multiplier;
    }
    catch (const std::exception&)
    {
    }
    gauge->PlayDropLoop(multiplier);
}

// Does nothing when there is no gauge, so it needs no earlier Play.
void RuruzuzaZirurExitWarningView::Stop()
{
    if (const Ref<RuruzuzaZirurMultiplierGauge> gauge = Object().GetInChildren<RuruzuzaZirurMultiplierGauge>())
        gauge->StopDrop();
}
} // namespace Pourwell::RuruzuzaZirur
