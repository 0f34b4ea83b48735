/*
 * Builds a live board from a level, wires its models and systems together, and handles touches,
 * removals and the fill rate. Construction follows member order, because systems are handed
 * references to members built before them; the containers, for example, are placed before the
 * garages and the mover are given them. News from the containers comes back through the listeners
 * that WatchContainer sets, and garage and wall events are passed on as the session's own.
 * Progress is kept in two parts: a running sum of completed requirements, and what the containers
 * still in the session hold.
 */
#include "simulation/session/game_session.h"

#include "levels/budgets/garage_assignment.h"
#include "levels/model/invalid_level_exception.h"
#include "simulation/session/board_setup.h"

namespace Pourwell::Core
{
namespace
{
/// The one frame of a level from before arts, under the empty art id.
class SingleFrameSet final : public IFrameSet
{
public:
    explicit SingleFrameSet(std::shared_ptr<IFrame> frame) : _entries{{"", std::move(frame)}} {}

    const std::vector<FrameEntry>& Entries() const override { return _entries; }
    // The id is ignored, so even an unknown one gives the one frame. The counts and Step rely on
    // this when they pass an empty id.
    const std::shared_ptr<IFrame>& Get(std::string_view) const override { return _entries.front().Frame; }
    int Count() const override { return Get({})->Count(); }
    int CountOf(ColorType color) const override { return Get({})->CountOf(color); }
    bool Step() override { return Get({})->Step(); }

private:
    std::vector<FrameEntry> _entries;
};

std::optional<FrameBoundaryMap> SingleFrameBoundaries(const LevelData& level, const BoardGeometry& geometry)
{
    if (!level.Frame || !level.Frame->HasMask())
        return std::nullopt;
    return FrameBoundaryMap::Create(geometry, *level.Frame);
}

std::optional<FrameBoundarySet> ArtBoundaries(const LevelData& level, const BoardGeometry& geometry)
{
    return level.Arts.empty() ? std::nullopt : std::make_optional<FrameBoundarySet>(geometry, level.Arts);
}

// Art boundaries win when the level has arts. The pointer for a single frame leads into the
// session's own optional member, which is declared before the board and so outlives it; null means
// a board without frame boundaries.
BoardGrid MakeBoard(const BoardGeometry& geometry, const std::optional<FrameBoundarySet>& arts,
                    const std::optional<FrameBoundaryMap>& singleFrame)
{
    return arts ? BoardGrid(geometry, *arts) : BoardGrid(geometry, singleFrame ? &*singleFrame : nullptr);
}

// Binds the registry's address, so the lookup is valid only as long as the registry. The session
// cannot be copied, which keeps that address from changing under the systems that hold the lookup.
ComponentLookup ComponentsIn(const ContainerRegistry& containers)
{
    return std::bind_front(&ContainerRegistry::ComponentOf, &containers);
}

// Sums all stages of each container and leaves stones out: stages of 30 and 20 beside a stone give
// 50.
int64_t TotalRequired(const ContainerList& containers)
{
    int64_t total = 0;
    for (const std::shared_ptr<ContainerModel>& container : containers)
    {
        for (int stage = 0; !container->IsStone() && stage < container->StageCount(); ++stage)
            total += container->StageRequiredAt(stage);
    }
    return total;
}
} // namespace

GameSession::GameSession(const LevelData& level, const ShapeCatalog& shapes, std::shared_ptr<IFrame> frame, int seed,
                         std::optional<float> initialRemainingSeconds)
    : GameSession(level, shapes, std::make_shared<SingleFrameSet>(std::move(frame)), seed, initialRemainingSeconds)
{
}

// Some initializers do work as well as store values. The one for _links places the containers, and
// the garages, built later, read the resulting list. _firstPieceId is taken last, after the setup
// of containers, generators and lifts, because IsSplitPiece counts every id from there on as a
// piece. Moving a member in the header moves its step here too.
GameSession::GameSession(const LevelData& level, const ShapeCatalog& shapes, std::shared_ptr<IFrameSet> frames,
                         int seed, std::optional<float> initialRemainingSeconds)
    : _frames(std::move(frames)), _geometry(level.Board), _frameBoundaries(SingleFrameBoundaries(level, _geometry)),
      _frameBoundariesSet(ArtBoundaries(level, _geometry)),
      _board(MakeBoard(_geometry, _frameBoundariesSet, _frameBoundaries)), _portals(level.Portals),
      _links(BoardSetup(level, shapes, _board, _containers).PlaceContainers()),
      _generators(BoardSetup(level, shapes, _board, _containers).MakeGenerators(), _board, ComponentsIn(_containers)),
      _lifts(BoardSetup(level, shapes, _board, _containers).MakeLifts(), _board, ComponentsIn(_containers)),
      _garages(level.Garages, GarageAssignment::Resolve(level.Garages, level.Containers, shapes), _board, Containers()),
      _barricades(level.Barricades, _board), _rocketDocks(level.Rockets, _board), _colorPaths(level.ActiveColorPaths()),
      _pipes(StagePipeFactory::Create(level, _frames.get(), seed)), _floorPipes(_pipes, _board),
      _supply(level, BoardComponentAllocation::TryBuild(level, shapes, _geometry), *_frames, _pipes, _garages,
              _containers),
      _returns(*_frames, _pipes, _floorPipes),
      _pellets(_containers, std::bind_front(&GameSession::OnPelletArrive, this),
               std::bind_front(&PelletReturns::Return, &_returns),
               std::bind_front(&GameSession::OnPelletRunArrive, this)),
      _suction(*_frames, _containers, _pellets, _supply, seed),
      _focusedFill(*_frames, _containers, _pellets, _supply, seed),
      _vacuum(*_frames, _pipes, _containers, _pellets, _supply, seed),
      _isInClosedGarage(std::bind_front(&GameSession::IsCellInClosedGarage, this)),
      _walls(*_frames, level.Arts, _isInClosedGarage),
      _state(initialRemainingSeconds.value_or(static_cast<float>(level.TimeLimit))),
      _transfers(_containers, _walls, _state, *this), _mover(_containers, _board, _links, _colorPaths, _portals),
      _splitter(_containers, _board, _pellets, shapes, seed), _firstPieceId(_containers.NextId())
{
    // Covers only the containers that exist now; TrySplitContainer does the same for the pieces it
    // makes later.
    for (const std::shared_ptr<ContainerModel>& container : Containers())
        WatchContainer(*container);
    // The generators reassert their blocked cells before the event goes out, so that a listener
    // finds the board already updated.
    _garages.Opened.Add([this](GarageModel& garage) {
        _generators.ReassertBlockedCells();
        GarageOpened.Raise(garage);
    });
    _walls.WallBroken.Add([this](WallModel& wall) { WallBroken.Raise(wall); });

    _generators.PlaceFirstBlocks(_isInClosedGarage);
    ConfigureRequirements(_containers, *_frames, _pipes, _supply);
    // Comes after ConfigureRequirements, since the sum is read from the stage requirements and is
    // not taken again.
    _totalRequired = TotalRequired(Containers());
}

void GameSession::WatchContainer(ContainerModel& container)
{
    container.StageAdvanced.Add(this, &GameSession::OnContainerStageAdvanced);
    // Once no hiding is left, the color paths are told as they are at a stage change. None fills
    // the place of the color just completed, as revealing a container completes no stage.
    container.Gimmicks().HiddenChanged.Add(this, [this, &container](int remaining) {
        if (remaining < 1)
            _colorPaths.NotifyPassColorChanged(container, ColorType::None);
    });
}

// The shared pointer lets a caller go on using the container after it has left the registry, as
// RemoveFilledContainer does.
std::shared_ptr<ContainerModel> GameSession::ResolveContainer(int id) const
{
    ContainerModel* container = _containers.Find(id);
    return container ? container->shared_from_this() : nullptr;
}

bool GameSession::IsCellInClosedGarage(CellPos cell) const
{
    return std::ranges::any_of(_garages.Garages(), [cell](const std::shared_ptr<GarageModel>& garage) {
        return !garage->IsOpen() && std::ranges::find(garage->Cells(), cell) != garage->Cells().end();
    });
}

// Pellets in flight are not in this sum; StepState hands their count to the level state
// separately. Frames with 40, pipes with 10, 2 held and 8 unprinted give 60.
int GameSession::RemainingFrameGrains() const
{
    int grains = _frames->Count() + _pipes.Count() + _returns.HeldCount();
    for (const std::shared_ptr<PrinterFrame>& printer : Printers())
        grains += printer->UnprintedCount();
    return grains;
}

// True only for the call that starts the game. On an ended level the exchange is skipped, so the
// flag stays as it was.
bool GameSession::StartGame()
{
    return !_state.HasEnded() && !std::exchange(_isStarted, true);
}

// Compares the size of the set before and after. With 2 ids touched, a fresh group of three makes
// it 5 and returns true; touching any member again leaves it at 5 and returns false.
bool GameSession::TouchContainer(int id)
{
    if (!HasContainer(id))
        return false;
    const size_t touchedBefore = _touchedContainerIds.size();
    _touchedContainerIds.insert(id);
    if (const std::shared_ptr<ContainerLinkGroup> group = _links.GroupFor(id))
    {
        for (const std::shared_ptr<ContainerModel>& member : group->Members())
            _touchedContainerIds.insert(member->Id());
    }
    return _touchedContainerIds.size() > touchedBefore;
}

void GameSession::RemoveFilledContainer(int id)
{
    const std::shared_ptr<ContainerModel> container = ResolveContainer(id);
    if (!container)
        return;
    // CollectedGrains stops seeing this container once it is out of the registry, so its last
    // requirement moves to the running sum. For stages of 30 and 20, the 30 was added when the
    // stage advanced and the 20 is added here. A container that is not full adds nothing.
    if (container->IsFull())
        _completedRequired += container->Required();
    _board.Remove(id);
    container->Uncommit();
    _suction.ClearContact(id);
    _containers.Remove(id);
    // Raised last, when the board, the contacts and the registry no longer know the container; the
    // local pointer keeps it alive for the listeners.
    ContainerRemoved.Raise(*container);
}

void GameSession::NotifyDragged(const ContainerList& models, CellPos deltaMin, CellPos deltaMax)
{
    _mover.NotifyDragged(models, deltaMin, deltaMax);
}

PortalPushResult GameSession::EvaluatePortalPush(const ContainerList& models, CellPos delta, PortalWall wall) const
{
    return _mover.EvaluatePortalPush(models, delta, wall);
}

std::optional<PortalPushResult> GameSession::TryPortalTransit(const ContainerList& models, CellPos delta,
                                                              PortalWall wall)
{
    return _mover.TryPortalTransit(models, delta, wall);
}

float GameSession::AnalyticsFillRatePercent() const
{
    if (_totalRequired <= 0)
        RefuseLevel("Analytics fill rate requires at least one container stage requirement.");
    // The product is taken in double, so a large count cannot overflow an int. 45 of 60 gives 75.
    return Clamp(static_cast<float>(CollectedGrains() * 100.0 / static_cast<double>(_totalRequired)), 0.0f, 100.0f);
}

// Adds in 64 bits and clamps only the result to the range of an int.
int GameSession::CollectedGrains() const
{
    int64_t collected = _completedRequired;
    for (const std::shared_ptr<ContainerModel>& container : Containers())
        collected += container->Collected();
    return ClampToInt(collected);
}

bool GameSession::DebugForceClear()
{
    // If the state refuses, nothing is cancelled and no event is raised.
    if (!_state.DebugForceClear())
        return false;
    CancelFocusedFill();
    Cleared.Raise();
    return true;
}

bool GameSession::DebugForceFail()
{
    if (!_state.DebugForceFail())
        return false;
    CancelFocusedFill();
    Failed.Raise();
    return true;
}
} // namespace Pourwell::Core
