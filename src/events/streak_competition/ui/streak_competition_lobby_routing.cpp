/*
 * Opens the matching popup or the panel for a snapshot, at once or at the end of the frame, and
 * tells the lobby when one screen is about to follow another. Closing screens leave a predicate in
 * the shared Handovers, and deferred openings raise its counter. IsHandingOver reads both, so the
 * lobby can wait through the whole change of screens.
 */
#include "events/streak_competition/ui/streak_competition_lobby_routing.h"

#include "app/root/game_services.h"
#include "engine/system/engine_state.h"
#include "engine/tasks/wait.h"
#include "events/streak_competition/ui/streak_competition_matching_popup.h"
#include "events/streak_competition/ui/streak_competition_panel.h"

namespace Pourwell::StreakCompetition
{
namespace
{
using Kind = StreakCompetitionPresentationKind;

/// The screens closing towards the next one, and the openings deferred to the end of a frame.
struct Handovers
{
    // Each entry holds the lobby back until it first returns false; IsHandingOver then removes it.
    std::vector<std::function<bool()>> closing;
    // A count and not a flag, as several openings can wait at the same time.
    int deferredOpens = 0;
};

Handovers& PendingHandovers()
{
    return EngineState<Handovers>();
}

/// Counts a deferred opening for as long as it waits.
struct DeferredOpen
{
    DeferredOpen() { ++PendingHandovers().deferredOpens; }
    ~DeferredOpen() { --PendingHandovers().deferredOpens; }
    // A copy would lower the counter a second time for a single increment.
    DeferredOpen(const DeferredOpen&) = delete;
    DeferredOpen& operator=(const DeferredOpen&) = delete;
};

// Takes the snapshot by value, because the coroutine goes on after its caller has returned.
Task<> OpenPendingAtEndOfFrame(StreakCompetitionSnapshot snapshot)
{
    // Lives in the coroutine across the wait, so the counter drops only after OpenPending has
    // returned. The lobby thus sees no gap between the wait and the new screen.
    const DeferredOpen counted;
    co_await Wait::EndOfFrame();
    StreakCompetitionLobbyRouting::OpenPending(snapshot);
}

Task<> OpenPanelAtEndOfFrame(StreakCompetitionSnapshot snapshot)
{
    const DeferredOpen counted;
    co_await Wait::EndOfFrame();
    StreakCompetitionLobbyRouting::OpenPanel(snapshot);
}
} // namespace

void StreakCompetitionLobbyRouting::OpenPending(const std::optional<StreakCompetitionSnapshot>& snapshot)
{
    if (!snapshot)
        return;
    if (ShouldOpenMatching(snapshot->PendingPresentation.kind))
    {
        // When the popup is refused nothing opens; the panel does not stand in for it.
        if (const Ref<StreakCompetitionMatchingPopup> popup =
                GameServices::UI().OpenPopup<StreakCompetitionMatchingPopup>())
            popup->Set(*snapshot);
        return;
    }
    OpenPanel(snapshot);
}

void StreakCompetitionLobbyRouting::OpenPanel(const std::optional<StreakCompetitionSnapshot>& snapshot)
{
    if (!snapshot)
        return;
    if (const Ref<StreakCompetitionPanel> open = GameServices::UI().GetPanel<StreakCompetitionPanel>())
    {
        // The open panel keeps the snapshot it has; the one passed in is not handed to it.
        open->NotifyOpenedFromLobby();
        return;
    }
    const Ref<StreakCompetitionPanel> panel = GameServices::UI().OpenPanel<StreakCompetitionPanel>();
    if (!panel)
        return;
    // Filled before it is asked to present, so that it presents from this snapshot.
    panel->Set(*snapshot);
    panel->NotifyOpenedFromLobby();
}

bool StreakCompetitionLobbyRouting::ShouldAutoOpenStart(const std::optional<StreakCompetitionSnapshot>& snapshot,
                                                        int clearLevel)
{
    // The limit is inclusive: with an unlock level of 20, clear level 20 is enough. Once
    // RedDotSeen is true the start no longer opens by itself.
    return snapshot && clearLevel >= snapshot->UnlockClearLevel && snapshot->State == StreakCompetitionState::Ready &&
           !snapshot->RedDotSeen;
}

bool StreakCompetitionLobbyRouting::ShouldOpenPanel(Kind kind)
{
    // OpenPending does not consult this: there, every kind except ParticipantReveal leads to the
    // panel.
    return kind == Kind::StepAdvanced || kind == Kind::Failure || kind == Kind::Victory;
}

bool StreakCompetitionLobbyRouting::ShouldOpenMatching(Kind kind)
{
    return kind == Kind::ParticipantReveal;
}

void StreakCompetitionLobbyRouting::OpenPendingAfterFrame(StreakCompetitionSnapshot snapshot)
{
    OpenPendingAtEndOfFrame(std::move(snapshot));
}

void StreakCompetitionLobbyRouting::OpenPanelAfterFrame(StreakCompetitionSnapshot snapshot)
{
    OpenPanelAtEndOfFrame(std::move(snapshot));
}

void StreakCompetitionLobbyRouting::HoldWhileClosing(std::function<bool()> handsOver)
{
    PendingHandovers().closing.push_back(std::move(handsOver));
}

bool StreakCompetitionLobbyRouting::IsHandingOver()
{
    Handovers& handovers = PendingHandovers();
    // Finished predicates are dropped here, when the lobby asks, and whatever they captured is
    // released with them.
    std::erase_if(handovers.closing, [](const std::function<bool()>& handsOver) { return !handsOver(); });
    return !handovers.closing.empty() || handovers.deferredOpens > 0;
}
} // namespace Pourwell::StreakCompetition
