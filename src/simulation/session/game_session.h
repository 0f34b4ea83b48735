#pragma once

#include "simulation/frames/frame_boundary_map.h"
#include "simulation/gimmicks/barricade_system.h"
#include "simulation/gimmicks/generator_system.h"
#include "simulation/gimmicks/lift_system.h"
#include "simulation/gimmicks/rocket_dock_system.h"
#include "simulation/items/container_mover.h"
#include "simulation/items/container_splitter.h"
#include "simulation/items/focused_fill_system.h"
#include "simulation/items/game_item_session.h"
#include "simulation/items/pellet_returns.h"
#include "simulation/items/suction_system.h"
#include "simulation/items/vacuum_system.h"
#include "simulation/session/completion_transfers.h"

namespace Pourwell::Core
{
/// One board, live. It owns every model and system, steps them at a fixed rate, and is the only way to change them.
/// The same seed and inputs play the same game. It keeps no reference to the level or the catalog.
class GameSession final : public GameSessionEvents, public IGameItemSession, public Tracked
{
public:
    static constexpr float FixedTick = 1.0f / GameConfig::SimulateHz;
    static constexpr float MaxCatchUpSeconds = 0.25f;
    static constexpr float KeyTransferDurationSeconds = CompletionTransfers::KeyTransferDurationSeconds;
    static constexpr float TimeBonusTransferDurationSeconds = CompletionTransfers::TimeBonusTransferDurationSeconds;
    static constexpr float ScissorsTransferDurationSeconds = CompletionTransfers::ScissorsTransferDurationSeconds;

    /// The level is one validated board, and the frames come from StageFrameFactory::Create(level, seed).
    GameSession(const LevelData& level, const ShapeCatalog& shapes, std::shared_ptr<IFrameSet> frames, int seed,
                std::optional<float> initialRemainingSeconds = {});
    /// For a level from before arts: its one frame has the empty art id.
    GameSession(const LevelData& level, const ShapeCatalog& shapes, std::shared_ptr<IFrame> frame, int seed,
                std::optional<float> initialRemainingSeconds = {});
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    /// Asked before a generator or lift puts containers on these cells. Without it they are taken to be clear.
    SpawnAreaTest SpawnAreaClear;

    // The board
    IFrameSet& Frames() const { return *_frames; }
    const BoardGeometry& Geometry() const { return _geometry; }
    const std::optional<FrameBoundaryMap>& FrameBoundaries() const { return _frameBoundaries; }
    const std::optional<FrameBoundarySet>& FrameBoundariesSet() const { return _frameBoundariesSet; }
    BoardGrid& Board() { return _board; }
    const BoardGrid& Board() const { return _board; }
    const ContainerList& Containers() const { return _containers.All(); }
    /// Null for one that is not, or no longer, in the session.
    std::shared_ptr<ContainerModel> ResolveContainer(int id) const;
    bool HasContainer(int id) const { return _containers.Find(id) != nullptr; }
    bool IsSplitPiece(const ContainerModel& container) const { return container.Id() >= _firstPieceId; }
    LevelState& State() { return _state; }
    const LevelState& State() const { return _state; }

    // Its systems, to read and to listen to
    ContainerLinkSystem& Links() { return _links; }
    const ContainerLinkSystem& Links() const { return _links; }
    ColorPathSystem& ColorPaths() { return _colorPaths; }
    const ColorPathSystem& ColorPaths() const { return _colorPaths; }
    const PipeSystem& Pipes() const { return _pipes; }
    const PelletSystem& Pellets() const { return _pellets; }
    const FocusedFillSystem& FocusedFill() const { return _focusedFill; }
    const VacuumSystem& Vacuum() const { return _vacuum; }
    const WallSystem& Walls() const { return _walls; }
    const GarageSystem& Garages() const { return _garages; }
    const BarricadeSystem& Barricades() const { return _barricades; }
    const RocketDockSystem& RocketDocks() const { return _rocketDocks; }
    const FloorPipeSystem& FloorPipes() const { return _floorPipes; }
    const GeneratorSystem& Generators() const { return _generators; }
    const LiftSystem& Lifts() const { return _lifts; }
    const PortalNetwork& Portals() const { return _portals; }
    const CompletionTransfers& Transfers() const { return _transfers; }

    // Its frames; see SupplyRules
    const SupplyRules& Supply() const { return _supply; }
    const auto& Printers() const { return _supply.Printers(); }
    auto GetPrinter(std::string_view artId) const { return _supply.GetPrinter(artId); }
    bool IsPrinting() const { return _supply.IsPrinting(); }
    auto GetFrameGimmicks(std::string_view artId) const { return _supply.GetFrameGimmicks(artId); }
    const auto& GaragesCoveringArt(std::string_view artId) const { return _supply.GaragesCoveringArt(artId); }
    const auto& GaragesCoveringPipe(std::string_view pipeId) const { return _supply.GaragesCoveringPipe(pipeId); }
    bool IsSourceReachableFor(int id, std::string_view artId) const { return _supply.IsSourceReachable(id, artId); }
    /// In frames, printers and pipes, and those waiting for room to go back.
    int RemainingFrameGrains() const;

    // Playing
    /// Runs the steps that are due. Time beyond MaxCatchUpSeconds is dropped.
    void Update(float dt);
    /// Until then suction, generators, lifts and the timer stand still.
    bool StartGame();
    bool IsStarted() const { return _isStarted; }
    /// Only touched containers draw diru. Touches the whole link group, and says whether any of it was new.
    bool TouchContainer(int id);
    bool IsTouched(int containerId) const { return _touchedContainerIds.contains(containerId); }
    /// Once its exit has been shown.
    void RemoveFilledContainer(int id);
    bool TryContinue(float bonusSeconds) { return _state.TryContinue(bonusSeconds); }
    bool IsTimerPaused() const { return _state.IsTimerPaused(); }

    // Contacts; see SuctionSystem
    void SetContainerContact(int id, int minGx, int maxGx) { _suction.SetContact(id, minGx, maxGx); }
    void SetContainerContacts(int id, std::span<const FrameContact> contacts) { _suction.SetContacts(id, contacts); }
    void ClearContainerContact(int id) { _suction.ClearContact(id); }

    // Moves; see ContainerMover
    bool CanPlaceContainer(int id, CellPos origin) const { return _mover.CanPlaceContainer(id, origin); }
    bool TryCommitContainer(int id, CellPos origin) { return _mover.TryCommitContainer(id, origin); }
    void PickUpContainer(int id) { _mover.PickUpContainer(id); }
    void PickUpGroup(std::string_view groupId) { _mover.PickUpGroup(groupId); }
    bool CanPlaceGroup(std::string_view groupId, CellPos delta) const { return _mover.CanPlaceGroup(groupId, delta); }
    bool TryCommitGroup(std::string_view groupId, CellPos delta) { return _mover.TryCommitGroup(groupId, delta); }
    void NotifyDragged(const ContainerList& models, CellPos deltaMin, CellPos deltaMax);
    PortalPushResult EvaluatePortalPush(const ContainerList& models, CellPos delta, PortalWall wall) const;
    std::optional<PortalPushResult> TryPortalTransit(const ContainerList& models, CellPos delta, PortalWall wall);
    bool CanRelocate(const ContainerList& models, CellPos delta) const { return _mover.CanRelocate(models, delta); }
    bool TryRelocate(const ContainerList& models, CellPos delta) { return _mover.TryRelocate(models, delta); }

    // Transfers; see CompletionTransfers
    const auto& PendingKeyTransfers() const { return _transfers.Keys(); }
    const auto& PendingTimeBonusTransfers() const { return _transfers.TimeBonuses(); }
    const auto& PendingScissorsTransfers() const { return _transfers.Scissors(); }
    bool IsTimeBonusInFlight() const { return !_transfers.TimeBonuses().empty(); }
    bool HasPendingTransfers() const { return _transfers.HasPending(); }
    int GrantedTimeBonusSeconds() const { return _transfers.GrantedTimeBonusSeconds(); }

    // Items
    bool IsTimerFrozen() const override { return _state.IsTimerFrozen(); }
    std::optional<ItemBlockReason> GetFreezeTimerBlockReason() const override;
    bool TryFreezeTimer(float durationSeconds) override { return _state.TryFreezeTimer(durationSeconds); }
    std::optional<ItemBlockReason> GetSplitBlockReason(int containerId) const override;
    /// On a hidden container it only takes away one level of hiding.
    bool TrySplitContainer(int containerId) override;
    std::optional<ItemBlockReason> GetFocusedFillBlockReason(int containerId) const override;
    bool TryStartFocusedFill(int containerId, float durationSeconds, bool sweep) override;
    int CancelFocusedFill() { return _focusedFill.CancelActive(); }
    bool CanUseVacuum(int containerId) const override { return _vacuum.CanStart(containerId); }
    bool TryStartVacuum(int containerId, float durationSeconds) override;
    /// For a board on which the vacuum may be used: its start, and the landing of its grains in the containers that
    /// are on the board, then ask the system for no memory.
    void PrepareVacuumRoom();
    bool HasAnyItemTarget(DiruItemType item) const override;

    // Analytics
    /// Throws InvalidLevelException for a board that requires nothing.
    float AnalyticsFillRatePercent() const;
    int CollectedGrains() const;

    // Developer menu
    void DebugAdjustRemainingTime(float deltaSeconds) { _state.DebugAdjustRemainingTime(deltaSeconds); }
    bool DebugForceClear();
    bool DebugForceFail();

private:
    void WatchContainer(ContainerModel& container);
    bool IsCellInClosedGarage(CellPos cell) const;

    void StepOnce();
    void StepAutoCompleteFill();
    void StepSources();
    int StepGrids();
    void StepState();

    bool OnPelletArrive(const Pellet& pellet);
    int OnPelletRunArrive(std::span<const Pellet> landing);
    void OnContainerStageAdvanced(ContainerModel& container);
    void NotifyContainerStageAdvanced(ContainerModel& container);
    void NotifyContainerFilled(ContainerModel& filled);
    void AnnouncePiece(ContainerModel& piece, const ContainerModel& source, bool sourceWasWaiting);

    // In the order of their construction: each may refer to those above it.
    std::shared_ptr<IFrameSet> _frames;
    BoardGeometry _geometry;
    std::optional<FrameBoundaryMap> _frameBoundaries;
    std::optional<FrameBoundarySet> _frameBoundariesSet;
    BoardGrid _board;
    PortalNetwork _portals;
    ContainerRegistry _containers;
    ContainerLinkSystem _links;
    GeneratorSystem _generators;
    LiftSystem _lifts;
    GarageSystem _garages;
    BarricadeSystem _barricades;
    RocketDockSystem _rocketDocks;
    ColorPathSystem _colorPaths;
    PipeSystem _pipes;
    FloorPipeSystem _floorPipes;
    SupplyRules _supply;
    PelletReturns _returns;
    PelletSystem _pellets;
    SuctionSystem _suction;
    FocusedFillSystem _focusedFill;
    VacuumSystem _vacuum;
    CellPredicate _isInClosedGarage;
    WallSystem _walls;
    LevelState _state;
    CompletionTransfers _transfers;
    ContainerMover _mover;
    ContainerSplitter _splitter;
    int _firstPieceId;

    std::set<int> _touchedContainerIds;
    bool _isStarted = false;
    float _unspentSeconds = 0.0f;
    int _receivedThisStep = 0;
    /// Scratch for a run of pellets that land in one container.
    std::vector<ArrivingGrain> _arrivingGrains;
    int64_t _totalRequired = 0;
    /// Of completed stages, and of full containers that have left.
    int64_t _completedRequired = 0;
};
} // namespace Pourwell::Core
