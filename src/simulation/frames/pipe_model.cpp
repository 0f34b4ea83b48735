/*
 * Moves diru from a pipe's own grid into a target frame. Construction settles the mouth cell, then
 * the landing band in the target's grains, and last the rate per tick, which depends on the band.
 * The band stays fixed afterwards, while the free slots in it are gathered anew at each discharge.
 * Every discharge pairs random free slots with the lowest grains of the pipe.
 */
#include "simulation/frames/pipe_model.h"

#include "base/format.h"
#include "levels/model/invalid_level_exception.h"
#include "simulation/board/facing.h"
#include "simulation/frames/frame_geometry.h"

namespace Pourwell::Core
{
PipeModel::PipeModel(const PipeSpec& spec, DiruGrid grid, std::shared_ptr<IFrame> target, const FrameMaskData& mask,
                     CellPos placement, int seed)
    : PipeModel(spec, std::move(grid), std::move(target), ResolveMouthCell(spec, mask, placement), std::nullopt, seed)
{
}

PipeModel::PipeModel(PipeSpec spec, DiruGrid grid, std::shared_ptr<IFrame> target, CellPos mouthCell,
                     std::optional<FloorPipeSpec> floorSpec, int seed)
    : _spec(std::move(spec)), _grid(std::move(grid)), _target(std::move(target)), _mouthCell(mouthCell),
      _floorSpec(std::move(floorSpec)), _random(seed)
{
    // Must precede BuildBand, which reads the target's grid.
    if (!_target)
        throw ArgumentError("target");
    BuildBand();
    _openSlots.reserve(_band.size());
    // Only a band along a horizontal edge has a column per grain; a pipe at the side counts as one
    // column. A band of 5 columns thus allows 10 grains per tick, or DischargePerBand if that is
    // less.
    const int bandColumns = Facing::IsHorizontal(_spec.Facing) ? Pourwell::CountOf(_band) : 1;
    _dischargePerTick = std::min(DischargePerBand, DrainPerBandColumn * bandColumns);
}

CellPos PipeModel::ResolveMouthCell(const PipeSpec& spec, const FrameMaskData& mask, CellPos placement)
{
    const FrameFacing side = spec.Facing;
    // Goes from board to mask cells: with AlongCell 7, placement 5 and a bounds minimum of 1, the
    // result is 7 + 1 - 5 = 3. The sum is taken in 64 bits so that it cannot overflow before the
    // clamp.
    const int along = ClampToInt(int64_t{spec.AlongCell} + Facing::AlongOf(side, FrameMaskBounds::From(mask).Min) -
                                 Facing::AlongOf(side, placement));
    const int lineCount = Facing::LineOf(side, {mask.Width, mask.Height});
    for (int depth = 0; depth < lineCount; ++depth)
    {
        const CellPos cell = Facing::CellAt(side, along, Facing::IsHighSide(side) ? lineCount - 1 - depth : depth);
        if (mask.IsActive(cell.x, cell.y))
            return cell;
    }
    throw InvalidLevelException(Format("Pipe '{0}' has no active art cell at {1} {2}", spec.Id, side, spec.AlongCell));
}

// Searches from column 0, while a discharge searches from _sourceColumn, so in a row of mixed
// colours the two may pick different grains.
ColorType PipeModel::MouthColor() const
{
    const std::optional<CellPos> grain = FindMouthGrain(0);
    return grain ? _grid.Get(grain->x, grain->y).Color : ColorType::None;
}

int PipeModel::TryDischarge()
{
    FindOpenSlots();
    const int openCount = Pourwell::CountOf(_openSlots);
    const int wanted = std::min(_dischargePerTick, openCount);
    // A partial shuffle, which settles only the slots that are needed. With 5 open slots and 2
    // wanted, slot 0 swaps with one of 0 to 4 and slot 1 with one of 1 to 4.
    for (int slot = 0; slot < wanted; ++slot)
        std::swap(_openSlots[slot], _openSlots[slot + _random.Next(openCount - slot)]);

    int placed = 0;
    for (; placed < wanted; ++placed)
    {
        const std::optional<CellPos> from = FindMouthGrain(_sourceColumn);
        // Carries over to the next call, so that the columns take turns as the source.
        _sourceColumn = (_sourceColumn + 1) % _grid.Width();
        if (!from)
            break;
        const DiruCell grain = _grid.Get(from->x, from->y);
        // The spawn comes before the removal, so a refused grain stays in the pipe and is not
        // lost.
        if (!_target->Grid().TrySpawn(_openSlots[placed].x, _openSlots[placed].y, grain.Color, grain.Shade))
            break;
        _grid.TryRemove(from->x, from->y);
    }
    _totalDischarged += placed;
    return placed;
}

void PipeModel::BuildBand()
{
    constexpr int CellGrains = GameConfig::GrainsPerCell;
    const FrameFacing side = _spec.Facing;
    for (int depth = 0; depth < CellGrains && _band.empty(); ++depth)
    {
        const int line = Facing::IsHighSide(side) ? CellGrains - 1 - depth : depth;
        for (int along = 0; along < CellGrains; ++along)
        {
            const CellPos grain = _mouthCell * CellGrains + Facing::CellAt(side, along, line);
            if (_target->Grid().IsStaticOpen(grain.x, grain.y))
                _band.push_back(grain);
        }
    }
    if (_band.empty())
        throw InvalidLevelException(
            Format("Pipe '{0}' finds no open grain row inside art at {1} {2}", Id(), side, _spec.AlongCell));
}

void PipeModel::FindOpenSlots()
{
    const DiruGrid& target = _target->Grid();
    _openSlots.clear();
    for (const CellPos slot : _band)
    {
        if (target.IsOpen(slot.x, slot.y) && !target.Get(slot.x, slot.y).IsDiru)
            _openSlots.push_back(slot);
    }
}

std::optional<CellPos> PipeModel::FindMouthGrain(int preferredColumn) const
{
    for (int y = 0; y < _grid.Height() && _grid.Count() > 0; ++y)
    {
        // From column 3 the order is 3, 4, 2, 5, 1, so the higher column wins a tie. The search
        // also asks for columns beyond the grid's edges.
        for (int distance = 0; distance < _grid.Width(); ++distance)
        {
            for (const int x : {preferredColumn + distance, preferredColumn - distance})
            {
                if (_grid.Get(x, y).IsDiru)
                    return CellPos{x, y};
            }
        }
    }
    return std::nullopt;
}
} // namespace Pourwell::Core
