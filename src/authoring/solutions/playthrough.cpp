/*
 * Plays a board on a real session, tick by tick. Run ties three parts together: SolutionPlayer
 * names the next move, Pacer says how long to drag, pause and look, and Table carries that out.
 * Player and table share one session, so a move is chosen from what the earlier ones brought
 * about. Time passes only in Table's Step, whose tick count gives the seconds played. The loop
 * ends when the session is over, no move is left on a resting board, or the move limit is reached.
 */
#include "authoring/solutions/playthrough.h"

#include "authoring/solutions/solution_player.h"
#include "base/format.h"
#include "base/seeded_random.h"
#include "simulation/frames/frame_set.h"
#include "simulation/session/game_session.h"

namespace Pourwell::Authoring
{
using namespace Core;

namespace
{
/// A full container keeps its cells this long, as it does during its exit animation.
constexpr int ExitTicks = 30;

/// Does for a session what the game scene does: steps it, drags, reports contacts and takes full containers away.
class Table
{
public:
    Table(const LevelData& board, const ShapeCatalog& shapes)
        : _session(board, shapes, StageFrameFactory::Create(board, board.Index), board.Index), _board(_session, board)
    {
        _session.StartGame();
    }

    const GameSession& Session() const { return _session; }
    bool IsOver() const { return _session.State().IsCleared() || _session.State().IsFailed(); }
    float Seconds() const { return static_cast<float>(_tick) * GameSession::FixedTick; }

    /// The drop comes first, so that nothing can take the cells on the way. Until the drag's time is up the
    /// container draws nothing, or, on the way, what it passes under, as a held container does in the game.
    void Drag(const SolutionMove& move, float seconds, bool drawsOnTheWay)
    {
        const DragUnit unit = *_board.UnitOf(move.ContainerId);
        // Read before the drop, so that the offsets on the way count from where the drag began.
        const std::vector<CellPos> starts = OriginsOf(unit);
        _session.TouchContainer(move.ContainerId);
        if (!TryDrop(unit, move))
            throw InvalidOperationError(Format("The session refused a move of container {0}.", move.ContainerId));

        // Counting from 1 lets the last tick reach the full path. A drag that rounds to 0 ticks
        // skips the loop, so Fraction never divides by zero.
        const int ticks = RoundToInt(seconds / GameSession::FixedTick);
        for (int tick = 1; tick <= ticks && !IsOver(); ++tick)
        {
            // A move with a push draws nothing on the way, even at an uneven pace.
            const std::optional<Vec2> offset = drawsOnTheWay && !move.Push
                                                   ? std::optional(OffsetAlong(move.Path, Fraction(tick, ticks)))
                                                   : std::nullopt;
            for (int index = 0; index < CountOf(unit.Members); ++index)
                SetContactsAt(*unit.Members[index],
                              offset ? std::optional(starts[index].ToVec2() + *offset) : std::nullopt);
            Step();
        }
        for (const auto& member : unit.Members)
        {
            // Members still committed start to draw where they now stand. These contacts stay set
            // after the drag, through the pause and wait that follow.
            if (member->IsCommitted())
                _session.SetContainerContacts(member->Id(), _board.ContactsAt(*member, member->Origin()));
        }
    }

    void Wait(float seconds)
    {
        for (int tick = RoundToInt(seconds / GameSession::FixedTick); tick > 0 && !IsOver(); --tick)
            Step();
    }

    void WaitForRest()
    {
        // The watch is new for each wait, so rest seen in an earlier wait does not count.
        for (RestWatch watch; !IsOver() && !watch.HasComeToRest(_session, GameSession::FixedTick);)
            Step();
    }

private:
    static std::vector<CellPos> OriginsOf(const DragUnit& unit)
    {
        std::vector<CellPos> origins;
        for (const auto& member : unit.Members)
            origins.push_back(member->Origin());
        return origins;
    }

    static float Fraction(int part, int whole) { return static_cast<float>(part) / static_cast<float>(whole); }

    /// How far a finger that goes along the path at an even speed has come, at that fraction of the way.
    static Vec2 OffsetAlong(const std::vector<CellPos>& path, float fraction)
    {
        // Measures the whole path, then walks it again until the distance is used up. On (0,0),
        // (3,0), (3,2) the length is 5; at fraction 0.8, 4 is left, the first stretch takes 3, and
        // the offset is (3,1).
        float length = 0.0f;
        for (std::size_t index = 1; index < path.size(); ++index)
            length += Distance(path[index - 1].ToVec2(), path[index].ToVec2());
        float left = length * fraction;
        for (std::size_t index = 1; index < path.size(); ++index)
        {
            const Vec2 from = path[index - 1].ToVec2();
            const Vec2 to = path[index].ToVec2();
            const float stretch = Distance(from, to);
            // A corner that repeats makes a stretch of length 0, which must not be divided by.
            if (left <= stretch && stretch > 0.0f)
                return from + (to - from) * (left / stretch) - path.front().ToVec2();
            left -= stretch;
        }
        // Reached for a path of one cell, where the offset is zero, or when rounding leaves a
        // little distance over after the last stretch.
        return (path.back() - path.front()).ToVec2();
    }

    /// Without an origin, the container touches nothing.
    void SetContactsAt(const ContainerModel& container, std::optional<Vec2> origin)
    {
        if (origin)
            _session.SetContainerContacts(container.Id(), _board.ContactsAt(container, *origin));
        else
            _session.ClearContainerContact(container.Id());
    }

    bool TryDrop(const DragUnit& unit, const SolutionMove& move)
    {
        // The shift is the same for each member of the unit. Only a container that moves alone is
        // given its target cell instead.
        const CellPos delta = move.Path.back() - move.Path.front();
        if (move.Push)
            return _session.TryPortalTransit(unit.Members, delta, *move.Push).has_value();
        if (!unit.GroupId.empty())
            return _session.TryCommitGroup(unit.GroupId, delta);
        return _session.TryCommitContainer(move.ContainerId, move.Path.back());
    }

    void Step()
    {
        _session.Update(GameSession::FixedTick);
        ++_tick;
        for (const auto& container : _session.Containers())
        {
            // try_emplace keeps the first exit tick, so a container that is still full on later
            // ticks does not put its exit off. One found full at tick 100 leaves at tick 130.
            if (container->IsFull())
                _exitTickById.try_emplace(container->Id(), _tick + ExitTicks);
        }
        for (const auto& [id, exitTick] : _exitTickById)
        {
            // Entries stay in the map after the exit; comparing for equality makes each fire only
            // once.
            if (exitTick == _tick)
                _session.RemoveFilledContainer(id);
        }
    }

    // Must stay declared before _board, which is built from it, as members are initialised in this
    // order.
    GameSession _session;
    LiveBoard _board;
    int _tick = 0;
    std::map<int, int> _exitTickById;
};

/// The timing of a player: steady at one pace, or uneven after a PaceVariation.
class Pacer
{
public:
    // At a steady pace the generator is never drawn from, so its seed of 0 has no effect.
    explicit Pacer(const PlaythroughOptions& options)
        : _steadySeconds(options.SecondsPerMove), _variation(options.Variation),
          _random(options.Variation ? options.Variation->Seed : 0)
    {
    }

    float DragSeconds() { return _variation ? Draw(_variation->FastestMove, _variation->SlowestMove) : _steadySeconds; }
    float PauseSeconds() { return _variation ? Draw(0.0f, _variation->LongestPause) : 0.0f; }

    /// How long the player looks before going on, or nothing when they wait until the board rests.
    std::optional<float> GlanceInsteadOfWait()
    {
        // All draws come from one generator, so changing their number or order changes what a seed
        // plays. With a share of 0.25, a draw of 0.1 cuts the wait short and one of 0.25 or more
        // keeps it.
        if (!_variation || Draw(0.0f, 1.0f) >= _variation->ImpatientShare)
            return std::nullopt;
        return Draw(0.0f, _variation->LongestGlance);
    }

private:
    float Draw(float lowest, float highest)
    {
        return lowest + (highest - lowest) * static_cast<float>(_random.NextDouble());
    }

    float _steadySeconds;
    std::optional<PaceVariation> _variation;
    SeededRandom _random;
};

// The order decides: a board cleared by the very last move allowed counts as cleared, not as too
// many moves.
PlaythroughEnd EndOf(const GameSession& session, int moves, int maxMoves)
{
    if (session.State().IsCleared())
        return PlaythroughEnd::Cleared;
    if (session.State().IsFailed())
        return PlaythroughEnd::TimeUp;
    return moves >= maxMoves ? PlaythroughEnd::TooManyMoves : PlaythroughEnd::NoMoveLeft;
}
} // namespace

Playthrough Playthrough::Run(const LevelData& board, const ShapeCatalog& shapes, const BoardSolution& stored,
                             PlaythroughOptions options)
{
    Table table(board, shapes);
    // Keeps looking at the table's session, so the table has to be declared first and outlive it.
    SolutionPlayer player(table.Session(), board, stored);
    Pacer pacer(options);
    Playthrough result;
    // The board counts as resting at the start, so finding no first move ends the run at once.
    bool isResting = true;
    while (!table.IsOver() && CountOf(result.Moves) < options.MaxMoves)
    {
        const std::optional<SolutionMove> move = player.NextMove();
        if (!move && isResting)
            break;
        // Only reached after a move was made, so Moves has a last entry to mark. If there is still
        // no move after this wait, the loop breaks.
        if (!move)
        {
            // Nothing fits while the board still moves, so wait for it after all.
            result.Moves.back().ThenWait = true;
            table.WaitForRest();
            isResting = true;
            continue;
        }
        table.Drag(*move, pacer.DragSeconds(), options.Variation.has_value());
        table.Wait(pacer.PauseSeconds());
        result.Moves.push_back(*move);
        isResting = false;
        if (!move->ThenWait)
            continue;
        // After a glance isResting stays false, so finding no move then leads to a full wait
        // instead of the end.
        if (const std::optional<float> glance = pacer.GlanceInsteadOfWait())
            table.Wait(*glance);
        else
        {
            table.WaitForRest();
            isResting = true;
        }
    }
    result.End = EndOf(table.Session(), CountOf(result.Moves), options.MaxMoves);
    result.IsCleared = result.End == PlaythroughEnd::Cleared;
    result.HasStrayed = player.HasStrayed();
    result.Seconds = table.Seconds();
    return result;
}

int Playthrough::MovesThatMakeWay() const
{
    // Counts the recorded moves without a wait. One that Run marked afterwards, because nothing
    // fitted yet, is not among them.
    return static_cast<int>(std::ranges::count(Moves, false, &SolutionMove::ThenWait));
}

float AllowedTimeShare(StageDifficulty difficulty)
{
    // Of a limit of 90 seconds, a very hard stage may use 60 and the others 45.
    return difficulty == StageDifficulty::VeryHard ? 2.0f / 3.0f : 0.5f;
}
} // namespace Pourwell::Authoring
