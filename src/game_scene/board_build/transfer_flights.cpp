/*
 * Turns the session's transfer events into moving props: a handler takes the piece off its source
 * container's view, or one kept earlier, and sends it to its target. Waiting and flying pieces are
 * held in maps by the id of the source container, so that a later event can find what an earlier
 * one launched. Keys and hammer positions have to be retained before the view goes, while clocks
 * and scissors are detached only as their transfer starts. Tearing down the board destroys
 * whatever the maps still hold.
 */
#include "game_scene/board_build/transfer_flights.h"

#include "app/settings/setting.h"
#include "base/format.h"
#include "board_view/board_layers.h"
#include "board_view/containers/container_art.h"
#include "board_view/containers/container_view.h"
#include "board_view/frames/frame_wall_view.h"
#include "board_view/gimmicks/scissors_rig.h"
#include "engine/render/world_sprite.h"
#include "engine/render/world_tween.h"
#include "game_scene/board_build/hammer_flight.h"
#include "game_scene/root/stage_scope.h"

namespace Pourwell::Game
{
namespace
{
constexpr float TimeBlockSfxVolume = 0.3f;
constexpr float TimeClockLiftSeconds = 0.15f;
constexpr float TimeClockLiftShare = 0.4f;
constexpr float TimeClockLiftScale = 1.25f;
constexpr float TimeClockArriveScale = 0.6f;
constexpr float TimeClockSpinFrameSeconds = 0.04f;
constexpr int TimeClockSpinFrames = 8;
constexpr int TimeClockFlightSortingOrder = 1060;

constexpr int ScissorsFlightSnips = 2;
constexpr float ScissorsLingerSeconds = 0.08f;
constexpr float ScissorsFadeSeconds = 0.15f;
/// How long after their flight scissors go, should their arrival never be announced.
constexpr float ScissorsSafetySeconds = 1.0f;

// Removes the entry as it hands the piece over, so that no later event can find the same piece
// again. An unknown id gives null.
Ref<SceneObject> Take(std::map<int, Ref<SceneObject>>& pieces, int sourceId)
{
    const auto entry = pieces.extract(sourceId);
    return entry ? entry.mapped() : nullptr;
}

// The callback holds the piece by reference and does not keep it alive, so it suits only tweens
// that run on the piece itself.
Tween::Callback Destroying(SceneObject& piece)
{
    return [&piece] { piece.Destroy(); };
}

void StartTimeClockSpin(SceneObject& clock, float seconds)
{
    const Ref<WorldSprite> face = clock.Find<WorldSprite>("Clock");
    if (!face)
        return;
    if (const Ref<SceneObject> bonus = clock.TryFind("BonusCanvas"))
        bonus->SetActive(false);
    // The tween's value is the elapsed time itself, which is why it must be linear: under another
    // ease the frames would not change at an even pace.
    Tween::Value(clock, 0.0f, seconds, seconds, [face](float time) {
        // At 0.1 s this is 0.1 / 0.04 = 2.5, so frame 2 and the sprite ending in 02. The eight
        // frames start over every 0.32 s.
        const int frame = FloorToInt(time / TimeClockSpinFrameSeconds) % TimeClockSpinFrames;
        face->SetSprite(View::ContainerArt::Find(Format("TimeBlock_Clock_Spin_{0:00}", frame)));
    }).Ease(Ease::Linear);
}

void FlyTimeClock(SceneObject& clock, Vec2 timer, float duration)
{
    for (const Ref<Sorted>& part : clock.GetAllInChildren<Sorted>(Search::IncludeInactive))
    {
        // Whatever is sorted but is not a sprite counts as text and goes one order higher, at
        // 1061, so that the sprites at 1060 cannot cover it.
        const bool isText = !part.As<WorldSprite>();
        part->SetSorting(View::BoardLayers::OverBox, TimeClockFlightSortingOrder + (isText ? 1 : 0));
    }
    // Read once, before anything moves, so that both scale tweens are measured from the resting
    // size: the clock lands at 0.6 of that size, not at 0.6 of the lifted one.
    const Vec2 scale = clock.LocalScale();
    // The lift takes its time out of the flight, so that the whole still lasts the given duration.
    // With 0.3 s the clock rises for 0.12 s and flies for 0.18 s; from 0.375 s upwards the lift
    // stays at 0.15 s.
    const float lift = std::min(duration * TimeClockLiftShare, TimeClockLiftSeconds);
    const float flight = duration - lift;
    Sequence(clock)
        .Append(Tween::Scale(clock, scale * TimeClockLiftScale, lift).Ease(Ease::OutBack))
        .AppendCallback([&clock, flight] { StartTimeClockSpin(clock, flight); })
        .Append(Tween::Move(clock, timer, flight).Ease(Ease::InCubic))
        .Join(Tween::Scale(clock, scale * TimeClockArriveScale, flight).Ease(Ease::InQuad))
        .OnComplete(Destroying(clock));
}
} // namespace

void TransferFlights::OnCreate()
{
    // Keys and hammers get no handler for their arrival: a key destroys itself when its tween
    // ends, and a hammer's flight is handed over whole to PlayHammerFlight.
    Core::GameSession& session = _board.Session;
    session.KeyTransferStarted.Add(this, &TransferFlights::OnKeyTransferStarted);
    session.HammerTransferStarted.Add(this, &TransferFlights::OnHammerTransferStarted);
    session.TimeBonusTransferStarted.Add(this, &TransferFlights::OnTimeBonusTransferStarted);
    session.TimeBonusTransferCompleted.Add(this, &TransferFlights::OnTimeBonusTransferCompleted);
    session.ScissorsTransferStarted.Add(this, &TransferFlights::OnScissorsTransferStarted);
    session.ScissorsTransferCompleted.Add(this, &TransferFlights::OnScissorsTransferCompleted);
    session.ScissorsFizzled.Add(this, &TransferFlights::OnScissorsFizzled);
    _board.Stage.BoardTornDown.Add(this, &TransferFlights::ClearPieces);
}

void TransferFlights::RetainWaitingTransferVisuals(View::ContainerView& view)
{
    if (!view.Model().IsFull())
        return;
    const int id = view.ContainerId();
    const Core::ContainerGimmicks& gimmicks = view.Model().Gimmicks();
    // The check for a key already kept stops a repeated call from detaching again and overwriting
    // the piece in the map.
    if (gimmicks.HasKey() && !gimmicks.IsKeyConsumed() && !_waitingKeys.contains(id))
        _waitingKeys[id] = view.DetachKeyForTransfer(*_board.GimmickFxRoot);
    // Only the position is kept here, not a piece, so a repeated call simply refreshes it.
    if (gimmicks.HasHammer() && !gimmicks.IsHammerConsumed())
        _waitingHammerPositions[id] = view.HammerWorldPosition();
}

void TransferFlights::OnKeyTransferStarted(const Core::PendingKeyTransfer& transfer)
{
    // A key kept earlier comes first, and the view is asked only when there is none. The entry
    // leaves the map here, so from now on the key's own tween must destroy it.
    Ref<SceneObject> key = Take(_waitingKeys, transfer.SourceContainerId);
    if (const Ref<View::ContainerView> source = _board.ViewOf(transfer.SourceContainerId); source && !key)
        key = source->DetachKeyForTransfer(*_board.GimmickFxRoot);
    if (!key)
        return;
    const Ref<View::ContainerView> target = _board.ViewOf(transfer.TargetContainerId);
    if (target && transfer.RemainingSeconds > 0.0f)
        Tween::Move(*key, target->LockWorldPosition(), transfer.RemainingSeconds).OnComplete(Destroying(*key));
    else
        key->Destroy();
}

void TransferFlights::OnTimeBonusTransferStarted(const Core::PendingTimeBonusTransfer& transfer)
{
    Setting::PlaySFX(AudioLibrarySounds::TimeBlockClockFly, TimeBlockSfxVolume);
    const Ref<View::ContainerView> source = _board.ViewOf(transfer.SourceContainerId);
    const Ref<SceneObject> clock = source ? source->DetachTimeClockForTransfer(*_board.GimmickFxRoot) : nullptr;
    if (!clock)
        return;
    // Both an unset function and an empty answer mean that there is nowhere to fly to, and the
    // detached clock is then destroyed at once.
    const std::optional<Vec2> timer = TimerWorldPosition ? TimerWorldPosition() : std::nullopt;
    if (!timer || transfer.RemainingSeconds <= 0.0f)
    {
        clock->Destroy();
        return;
    }
    // Recorded so that the completed event and the teardown can find the clock while it flies.
    _timeClockFlights[transfer.SourceContainerId] = clock;
    FlyTimeClock(*clock, *timer, transfer.RemainingSeconds);
}

void TransferFlights::OnTimeBonusTransferCompleted(const Core::PendingTimeBonusTransfer& transfer)
{
    // The clock goes now even if its tween has time left, and the sound below plays whether or not
    // a clock was flying.
    if (const Ref<SceneObject> clock = Take(_timeClockFlights, transfer.SourceContainerId))
        clock->Destroy();
    Setting::PlaySFX(AudioLibrarySounds::TimeBlockTimeAdd, TimeBlockSfxVolume);
}

void TransferFlights::OnScissorsTransferStarted(const Core::PendingScissorsTransfer& transfer)
{
    const Ref<View::ContainerView> source = _board.ViewOf(transfer.SourceContainerId);
    const Ref<SceneObject> scissors = source ? source->DetachScissorsForTransfer(*_board.GimmickFxRoot) : nullptr;
    if (!scissors)
        return;
    const Ref<View::ContainerView> target = _board.ViewOf(transfer.TargetContainerId);
    const float duration = transfer.RemainingSeconds;
    if (!target || duration <= 0.0f)
    {
        scissors->Destroy();
        return;
    }
    _scissorsFlights[transfer.SourceContainerId] = scissors;
    if (const Ref<View::ScissorsRig> rig = scissors->Get<View::ScissorsRig>())
        rig->PlayFlight(duration, ScissorsFlightSnips);
    Tween::Move(*scissors, target->RopeWorldPosition(transfer.RopeIndex), duration).Ease(Ease::InOutQuad);
    // A flight of 0.5 s is given up 1.5 s after its start, unless the arrival cancels this call
    // first. It counts unscaled time, so a slowed or stopped game clock does not hold it back.
    Tween::DelayedCall(*scissors, duration + ScissorsSafetySeconds, Destroying(*scissors)).Unscaled();
}

void TransferFlights::OnScissorsTransferCompleted(const Core::PendingScissorsTransfer& transfer)
{
    const Ref<SceneObject> scissors = Take(_scissorsFlights, transfer.SourceContainerId);
    if (!scissors)
        return;
    // Ends the move and the pending safety call, which could otherwise destroy the scissors in the
    // middle of a late fade. It must come before the sequence below, or it would end that too.
    Tween::KillAll(*scissors);
    if (const Ref<View::ScissorsRig> rig = scissors->Get<View::ScissorsRig>())
        rig->SnapClosed();
    const Sequence fading = Sequence(*scissors).AppendInterval(ScissorsLingerSeconds);
    // All the parts are inserted at the same moment, so they fade together and the piece is gone
    // after 0.08 + 0.15 = 0.23 s.
    for (const Ref<WorldSprite>& part : scissors->GetAllInChildren<WorldSprite>(Search::IncludeInactive))
        fading.Insert(ScissorsLingerSeconds, WorldTween::Fade(*part, 0.0f, ScissorsFadeSeconds));
    fading.OnComplete(Destroying(*scissors));
}

void TransferFlights::OnScissorsFizzled(Core::ContainerModel& source)
{
    if (const Ref<View::ContainerView> view = _board.ViewOf(source.Id()))
        view->PlayScissorsFizzle(*_board.GimmickFxRoot);
}

void TransferFlights::OnHammerTransferStarted(const Core::PendingHammerTransfer& transfer)
{
    // Taken out before the checks, so that a retained position is used up even when no hammer
    // flies.
    const auto waiting = _waitingHammerPositions.extract(transfer.SourceContainerId);
    const Ref<View::ContainerView> source = _board.ViewOf(transfer.SourceContainerId);
    const auto wall = _board.Walls.find(transfer.TargetWallId);
    if ((!source && !waiting) || wall == _board.Walls.end() || !wall->second)
        return;
    // A view that still exists gives the current position. The retained one is read only without a
    // view, and the check above has made sure that it is there in that case.
    PlayHammerFlight(*_board.GimmickFxRoot, {.from = source ? source->HammerWorldPosition() : waiting.mapped(),
                                             .wallCenter = wall->second->Center(),
                                             .wallCellSize = wall->second->CellWorldSize(),
                                             .seconds = transfer.RemainingSeconds});
}

void TransferFlights::ClearPieces()
{
    for (Pieces* pieces : {&_waitingKeys, &_timeClockFlights, &_scissorsFlights})
    {
        // The map is emptied before its pieces are destroyed, so nothing that runs during the
        // destruction can find them in it.
        for (const auto& [sourceId, piece] : std::exchange(*pieces, {}))
        {
            if (piece)
                piece->Destroy();
        }
    }
    _waitingHammerPositions.clear();
}
} // namespace Pourwell::Game
