#pragma once

#include "levels/model/shape_catalog.h"
#include "simulation/containers/container_gimmicks.h"
#include "simulation/diru/diru_grid.h"

#include <memory>
#include <span>

namespace Pourwell::Core
{
/// One colour that a container collects, and how many grains of it.
struct ContainerStage
{
    ColorType Color = ColorType::None;
    int Required = 0;

    ContainerStage WithRequired(int required) const { return {Color, required}; }
};

/// A grain that reaches a container: the side that it enters by and its interior lane, seen from the frame.
struct ArrivingGrain
{
    FrameFacing Facing = FrameFacing::Down;
    int Lane = 0;
    int8_t Shade = 0;
};

/// The live state of one container: its colour stages, what it has collected, the diru that shows its fill, its place
/// and its gimmicks. It only counts: callers decide whether it may receive, and deliver only its current colour.
/// Make it with std::make_shared, since observers keep it beyond its time on the board.
class ContainerModel : public std::enable_shared_from_this<ContainerModel>
{
public:
    /// cellGrains is the number of grains along one side of a cell; below 1 means the default.
    ContainerModel(int id, ColorType color, ShapeDef shape, int cellGrains,
                   const ContainerGimmickOptions& gimmicks = ContainerGimmickOptions::None());
    ContainerModel(const ContainerModel&) = delete;
    ContainerModel& operator=(const ContainerModel&) = delete;

    int Id() const { return _id; }
    /// The colour of the last stage.
    ColorType Color() const { return _stages.back().Color; }
    ColorType CurrentColor() const { return _stages[_activeStageIndex].Color; }
    /// The colour of the first stage, by which garages count the fill.
    ColorType CompletionColor() const { return _stages.front().Color; }
    bool IsStone() const { return Color() == ColorType::Stone; }
    const ShapeDef& Shape() const { return _shape; }
    int CellGrains() const { return _cellGrains; }
    int Capacity() const { return _capacity; }
    int StageCapacity() const { return _capacity; }

    bool IsMultiLayer() const { return _isMultiLayer; }
    int StageCount() const { return static_cast<int>(_stages.size()); }
    int ActiveStageIndex() const { return _activeStageIndex; }
    int RemainingStageCount() const { return StageCount() - _activeStageIndex; }
    bool IsFinalStage() const { return RemainingStageCount() == 1; }
    ColorType StageColorAt(int stageIndex) const;
    int StageRequiredAt(int stageIndex) const;
    void ConfigureRequired(int required) { ConfigureRequired(0, required); }
    void ConfigureRequired(int stageIndex, int required);
    void AdvanceStage();

    /// Of the active stage.
    int Required() const { return _stages[_activeStageIndex].Required; }
    int Collected() const { return _collected; }
    float FillRatio() const;
    bool IsFull() const { return IsFinalStage() && _collected >= Required(); }
    /// Accepts one grain unless full. The lane is the interior column that it enters by, seen from the frame.
    bool TryReceive(FrameFacing facing, int lane, int8_t shade);
    /// How many grains it can take before the one that completes its active stage.
    int QuietRoom() const { return std::max(0, Required() - _collected - 1); }
    /// Takes grains one after another as TryReceive would, at most QuietRoom() of them, so that none completes the
    /// stage; the interior is filled in one pass. Returns how many it took.
    int ReceiveQuietly(std::span<const ArrivingGrain> grains);
    /// Writes the memory that the grains it receives are kept in, so that the system's pages for it are taken now and
    /// not in the step in which a whole landing arrives.
    void PrepareRoomToReceive();
    /// The grains of an unfinished stage, for handing to new containers.
    std::vector<DiruCell> CaptureCollectedGrains() const;
    void ImportCollectedGrains(std::span<const DiruCell> grains);

    /// Shows the fill: it is full exactly when the requirement is met, whatever that is.
    DiruGrid& Interior() { return _interior; }
    const DiruGrid& Interior() const { return _interior; }
    bool StepInterior() { return _interior.Step(); }

    /// Of the last commit.
    CellPos Origin() const { return _origin; }
    bool IsCommitted() const { return _isCommitted; }
    /// Empty while not committed.
    const std::vector<CellPos>& AbsoluteCells() const { return _absoluteCells; }
    void Commit(CellPos origin);
    void Uncommit();

    ContainerGimmicks& Gimmicks() { return _gimmicks; }
    const ContainerGimmicks& Gimmicks() const { return _gimmicks; }
    bool IsFrozen() const { return _gimmicks.IsFrozen(); }
    bool IsHidden() const { return _gimmicks.IsHidden(); }
    bool CanReceiveDiru() const;
    bool CanDrag() const;
    /// Nothing when the container moves freely.
    std::optional<ContainerMoveAxis> MoveAxis() const;

    /// Out of play: in a closed garage, a generator's queue or a lift.
    bool IsSealed() const { return _isSealed; }
    void Seal() { _isSealed = true; }
    void Unseal() { _isSealed = false; }

    /// A stage other than the last has completed.
    Event<ContainerModel&> StageAdvanced;

private:
    void RequireStage(int stageIndex) const;
    /// spawnInColumn(column, fromTop) spawns one grain of the current colour.
    template <typename SpawnInColumn>
    void ShowGrain(FrameFacing facing, int lane, SpawnInColumn spawnInColumn);
    void TopUpInterior(int8_t shade);

    int _id;
    ShapeDef _shape;
    int _cellGrains;
    int _capacity;
    DiruGrid _interior;
    bool _isMultiLayer;
    std::vector<ContainerStage> _stages;
    ContainerGimmicks _gimmicks;
    std::optional<ContainerMoveAxis> _moveAxis;

    int _activeStageIndex = 0;
    int _collected = 0;
    std::vector<int8_t> _collectedShades;
    /// Interior grains still owed to the display.
    float _visualDebt = 0.0f;
    CellPos _origin;
    std::vector<CellPos> _absoluteCells;
    bool _isCommitted = false;
    bool _isSealed = false;
};

using ContainerList = std::vector<std::shared_ptr<ContainerModel>>;
} // namespace Pourwell::Core
