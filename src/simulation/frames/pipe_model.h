#pragma once

#include "base/seeded_random.h"
#include "levels/model/level_data.h"
#include "simulation/frames/frame.h"

namespace Pourwell::Core
{
/// A tube of diru that drips into a frame. Its grid is upright whichever way the pipe faces; row 0 drains.
class PipeModel
{
public:
    static constexpr int DischargePerBand = GameConfig::PipeDischargePerTick;
    static constexpr int DrainPerBandColumn = 2;

    /// The placement is the board cell of the mask bounds' lower left corner.
    PipeModel(const PipeSpec& spec, DiruGrid grid, std::shared_ptr<IFrame> target, const FrameMaskData& mask,
              CellPos placement, int seed);
    PipeModel(PipeSpec spec, DiruGrid grid, std::shared_ptr<IFrame> target, CellPos mouthCell,
              std::optional<FloorPipeSpec> floorSpec, int seed);

    /// The outermost mask cell on the pipe's side, in the pipe's board column or row. Throws InvalidLevelException
    /// when there is none.
    static CellPos ResolveMouthCell(const PipeSpec& spec, const FrameMaskData& mask, CellPos placement);

    const std::string& Id() const { return _spec.Id; }
    const PipeSpec& Spec() const { return _spec; }
    DiruGrid& Grid() { return _grid; }
    const DiruGrid& Grid() const { return _grid; }
    IFrame& Target() const { return *_target; }
    /// The target's grain cells on which discharged grains land.
    const std::vector<CellPos>& Band() const { return _band; }
    CellPos MouthCell() const { return _mouthCell; }
    const std::optional<FloorPipeSpec>& FloorSpec() const { return _floorSpec; }
    bool IsFloorPipe() const { return _floorSpec.has_value(); }
    int DischargePerTick() const { return _dischargePerTick; }
    int TotalDischarged() const { return _totalDischarged; }
    int Count() const { return _grid.Count(); }
    int CountOf(ColorType color) const { return _grid.CountOf(color); }
    /// The colour of the lowest grain, or None.
    ColorType MouthColor() const;

    void Step() { _grid.Step(); }
    /// Moves grains into the target, and returns how many.
    int TryDischarge();

private:
    void BuildBand();
    void FindOpenSlots();
    /// The lowest grain, and in its row the one nearest the column.
    std::optional<CellPos> FindMouthGrain(int preferredColumn) const;

    PipeSpec _spec;
    DiruGrid _grid;
    std::shared_ptr<IFrame> _target;
    CellPos _mouthCell;
    std::optional<FloorPipeSpec> _floorSpec;
    SeededRandom _random;
    std::vector<CellPos> _band;
    std::vector<CellPos> _openSlots;
    int _dischargePerTick = 0;
    int _totalDischarged = 0;
    int _sourceColumn = 0;
};
} // namespace Pourwell::Core
