/*
 * Replaces a container with one-cell pieces, as a change that is prepared in full before it shows.
 * MakePieces builds the pieces off the board, CanTakeOverPellets checks that they can absorb what
 * is still in flight, and only then does TryReplaceWithPieces swap them in. GetBlockReason is a
 * separate question, which TryReplaceWithPieces doesn't ask again.
 */
#include "simulation/items/container_splitter.h"

#include "simulation/containers/container_split_allocator.h"

namespace Pourwell::Core
{
namespace
{
// A piece is committed with its origin on one of the source's cells, so its only cell must sit at
// the default CellPos; an offset would put it elsewhere.
bool IsTrueOneCellShape(const ShapeDef& shape)
{
    return shape.Width == 1 && shape.Height == 1 && shape.Cells == std::vector{CellPos{}};
}

// Each remaining stage must require at least one grain per cell. A four-cell container with stages
// of 12 and 3 left fails on the second, since 3 < 4.
bool HasGrainForEveryCell(const ContainerModel& container)
{
    for (int stage = container.ActiveStageIndex(); stage < container.StageCount(); ++stage)
    {
        if (container.StageRequiredAt(stage) < CountOf(container.Shape().Cells))
            return false;
    }
    return true;
}

/// The stages that are left.
ContainerGimmickOptions PieceOptions(const ContainerModel& source)
{
    ContainerGimmickOptions options;
    if (source.IsFinalStage())
        return options;
    if (!source.IsMultiLayer())
        options.LayerColor = source.CurrentColor();
    for (int stage = source.ActiveStageIndex(); source.IsMultiLayer() && stage < source.StageCount(); ++stage)
        options.MultiLayerColors.push_back(source.StageColorAt(stage));
    return options;
}

// A spent reward becomes the empty value, so a source with nothing left to give yields options
// equal to the plain ones. MakePieces compares the two to see whether it needs a carrier.
ContainerGimmickOptions WithUnspentRewards(ContainerGimmickOptions options, const ContainerGimmicks& source)
{
    options.KeyGrade = source.IsKeyConsumed() ? LockGrade::None : source.KeyGrade();
    options.HasHammerHole = source.HasHammer() && !source.IsHammerConsumed();
    options.TimeBonusSeconds = source.IsTimeBonusConsumed() ? 0 : source.TimeBonusSeconds();
    options.ScissorsColor = source.IsScissorsConsumed() ? std::nullopt : source.ScissorsColor();
    return options;
}
} // namespace

ContainerSplitter::ContainerSplitter(ContainerRegistry& containers, BoardGrid& board, PelletSystem& pellets,
                                     const ShapeCatalog& shapes, int seed)
    : _containers(containers), _board(board), _pellets(pellets), _rng(seed)
{
    // Without a one-cell shape in the catalog _pieceShape stays empty, and TryReplaceWithPieces
    // then returns no pieces.
    if (const ShapeDef* shape = shapes.Get(ShapeCatalog::SingleCellKey); shape && IsTrueOneCellShape(*shape))
        _pieceShape = *shape;
}

std::optional<ItemBlockReason> ContainerSplitter::GetBlockReason(int containerId) const
{
    const ContainerModel* container = _containers.Find(containerId);
    if (!container || !container->IsCommitted() || container->IsFull() || container->IsStone() ||
        container->Gimmicks().HasRopes() || container->IsSealed())
        return ItemBlockReason::InvalidTarget;
    // A hidden container passes here whatever its size and requirements; the frozen and locked
    // tests below still apply to it.
    if (!container->IsHidden() && (container->Shape().Cells.size() <= 1 || !HasGrainForEveryCell(*container)))
        return ItemBlockReason::InvalidTarget;
    if (container->IsFrozen())
        return ItemBlockReason::Frozen;
    return container->Gimmicks().IsLocked() ? std::optional(ItemBlockReason::Locked) : std::nullopt;
}

ContainerList ContainerSplitter::TryReplaceWithPieces(ContainerModel& source)
{
    const int component = _containers.ComponentOf(source.Id());
    const std::vector<CellPos> cells = source.AbsoluteCells();
    const auto isHeld = [&](CellPos cell) { return _board.InBounds(cell) && _board.OwnerAt(cell) == source.Id(); };
    if (!_pieceShape || component < 0 || !std::ranges::all_of(cells, isHeld))
        return {};

    ContainerList pieces;
    try
    {
        pieces = MakePieces(source);
    }
    catch (const Error&)
    {
        return {};
    }
    if (!CanTakeOverPellets(source, pieces))
        return {};

    // Nothing can fail from here on, so there is nothing to undo.
    _board.Remove(source.Id());
    source.Uncommit();
    for (size_t index = 0; index < pieces.size(); ++index)
    {
        _board.Commit(pieces[index]->Id(), cells[index], _pieceShape->Cells);
        pieces[index]->Commit(cells[index]);
        _containers.Add(pieces[index], component);
    }
    // Both the pieces and the source are in the registry while the pellets change target, and the
    // source is dropped last.
    _pellets.RetargetPendingFrom(source.Id(), pieces);
    _containers.Remove(source.Id());
    return pieces;
}

ContainerList ContainerSplitter::MakePieces(const ContainerModel& source)
{
    const int count = CountOf(source.Shape().Cells);
    const ContainerGimmickOptions plain = PieceOptions(source);
    const ContainerGimmickOptions carrying = WithUnspentRewards(plain, source.Gimmicks());
    // No index equals -1, so without unspent rewards every piece is plain, and no random number is
    // drawn.
    const int carrier = carrying == plain ? -1 : _rng.Next(count);

    ContainerList pieces;
    for (int index = 0; index < count; ++index)
    {
        pieces.push_back(std::make_shared<ContainerModel>(_containers.NextId() + index, source.Color(), *_pieceShape,
                                                          source.CellGrains(), index == carrier ? carrying : plain));
    }

    // The active stage comes last, because its grains may complete it and move a piece on to the next.
    for (int stage = source.RemainingStageCount() - 1; stage >= 0; --stage)
    {
        // Stages count from the active one. With active stage 1 and two stages remaining, a
        // piece's stage 1 takes its share of the source's stage 2, then its stage 0 takes that of
        // stage 1 along with the collected grains.
        const std::vector<DiruCell> grains = stage == 0 ? source.CaptureCollectedGrains() : std::vector<DiruCell>();
        const std::vector<ContainerSplitPart> parts = ContainerSplitAllocator::Allocate(
            source.StageRequiredAt(source.ActiveStageIndex() + stage), grains, count, pieces.front()->Capacity());
        for (int index = 0; index < count; ++index)
        {
            pieces[index]->ConfigureRequired(stage, parts[index].Required);
            if (stage == 0)
                pieces[index]->ImportCollectedGrains(parts[index].Grains);
        }
    }
    return pieces;
}

bool ContainerSplitter::CanTakeOverPellets(const ContainerModel& source, const ContainerList& pieces) const
{
    // A piece that its grains have moved on to another colour can't take the source's pellets, so
    // its need doesn't count. With needs of 2 and 3 in the right colour the room is 5: five
    // pending pellets pass, six fail.
    int room = 0;
    for (const std::shared_ptr<ContainerModel>& piece : pieces)
        room += piece->CurrentColor() == source.CurrentColor() ? _pellets.NeedOf(*piece) : 0;
    return room >= _pellets.PendingFor(source.Id());
}
} // namespace Pourwell::Core
