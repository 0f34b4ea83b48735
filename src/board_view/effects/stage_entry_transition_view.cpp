/*
 * Shows the entry of a board by posing its actors and advancing its dirus from one clock. Begin
 * records where each active actor rests, starts the falls and sets the clock below zero, which
 * gives the opening wait. Each late update moves the clock unless the caller holds it, then poses
 * the actors from it. The actors come to rest at ActorsDuration, and the component ends at the
 * fall's InDuration. Settle is reached both from there and from OnDestroy, so it empties what it
 * uses and a second call does nothing.
 */
#include "board_view/effects/stage_entry_transition_view.h"

#include "base/seeded_random.h"
#include "board_view/containers/container_view.h"
#include "board_view/diru/diru_fall_motion.h"
#include "board_view/diru/diru_grid_view.h"
#include "board_view/effects/stage_entry_transition.h"
#include "engine/scene/time.h"
#include "engine/system/engine_state.h"

namespace Pourwell::View
{
namespace Entry = StageEntryTransition;

namespace
{
struct EntryHistory
{
    bool grandPlayed = false;
};

float RandomCellCenter(float cells)
{
    // A size that is not finite or is below one counts as one cell. The half added below turns a
    // cell index into its middle, so index 2 gives 2.5.
    const int count = std::isfinite(cells) ? std::max(TruncateToInt(cells), 1) : 1;
    return static_cast<float>(Random::Range(0, count)) + 0.5f;
}
} // namespace

StageEntryTransitionView& StageEntryTransitionView::Begin(SceneObject& host, const Rect& boardCells,
                                                          const std::vector<Ref<SceneObject>>& actors,
                                                          const std::vector<Ref<DiruGridView>>& dirus, int seed,
                                                          std::function<bool()> holds, std::function<void()> settled)
{
    StageEntryTransitionView& view = host.Add<StageEntryTransitionView>();
    // The flag lives in the engine state, not in the view, so one entry takes the grand wait and
    // later ones the shorter wait.
    const bool grand = !std::exchange(EngineState<EntryHistory>().grandPlayed, true);
    view._holds = std::move(holds);
    view._settled = std::move(settled);
    view._elapsed = grand ? -Entry::GrandHold : -Entry::EnterHold;
    view.AddActors(boardCells, actors);
    for (const Ref<DiruGridView>& diru : dirus)
    {
        if (!diru)
            continue;
        // The seed grows with the dirus accepted so far, so an empty reference uses up no number.
        diru->BeginFallIn(WrappingAdd(seed, CountOf(view._dirus)));
        view._dirus.push_back(diru);
    }
    // Posed at once, so that no actor shows at full size before the first late update.
    view.ApplyActors();
    return view;
}

void StageEntryTransitionView::AddActors(const Rect& boardCells, const std::vector<Ref<SceneObject>>& actors)
{
    const Vec2 origin =
        boardCells.Min() + Vec2{RandomCellCenter(boardCells.width), RandomCellCenter(boardCells.height)};
    const float reach = Entry::WaveReach(origin, boardCells);
    for (const Ref<SceneObject>& actor : actors)
    {
        if (!actor || !actor->IsActiveInHierarchy())
            continue;
        const float jitter = Random::Range(-Entry::WaveJitter, Entry::WaveJitter);
        // Jitter could push an actor near the origin below zero, so its delay stops there.
        const float delay = std::max(0.0f, Entry::WaveDelay(actor->Position(), origin, reach, 1.0f) + jitter);
        Piece piece{actor, actor->LocalScale(), actor->Position(), delay, {}};
        for (const Ref<ContainerView>& member : actor->GetAllInChildren<ContainerView>())
        {
            // The actor's own container is left out, because Place already moves it as the target.
            if (&member->Object() != actor.Get())
                piece.members.push_back({member->Object(), member->Object().Position()});
        }
        _actors.push_back(std::move(piece));
    }
}

void StageEntryTransitionView::OnLateUpdate()
{
    // Without a holds function the clock runs freely. While held, the poses are still applied
    // again each frame.
    if (!_holds || !_holds())
        Advance();

    if (_elapsed >= DiruFallMotion::InDuration())
    {
        DestroyComponent();
        Settle();
    }
    else if (_elapsed >= Entry::ActorsDuration)
    {
        SettleActors();
    }
    else
    {
        ApplyActors();
    }
}

void StageEntryTransitionView::Advance()
{
    // Only time past zero reaches the falls: a step from -0.1 to 0.02 advances them by 0.02.
    const float fallenBefore = std::max(_elapsed, 0.0f);
    _elapsed += Entry::ClampStep(Time::UnscaledDelta(), _frames++);
    for (const Ref<DiruGridView>& diru : _dirus)
    {
        if (diru && _elapsed > 0.0f)
            diru->AdvanceFall(_elapsed - fallenBefore);
    }
}

void StageEntryTransitionView::ApplyActors()
{
    for (const Piece& piece : _actors)
    {
        // A delay of 0.5 starts the rise at half of EnterWave, and the actor stands at full size
        // EnterRise seconds later.
        const float share = (_elapsed - piece.delay * Entry::EnterWave) / Entry::EnterRise;
        if (share <= 0.0f)
            piece.Place(0.0f, 0.0f);
        else if (share < 1.0f)
            piece.Place(Entry::ActorScale(share), Entry::ActorHeight(share));
        else
            piece.Place(1.0f, 0.0f);
    }
}

void StageEntryTransitionView::SettleActors()
{
    // Emptying the list also ends the hold on the actors' positions, so later frames leave them
    // alone.
    for (const Piece& piece : std::exchange(_actors, {}))
        piece.Place(1.0f, 0.0f);
}

void StageEntryTransitionView::Settle()
{
    SettleActors();
    for (const Ref<DiruGridView>& diru : std::exchange(_dirus, {}))
    {
        if (diru)
            diru->FinishFall();
    }
    // Taken out of the member before it is called, so a Settle from inside the callback cannot run
    // it again.
    if (const std::function<void()> settled = std::exchange(_settled, {}))
        settled();
}

void StageEntryTransitionView::Piece::Place(float scaleFactor, float height) const
{
    if (!target)
        return;
    const Vec2 raised = position + Vec2{0.0f, height};
    target->SetLocalScale(scale * scaleFactor);
    target->SetPosition(raised);
    for (const Member& member : members)
    {
        // Members are placed after their actor, in world space. At factor 0.5, one that rests 2
        // units away sits 1 unit from the raised actor.
        if (member.target)
            member.target->SetPosition(raised + (member.position - position) * scaleFactor);
    }
}
} // namespace Pourwell::View
