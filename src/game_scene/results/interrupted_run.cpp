/*
 * Keeps a marker of a stage's stakes while the app is in the background, removes it on return, and
 * turns one that is left at boot into recorded losses. The runtime functions build a new store and
 * tracker for each call, so the marker in the player data is the only state they share.
 */
#include "game_scene/results/interrupted_run.h"

#include "app/feature/feature_registry.h"
#include "app/player/player_data.h"
#include "app/save/save_controller.h"
#include "base/log.h"

namespace Pourwell::Game
{
namespace
{
void Record(std::string_view content, const std::function<void()>& record)
{
    // Each recorder has its own guard, so one that throws does not keep the next from running.
    Guarded(Format("[InterruptedRun] {0} fail record failed", content), record);
}

void Run(std::string_view operation, const std::function<void(InterruptedRunTracker&)>& action)
{
    PlayerDataInterruptedRunStore store;
    InterruptedRunTracker tracker(store);
    Guarded(Format("[InterruptedRun] {0} failed", operation), [&] { action(tracker); });
}

/// The recorder that a feature registered for the flag, given the interrupted stage's level.
std::function<void()> RecorderAtLevel(std::string_view flag, int level)
{
    std::function<void(int)> record = FeatureRegistry::InterruptedRunRecorderFor(flag);
    // An empty recorder must stay empty. Wrapped in the lambda below it would pass the test in
    // RecoverOnBoot and throw when called.
    if (!record)
        return {};
    return [record = std::move(record), level] { record(level); };
}

InterruptedRunTracker::Recorders RegisteredRecorders(int level)
{
    InterruptedRunTracker::Recorders recorders;
    // This recorder is given the level by RecoverOnBoot; the other two have it bound here.
    recorders.VadiruVidiz = FeatureRegistry::InterruptedRunRecorderFor(InterruptedRunMarker::VadiruVidizFlag);
    recorders.CoralGarden = RecorderAtLevel(InterruptedRunMarker::CoralGardenFlag, level);
    recorders.OtterRace = RecorderAtLevel(InterruptedRunMarker::OtterRaceFlag, level);
    return recorders;
}
} // namespace

InterruptedRunMarker PlayerDataInterruptedRunStore::Load() const
{
    return PlayerData::GetInterruptedRun();
}

void PlayerDataInterruptedRunStore::SaveDurably(const InterruptedRunMarker& marker)
{
    // The marker changes in the player data before the durable save, so a save that throws leaves
    // the new value in memory.
    PlayerData::SetInterruptedRun(marker);
    SaveController::SaveDurably();
}

void InterruptedRunTracker::MarkBackground(const InterruptedRunMarker& marker)
{
    // An empty marker costs no save, and does not overwrite one that is already stored.
    if (!marker.IsEmpty())
        _store.SaveDurably(marker);
}

void InterruptedRunTracker::ClearOnForeground()
{
    // Loading first spares a durable save on each return without a marker.
    if (!_store.Load().IsEmpty())
        _store.SaveDurably(InterruptedRunMarker::None());
}

InterruptedRunMarker InterruptedRunTracker::RecoverOnBoot(const Recorders& recorders)
{
    const InterruptedRunMarker marker = _store.Load();
    if (marker.IsEmpty())
        return InterruptedRunMarker::None();
    // The marker is cleared durably before anything is recorded. If the app dies in between, a
    // loss goes uncounted rather than being counted again at the next boot. If this save throws,
    // no recorder has run yet.
    _store.SaveDurably(InterruptedRunMarker::None());

    if (marker.VadiruVidiz && recorders.VadiruVidiz)
        Record("VadiruVidiz", [&] { recorders.VadiruVidiz(marker.Level); });
    if (marker.CoralGarden && recorders.CoralGarden)
        Record("CoralGarden", recorders.CoralGarden);
    if (marker.OtterRace && recorders.OtterRace)
        Record("OtterRace", recorders.OtterRace);
    // The marker is returned whole, also when a recorder was empty or failed.
    return marker;
}

void InterruptedRunRuntime::MarkBackground(const InterruptedRunMarker& marker)
{
    Run("mark", [&](InterruptedRunTracker& tracker) { tracker.MarkBackground(marker); });
}

void InterruptedRunRuntime::ClearOnForeground()
{
    Run("clear", &InterruptedRunTracker::ClearOnForeground);
}

void InterruptedRunRuntime::RecoverOnBoot()
{
    Run("recover", [](InterruptedRunTracker& tracker) {
        // Read before the tracker clears it: it supplies the level for the recorders, and the
        // value to put back if the clearing fails.
        const InterruptedRunMarker left = PlayerDataInterruptedRunStore().Load();
        InterruptedRunMarker marker = InterruptedRunMarker::None();
        try
        {
            marker = tracker.RecoverOnBoot(RegisteredRecorders(left.Level));
        }
        catch (const std::exception&)
        {
            // Its clearing was not written and nothing was recorded: the marker stays for the next start, also in
            // whatever this session saves later.
            PlayerData::SetInterruptedRun(left);
            // Passed on so that the guard in Run logs the failed recovery.
            throw;
        }
        if (!marker.IsEmpty())
        {
            Log::Warning("[InterruptedRun] Previous run ended by app termination; recorded failure ({0}).",
                         marker.ToString());
        }
    });
}
} // namespace Pourwell::Game
