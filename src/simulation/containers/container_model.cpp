/*
 * Holds a container's grains through its colour stages, along with its place on the board and its
 * gimmicks. Two amounts run side by side: _collected counts the grains received, while the
 * interior shows them scaled up to its own size, with _visualDebt carrying the fraction.
 * TryReceive takes one grain and handles the end of a stage; ReceiveQuietly takes a batch and
 * leaves that end alone. Neither asks CanReceiveDiru(), so that question is the caller's.
 */
#include "simulation/containers/container_model.h"

#include "base/format.h"
#include "base/numbers.h"
#include "simulation/diru/diru_column_fill.h"
#include "simulation/diru/outward_scan.h"

namespace Pourwell::Core
{
namespace
{
DiruGrid BuildInterior(const ShapeDef& shape, int cellGrains)
{
    // With 4 grains per cell, a shape 2 wide and 1 high gives 8 by 4 grains, and cell (1, 0) opens
    // columns 4 to 7.
    GrainMask open(shape.Width * cellGrains, shape.Height * cellGrains);
    for (const CellPos cell : shape.Cells)
        open.SetRect(cell.x * cellGrains, cell.y * cellGrains, cellGrains, cellGrains);
    return {open.Width(), open.Height(), open, false, 0, false};
}

std::vector<ContainerStage> BuildStages(ColorType color, const ContainerGimmickOptions& gimmicks, int capacity)
{
    if (gimmicks.HasMultiLayer() && gimmicks.MultiLayerColors.back() != color)
        throw ArgumentError("The last multi-layer color must be the container color.");
    std::vector<ContainerStage> stages;
    // Each stage starts out needing the whole capacity, until ConfigureRequired changes it.
    for (const ColorType stageColor : gimmicks.StageColors(color))
        stages.push_back({stageColor, capacity});
    return stages;
}

std::vector<RopeState> BuildRopes(const ShapeDef& shape, const std::vector<RopeSpec>& specs)
{
    std::vector<RopeState> ropes(specs.size());
    for (const ContainerMoveAxis axis : {ContainerMoveAxis::Horizontal, ContainerMoveAxis::Vertical})
    {
        // Slots are laid out per axis, but ropes keep the order of the specs: for horizontal,
        // vertical, horizontal, the horizontal slots go to ropes 0 and 2.
        const auto count = static_cast<int>(std::ranges::count(specs, axis, &RopeSpec::Axis));
        const std::vector<RopeSlot> slots = RopeLayout::Layout(shape, axis, count);
        auto slot = slots.begin();
        for (size_t index = 0; index < specs.size(); ++index)
        {
            if (specs[index].Axis == axis)
                ropes[index] = {specs[index].Color, *slot++};
        }
    }
    for (size_t index = 0; index < specs.size(); ++index)
    {
        // A spec with neither axis got no slot above and still has its default one, which gives it
        // away here.
        if (ropes[index].Axis() == ContainerMoveAxis::None)
            throw ArgumentError(Format("Rope {0} has invalid axis {1}", index, specs[index].Axis));
    }
    return ropes;
}

ContainerGimmickSetup BuildGimmickSetup(const ShapeDef& shape, const ContainerGimmickOptions& options)
{
    return {.IceCount = options.IceCount,
            .HiddenCount = options.HiddenCount,
            .LockCount = options.LockCount,
            .LockGrade = options.LockGrade,
            .KeyGrade = options.KeyGrade,
            .HasHammer = options.HasHammerHole,
            .AxisCountdown = options.AxisCountdown,
            .TimeBonusSeconds = options.TimeBonusSeconds,
            .Ropes = BuildRopes(shape, options.Ropes),
            .ScissorsColor = options.ScissorsColor};
}

/// How many grains of the interior each received grain stands for: a stage's requirement fills the whole interior.
float ShownPerReceived(int capacity, int required)
{
    return static_cast<float>(capacity) / static_cast<float>(required);
}

/// Spawns as many grains as the received one brings the debt to, nearest the lane first; a grain that finds no room
/// forgives the debt. spawnInColumn(column, fromTop) spawns one grain.
template <typename SpawnInColumn>
void ShowReceivedGrain(float& debt, float shownPerReceived, int width, FrameFacing facing, int lane,
                       SpawnInColumn spawnInColumn)
{
    const bool fromTop = facing == FrameFacing::Down;
    const auto tryLane = [&](int candidate) {
        // For Left, lanes count from the other end: in a width of 8, lane 1 is column 6.
        return spawnInColumn(facing == FrameFacing::Left ? width - 1 - candidate : candidate, fromTop);
    };
    debt += shownPerReceived;
    // With 48 grains of capacity and 30 required, each grain adds 1.6: the first spawns one and
    // leaves 0.6, the second brings 2.2, spawns two and leaves 0.2. Zeroing the debt when no lane
    // has room also ends the loop.
    while (debt >= 1.0f)
        debt = ScanOutward(lane, 0, width - 1, tryLane) ? debt - 1.0f : 0.0f;
}

/// ShowReceivedGrain for each grain of a run that enters by one side, with what the side decides settled for the run.
template <bool FromTop, bool Mirrored>
float ShowRun(float debt, float shownPerReceived, int width, std::span<const ArrivingGrain> run,
              DiruColumnFill::Cells& cells)
{
    for (const ArrivingGrain& grain : run)
    {
        const auto tryLane = [&](int candidate) {
            return cells.TrySpawn(Mirrored ? width - 1 - candidate : candidate, FromTop, grain.Shade);
        };
        // These steps must match ShowReceivedGrain, or a batch would look different from the same
        // grains received singly.
        debt += shownPerReceived;
        while (debt >= 1.0f)
            debt = ScanOutward(grain.Lane, 0, width - 1, tryLane) ? debt - 1.0f : 0.0f;
    }
    return debt;
}

/// Returns the debt after the run.
float ShowRunBySide(FrameFacing facing, float debt, float shownPerReceived, int width,
                    std::span<const ArrivingGrain> run, DiruColumnFill::Cells& cells)
{
    switch (facing)
    {
    // The sides must map as in ShowReceivedGrain: only Down enters from the top, and only Left is
    // mirrored.
    case FrameFacing::Down:
        return ShowRun<true, false>(debt, shownPerReceived, width, run, cells);
    case FrameFacing::Left:
        return ShowRun<false, true>(debt, shownPerReceived, width, run, cells);
    default:
        return ShowRun<false, false>(debt, shownPerReceived, width, run, cells);
    }
}
} // namespace

// Members initialise in declaration order, so _shape, _cellGrains and _capacity have to be
// declared before the members that read them. Three cells at 4 grains a side hold 4 * 4 * 3 = 48.
// A cellGrains below 1 falls back to the configured default.
ContainerModel::ContainerModel(int id, ColorType color, ShapeDef shape, int cellGrains,
                               const ContainerGimmickOptions& gimmicks)
    : _id(id), _shape(std::move(shape)), _cellGrains(cellGrains < 1 ? GameConfig::GrainsPerCell : cellGrains),
      _capacity(CheckedMultiply(CheckedMultiply(_cellGrains, _cellGrains), _shape.Cells.size())),
      _interior(BuildInterior(_shape, _cellGrains)), _isMultiLayer(gimmicks.HasMultiLayer()),
      _stages(BuildStages(color, gimmicks, _capacity)), _gimmicks(BuildGimmickSetup(_shape, gimmicks)),
      _moveAxis(gimmicks.MoveAxis)
{
    // A stage's requirement never exceeds the capacity, so collecting its shades needs no
    // reallocation.
    _collectedShades.reserve(static_cast<size_t>(_capacity));
    _absoluteCells.reserve(_shape.Cells.size());
}

ColorType ContainerModel::StageColorAt(int stageIndex) const
{
    RequireStage(stageIndex);
    return _stages[stageIndex].Color;
}

int ContainerModel::StageRequiredAt(int stageIndex) const
{
    RequireStage(stageIndex);
    return _stages[stageIndex].Required;
}

void ContainerModel::ConfigureRequired(int stageIndex, int required)
{
    RequireStage(stageIndex);
    // The limits keep the divisor in ShownPerReceived above zero and its result at 1 or more.
    if (required <= 0 || required > _capacity)
        throw RangeError("required");
    _stages[stageIndex] = _stages[stageIndex].WithRequired(required);
}

void ContainerModel::AdvanceStage()
{
    if (IsFinalStage())
        return;
    ++_activeStageIndex;
    _collected = 0;
    _interior.Clear();
    _collectedShades.clear();
    // The fraction owed belongs to the old stage and must not show up in the new colour.
    _visualDebt = 0.0f;
    // Raised after the reset, so listeners see the new stage empty.
    StageAdvanced.Raise(*this);
}

float ContainerModel::FillRatio() const
{
    return Required() == 0 ? 1.0f : static_cast<float>(_collected) / static_cast<float>(Required());
}

template <typename SpawnInColumn>
void ContainerModel::ShowGrain(FrameFacing facing, int lane, SpawnInColumn spawnInColumn)
{
    ShowReceivedGrain(_visualDebt, ShownPerReceived(_capacity, Required()), _interior.Width(), facing, lane,
                      spawnInColumn);
}

bool ContainerModel::TryReceive(FrameFacing facing, int lane, int8_t shade)
{
    if (IsFull())
        return false;
    ShowGrain(facing, lane, [&](int column, bool fromTop) {
        return _interior.TrySpawnInColumn(column, fromTop, CurrentColor(), shade);
    });
    ++_collected;
    // Recorded before the stage can end: AdvanceStage clears the shades, and a later push would
    // count this one towards the next stage.
    _collectedShades.push_back(shade);
    // Rounding and forgiven debt can leave gaps in the interior, so a full container is topped up
    // to look full.
    if (IsFull())
        TopUpInterior(shade);
    else if (_collected >= Required())
        AdvanceStage();
    return true;
}

int ContainerModel::ReceiveQuietly(std::span<const ArrivingGrain> grains)
{
    // Grains beyond the room stay with the caller, who learns from the result how many were taken.
    // No check for the end of the stage follows, so QuietRoom() has to stop short of the grain
    // that completes it.
    const int taken = std::min(QuietRoom(), CountOf(grains));
    if (taken == 0)
        return 0;
    // Kept in locals through the loop, where the fill's writes could otherwise alias them.
    const std::span<const ArrivingGrain> received = grains.first(static_cast<size_t>(taken));
    const float shownPerReceived = ShownPerReceived(_capacity, Required());
    const int width = _interior.Width();
    float debt = _visualDebt;
    {
        DiruColumnFill fill(_interior, CurrentColor());
        DiruColumnFill::Cells cells = fill.Borrow();
        for (std::span<const ArrivingGrain> rest = received; !rest.empty();)
        {
            const FrameFacing facing = rest.front().Facing;
            // Facings Down, Down, Up give runs of two and one. Arrival order holds, and the debt
            // passes from run to run.
            const auto sideEnds =
                std::ranges::find_if(rest, [facing](const ArrivingGrain& grain) { return grain.Facing != facing; });
            const std::span<const ArrivingGrain> run(rest.begin(), sideEnds);
            debt = ShowRunBySide(facing, debt, shownPerReceived, width, run, cells);
            rest = rest.subspan(run.size());
        }
        fill.Return(cells);
    }
    _visualDebt = debt;
    // Written through a plain pointer: a byte's store would otherwise make the vector's end be read again for each.
    const size_t firstShade = _collectedShades.size();
    _collectedShades.resize(firstShade + received.size());
    std::ranges::transform(received, _collectedShades.begin() + static_cast<ptrdiff_t>(firstShade),
                           &ArrivingGrain::Shade);
    _collected += taken;
    return taken;
}

void ContainerModel::PrepareRoomToReceive()
{
    // Kept at the capacity reserved when it was built: a page is the system's once it has been written.
    const size_t collected = _collectedShades.size();
    // Growing writes zeros into the spare capacity without reallocating; shrinking again leaves
    // the collected shades as they were.
    _collectedShades.resize(_collectedShades.capacity());
    _collectedShades.resize(collected);
}

std::vector<DiruCell> ContainerModel::CaptureCollectedGrains() const
{
    if (IsFull())
        throw InvalidOperationError(
            "Cannot capture a full container because visual top-up grains are indistinguishable.");
    // These are the grains received in the current stage, in order, not those shown: the interior
    // may hold more.
    std::vector<DiruCell> grains;
    for (const int8_t shade : _collectedShades)
        grains.push_back({true, CurrentColor(), shade});
    return grains;
}

void ContainerModel::ImportCollectedGrains(std::span<const DiruCell> grains)
{
    if (_collected != 0 || _interior.Count() != 0)
        throw InvalidOperationError("Collected grains can only be imported into an empty container.");
    if (CountOf(grains) > Required())
        throw ArgumentError("Imported grains cannot exceed the container requirement.");
    if (std::ranges::any_of(grains, [this](DiruCell grain) { return !grain.IsDiru || grain.Color != CurrentColor(); }))
        throw ArgumentError("Imported grains must be diru matching the container color.");

    // The checks above come first, so an import they refuse leaves the container untouched.
    // Replaying through TryReceive rebuilds count, shades and picture together; in a width of 8,
    // index 9 enters at lane 1.
    for (int index = 0; index < CountOf(grains); ++index)
    {
        if (!TryReceive(FrameFacing::Up, index % _interior.Width(), grains[index].Shade))
            throw InvalidOperationError("Imported grains could not be received by the container.");
    }
}

void ContainerModel::Commit(CellPos origin)
{
    // This is the model's own record; BoardGrid keeps its placements separately.
    _origin = origin;
    _isCommitted = true;
    _absoluteCells.clear();
    for (const CellPos cell : _shape.Cells)
        _absoluteCells.push_back(origin + cell);
}

void ContainerModel::Uncommit()
{
    // _origin stays, so AreAdjacent still works from the last position.
    _isCommitted = false;
    _absoluteCells.clear();
}

bool ContainerModel::CanReceiveDiru() const
{
    // Ropes are not asked about: they stop dragging, not receiving.
    return !IsStone() && !IsFrozen() && !IsHidden() && !_gimmicks.IsLocked() && !_isSealed;
}

bool ContainerModel::CanDrag() const
{
    // A hidden or locked container can still be dragged.
    return !IsFrozen() && !_isSealed && !_gimmicks.HasRopes();
}

std::optional<ContainerMoveAxis> ContainerModel::MoveAxis() const
{
    // Both tests are needed: a container that never had a countdown also has zero remaining, and
    // would otherwise lose its axis at once.
    const bool isReleased = _gimmicks.HasAxisCountdown() && _gimmicks.AxisCountdownRemaining() == 0;
    return isReleased ? std::nullopt : _moveAxis;
}

void ContainerModel::RequireStage(int stageIndex) const
{
    if (stageIndex < 0 || stageIndex >= StageCount())
        throw RangeError("stageIndex");
}

void ContainerModel::TopUpInterior(int8_t shade)
{
    // Every free cell gets the grain, so the order in which the columns fill does not show.
    DiruColumnFill fill(_interior, CurrentColor());
    for (int x = 0; x < _interior.Width(); ++x)
    {
        // Spawns until the column takes no more. _collected and the shades stay as they are, since
        // these grains are only for show.
        while (fill.TrySpawn(x, false, shade))
        {
        }
    }
}
} // namespace Pourwell::Core
