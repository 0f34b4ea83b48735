/*
 * Answers whether a container may draw from a frame or pipe at this moment, and how far away the
 * frame is. The constructor works out once which garages lie over each art and pipe, where each
 * art's centre is, which printer it has and whether supply is split into groups. The queries then
 * read the current state of those garages, printers and gimmicks, so answers change during play
 * without the lists being rebuilt.
 */
#include "simulation/items/supply_rules.h"

#include "levels/budgets/placed_cells.h"
#include "simulation/frames/frame_geometry.h"
#include "simulation/frames/frame_model.h"

namespace Pourwell::Core
{
namespace
{
// One shared cell is enough to cover. Open garages are listed too, since whether they are open is
// asked anew in each query.
SupplyRules::GarageList GaragesOver(const std::vector<CellPos>& cells, const GarageSystem& garages)
{
    SupplyRules::GarageList covering;
    for (const std::shared_ptr<GarageModel>& garage : garages.Garages())
    {
        if (std::ranges::find_first_of(cells, garage->Cells()) != cells.end())
            covering.push_back(garage);
    }
    return covering;
}

// An empty list has none closed, so whatever no garage covers counts as uncovered.
bool AnyClosed(const SupplyRules::GarageList& garages)
{
    return !std::ranges::all_of(garages, &GarageModel::IsOpen);
}

// A corner at (2, 3) with a size of 4 by 6 gives (4, 6).
Vec2 CenterOf(CellPos corner, int width, int height)
{
    return corner.ToVec2() + CellPos{width, height}.ToVec2() * 0.5f;
}
} // namespace

// CanGroupSupply reads _containers and _allocation, so both must be initialized before _isGrouped;
// the order of declaration in the class decides that, not the order written here.
SupplyRules::SupplyRules(const LevelData& level, std::optional<BoardComponentAllocation> allocation,
                         const IFrameSet& frames, const PipeSystem& pipes, const GarageSystem& garages,
                         const ContainerRegistry& containers)
    : _containers(containers), _allocation(std::move(allocation)), _isGrouped(CanGroupSupply(frames, pipes))
{
    for (const StageArtSpec& art : level.Arts)
        AddArt(art, garages);
    for (const PipeSpec& pipe : level.Pipes)
        _garagesByPipe[pipe.Id] = GaragesOver(PipeBodyCells(level, pipe), garages);

    // Runs after the arts are added, because each printer is attached to its art by id. A printer
    // whose art is not listed still counts for IsPrinting.
    for (const FrameEntry& entry : frames.Entries())
    {
        const auto* frame = dynamic_cast<const FrameModel*>(entry.Frame.get());
        if (!frame || !frame->Printer())
            continue;
        _printers.push_back(frame->Printer());
        if (const auto art = std::ranges::find(_arts, entry.ArtId, &Art::id); art != _arts.end())
            art->printer = frame->Printer();
    }
}

void SupplyRules::AddArt(const StageArtSpec& spec, const GarageSystem& garages)
{
    Art& art = _arts.emplace_back(spec.Id, std::make_shared<FrameGimmicks>(spec.Glass.value_or(0)));
    // Without a mask or a placement the art keeps its gimmicks but gets no centre and no garages:
    // its distance is infinite and no garage closes it.
    if (!spec.Frame.HasMask() || !spec.Frame.Placement)
        return;
    const FrameMaskBounds bounds = FrameMaskBounds::From(spec.Frame.Mask);
    // The mask's bounds are relative to the frame, so the placement is added to get the centre on
    // the board.
    art.center = CenterOf(bounds.Min + spec.Frame.Placement->Position, bounds.Width(), bounds.Height());
    art.garages = GaragesOver(ArtCells(spec), garages);
}

// Holds only if every frame, every pipe's target and every container has its group or component; a
// single stray one turns grouping off for the whole board. The lambdas dereference _allocation, so
// it has to be tested first.
bool SupplyRules::CanGroupSupply(const IFrameSet& frames, const PipeSystem& pipes) const
{
    const auto hasGroup = [this](const std::string& artId) { return _allocation->GroupOfArt(artId) >= 0; };
    const auto feedsGroup = [&](const auto& pipe) { return hasGroup(pipe->Spec().TargetArtId); };
    const auto hasComponent = [this](int id) { return _containers.ComponentOf(id) >= 0; };
    return _allocation && std::ranges::all_of(frames.Entries(), hasGroup, &FrameEntry::ArtId) &&
           std::ranges::all_of(pipes.Pipes(), feedsGroup) &&
           std::ranges::all_of(_containers.All(), hasComponent, &ContainerModel::Id);
}

// An unknown id yields one shared blank art, so the queries need no case of their own for it. Arts
// are searched in turn.
const SupplyRules::Art& SupplyRules::ArtOf(std::string_view artId) const
{
    static const Art unknown;
    const auto found = std::ranges::find(_arts, artId, &Art::id);
    return found != _arts.end() ? *found : unknown;
}

std::shared_ptr<PrinterFrame> SupplyRules::GetPrinter(std::string_view artId) const
{
    return ArtOf(artId).printer;
}

std::shared_ptr<FrameGimmicks> SupplyRules::GetFrameGimmicks(std::string_view artId) const
{
    return ArtOf(artId).gimmicks;
}

const SupplyRules::GarageList& SupplyRules::GaragesCoveringPipe(std::string_view pipeId) const
{
    static const GarageList none;
    const auto found = _garagesByPipe.find(pipeId);
    return found != _garagesByPipe.end() ? found->second : none;
}

bool SupplyRules::IsPrinting() const
{
    return std::ranges::any_of(_printers, &PrinterFrame::IsPrinting);
}

bool SupplyRules::IsSourceGlassed(std::string_view artId) const
{
    const Art& art = ArtOf(artId);
    return art.gimmicks && art.gimmicks->HasGlass();
}

bool SupplyRules::IsFrameGarageClosed(std::string_view artId) const
{
    return AnyClosed(ArtOf(artId).garages);
}

bool SupplyRules::IsFrameUnavailable(std::string_view artId) const
{
    const Art& art = ArtOf(artId);
    return AnyClosed(art.garages) || (art.printer && art.printer->IsPrinting());
}

// A pipe is closed along with the frame it feeds. Garages over its own body count only if it is
// not a floor pipe.
bool SupplyRules::IsPipeGarageClosed(const PipeModel& pipe) const
{
    return IsFrameGarageClosed(pipe.Spec().TargetArtId) ||
           (!pipe.IsFloorPipe() && AnyClosed(GaragesCoveringPipe(pipe.Id())));
}

// Without grouping all containers report group 0, as if they shared one supply.
int SupplyRules::GroupOfContainer(int containerId) const
{
    return _isGrouped ? _allocation->GroupOfComponent(_containers.ComponentOf(containerId)) : 0;
}

// Refuses only when both groups are known and differ. A container without a component, or an art
// without a group, is reachable. Without an allocation artGroup is -1, so the last test never
// dereferences it.
bool SupplyRules::IsSourceReachable(int containerId, std::string_view artId) const
{
    const int component = _containers.ComponentOf(containerId);
    const int artGroup = _allocation ? _allocation->GroupOfArt(artId) : -1;
    return component < 0 || artGroup < 0 || artGroup == _allocation->GroupOfComponent(component);
}

// Squared, which is enough to compare distances: centres (4, 6) and (7, 10) give 25. An art
// without a centre is infinitely far and so loses to any that has one.
float SupplyRules::SourceDistanceSquared(const ContainerModel& container, std::string_view artId) const
{
    const std::optional<Vec2>& center = ArtOf(artId).center;
    if (!center)
        return std::numeric_limits<float>::infinity();
    return (*center - CenterOf(container.Origin(), container.Shape().Width, container.Shape().Height)).LengthSquared();
}

void SupplyRules::NotifyContainerFilled() const
{
    for (const Art& art : _arts)
    {
        // Frames behind a closed garage miss the event for good, while one that is printing still
        // gets it. AddArt gives every art its gimmicks, so the pointer needs no test.
        if (!AnyClosed(art.garages))
            art.gimmicks->OnContainerFilled();
    }
}
} // namespace Pourwell::Core
