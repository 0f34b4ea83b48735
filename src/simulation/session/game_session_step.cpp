// A GameSession's fixed step, and what follows when a container completes.
#include "simulation/session/game_session.h"

namespace Pourwell::Core
{
namespace
{
/// Claimed pellets enter their containers with the Up facing, whichever side their grain left the frame by.
FrameFacing EntryOf(const Pellet& pellet)
{
    return pellet.IsClaimed() ? FrameFacing::Up : FrameFacing{pellet.Facing};
}

void RaiseIfAny(const Event<int>& event, int grains)
{
    if (grains > 0)
        event.Raise(grains);
}
} // namespace

void GameSession::Update(float dt)
{
    // The cap applies to the sum, leftover included: 0.01 unspent and a dt of 0.5 leave 0.25 to
    // step. Whatever is less than one tick after the loop waits for the next call.
    _unspentSeconds = std::min(_unspentSeconds + dt, MaxCatchUpSeconds);
    while (_unspentSeconds >= FixedTick)
    {
        _unspentSeconds -= FixedTick;
        StepOnce();
    }
}

void GameSession::StepOnce()
{
    if (_isStarted)
    {
        _generators.Step(SpawnAreaClear, _isInClosedGarage);
        _lifts.Step(SpawnAreaClear, _isInClosedGarage);
    }
    _transfers.Step(FixedTick);

    if (_isStarted)
        RaiseIfAny(DiruSuctioned, _suction.Step(_touchedContainerIds));
    StepAutoCompleteFill();
    // The arrival callbacks run inside the pellet step and count into this field, so it is reset
    // just before and reported just after.
    _receivedThisStep = 0;
    _pellets.Step(FixedTick);
    RaiseIfAny(DiruReceived, _receivedThisStep);

    StepSources();
    RaiseIfAny(DiruMoved, StepGrids());
    StepState();
}

void GameSession::StepAutoCompleteFill()
{
    // By index, since a listener may change the list.
    for (size_t index = 0; index < Containers().size() && !_state.HasEnded(); ++index)
    {
        const ContainerModel& container = *Containers()[index];
        // Pellets on their way count as already collected, so the fill can start before they land.
        const int64_t promised = container.Collected() + _pellets.PendingFor(container.Id());
        // Multiplying both sides avoids the rounding of a division, and 64 bits leave room for the
        // product. With 50 required, 45 promised gives 4500, which just meets a threshold of 90
        // percent.
        if (promised * 100 >= int64_t{container.Required()} * GameConfig::AutoCompleteFillPercent &&
            !container.IsFull() && container.CanReceiveDiru())
            TryStartFocusedFill(container.Id(), GameConfig::AutoCompleteFillSeconds, /*sweep=*/false);
    }
}

void GameSession::StepSources()
{
    // Held grains try to go back before the pipes, floor pipes and printers take their step.
    _returns.RetryHeld();
    _pipes.Step([this](const PipeModel& pipe) { return _supply.IsPipeGarageClosed(pipe); });
    _floorPipes.Step();
    for (const std::shared_ptr<PrinterFrame>& printer : Printers())
    {
        if (!_supply.IsFrameGarageClosed(printer->ArtId()))
            printer->Step(FixedTick);
    }
}

int GameSession::StepGrids()
{
    int moves = 0;
    for (const FrameEntry& entry : _frames->Entries())
    {
        // The garage test comes first, so a frame behind a closed garage is not stepped at all.
        if (!_supply.IsFrameGarageClosed(entry.ArtId) && entry.Frame->Step())
            moves += entry.Frame->Grid().LastStepMoveCount();
    }
    for (const std::shared_ptr<ContainerModel>& container : Containers())
    {
        // Ends early at the first pass that reports no movement, so a settled container costs one
        // call.
        for (int pass = 0; pass < GameConfig::InteriorStepsPerTick && container->StepInterior(); ++pass)
            moves += container->Interior().LastStepMoveCount();
    }
    return moves;
}

void GameSession::StepState()
{
    // Keeps an ended level from being ticked and its ending from being announced at every step.
    if (_state.HasEnded())
        return;
    const auto isUnfilled = [](const auto& container) { return !container->IsFull() && !container->IsStone(); };
    const auto unfilled = static_cast<int>(std::ranges::count_if(Containers(), isUnfilled));
    const bool timerRuns = _isStarted && !IsTimeBonusInFlight() && !IsPrinting();
    // Remaining grains count as one more unfilled container. Two unfilled containers with grains
    // left give 3; none unfilled with grains left still gives 1, so full containers alone do not
    // bring the number to 0.
    _state.Tick(FixedTick, unfilled + (RemainingFrameGrains() > 0 ? 1 : 0), _pellets.Count(), timerRuns);
    if (!_state.HasEnded())
        return;

    CancelFocusedFill();
    if (_state.IsFailed())
    {
        Failed.Raise();
        return;
    }
    // Done before Cleared is raised, so that listeners find the time bonuses settled.
    _transfers.CompleteTimeBonusTransfersOnClear();
    Cleared.Raise();
}

bool GameSession::OnPelletArrive(const Pellet& pellet)
{
    // Held, since a listener may remove the container.
    const std::shared_ptr<ContainerModel> container = ResolveContainer(pellet.TargetContainerId);
    // The target can have gone, or moved on to a stage of another color, while the pellet was in
    // flight. False tells the caller that the pellet was not taken.
    if (!container || container->CurrentColor() != pellet.Color ||
        !container->TryReceive(EntryOf(pellet), pellet.Lane, pellet.Shade))
        return false;
    ++_receivedThisStep;
    if (container->IsFull())
        NotifyContainerFilled(*container);
    return true;
}

// Needs at least one pellet, and reads the run from its back. The result says how many from that
// end were taken. If the last three are red for one container and the one before them is blue, at
// most 3 are taken, or 2 if the quiet room is 2.
int GameSession::OnPelletRunArrive(std::span<const Pellet> landing)
{
    // Only grains that complete nothing, so that no listener hears of them: the one that completes a stage or fills the
    // container, and those after it, land one by one.
    ContainerModel* container = _containers.Find(landing.back().TargetContainerId);
    if (!container)
        return 0;
    const int id = container->Id();
    // Read once for the whole run, which holds because no stage completes within it.
    const ColorType color = container->CurrentColor();
    const auto room = static_cast<size_t>(std::min(container->QuietRoom(), CountOf(landing)));
    // Written through a plain pointer, where a shade's store of a byte would otherwise make the list's end be read
    // again for each grain.
    _arrivingGrains.resize(room);
    ArrivingGrain* const arriving = _arrivingGrains.data();
    size_t count = 0;
    for (auto pellet = landing.rbegin(); pellet != landing.rend() && count < room; ++pellet)
    {
        if (pellet->TargetContainerId != id || pellet->Color != color)
            break;
        arriving[count++] = {EntryOf(*pellet), pellet->Lane, pellet->Shade};
    }
    // Cuts off the unused entries, since the whole list is handed to the container.
    _arrivingGrains.resize(count);
    const int received = container->ReceiveQuietly(_arrivingGrains);
    _receivedThisStep += received;
    return received;
}

void GameSession::OnContainerStageAdvanced(ContainerModel& container)
{
    // The container has already moved on when this is called, so the completed stage is the one
    // before the active one: an index of 1 means that stage 0 is done.
    const int completed = container.ActiveStageIndex() - 1;
    _completedRequired += container.StageRequiredAt(completed);
    _colorPaths.NotifyPassColorChanged(container, container.StageColorAt(completed));
    NotifyContainerStageAdvanced(container);
}

void GameSession::NotifyContainerStageAdvanced(ContainerModel& container)
{
    _transfers.TryReserveCompletionIcons(container);
    ContainerStageAdvanced.Raise(container);
}

void GameSession::NotifyContainerFilled(ContainerModel& filled)
{
    _transfers.TryReserveCompletionIcons(filled);
    // Walks a copy, so that changes to the session's list during the loop cannot upset it; the
    // copied pointers also keep the containers alive.
    for (const std::shared_ptr<ContainerModel>& other : ContainerList(Containers()))
    {
        if (other.get() != &filled && !other->IsSealed())
            other->Gimmicks().OnOtherContainerFilled();
    }
    _supply.NotifyContainerFilled();
    // Supply hears of every filled container, but garages, barricades and rocket docks only of one
    // that is not sealed.
    if (!filled.IsSealed())
    {
        _garages.NotifyOutsideContainerFilled(filled.CompletionColor());
        _barricades.NotifyContainerFilled();
        _rocketDocks.NotifyContainerFilled();
    }
    // Comes before the event, so that listeners find the container already out of its link group.
    _links.Detach(filled.Id(), ContainerLinkDissolveReason::Filled);
    ContainerFilled.Raise(filled);
}
} // namespace Pourwell::Core
