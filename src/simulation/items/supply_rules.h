#pragma once

#include "levels/budgets/board_component_allocation.h"
#include "simulation/containers/container_registry.h"
#include "simulation/frames/frame.h"
#include "simulation/frames/frame_gimmicks.h"
#include "simulation/frames/pipe_system.h"
#include "simulation/gimmicks/garage_system.h"
#include "simulation/gimmicks/printer_frame.h"

namespace Pourwell::Core
{
/// What stands between a board's diru and its containers: glass, closed garages, printing, and the split of the board
/// into groups that share no diru.
class SupplyRules
{
public:
    using GarageList = std::vector<std::shared_ptr<GarageModel>>;

    SupplyRules(const LevelData& level, std::optional<BoardComponentAllocation> allocation, const IFrameSet& frames,
                const PipeSystem& pipes, const GarageSystem& garages, const ContainerRegistry& containers);

    /// In frame order.
    const std::vector<std::shared_ptr<PrinterFrame>>& Printers() const { return _printers; }
    /// These two give null for an art without one.
    std::shared_ptr<PrinterFrame> GetPrinter(std::string_view artId) const;
    std::shared_ptr<FrameGimmicks> GetFrameGimmicks(std::string_view artId) const;
    const GarageList& GaragesCoveringArt(std::string_view artId) const { return ArtOf(artId).garages; }
    const GarageList& GaragesCoveringPipe(std::string_view pipeId) const;

    bool IsPrinting() const;
    bool IsSourceGlassed(std::string_view artId) const;
    bool IsFrameGarageClosed(std::string_view artId) const;
    /// Behind a closed garage, or printing.
    bool IsFrameUnavailable(std::string_view artId) const;
    bool IsPipeGarageClosed(const PipeModel& pipe) const;

    /// Whether every frame and container lies in a known group. If not, all of them count as group 0.
    bool IsGrouped() const { return _isGrouped; }
    int GroupCount() const { return _isGrouped ? _allocation->GroupCount() : 1; }
    int GroupOfArt(std::string_view artId) const { return _isGrouped ? _allocation->GroupOfArt(artId) : 0; }
    int GroupOfContainer(int containerId) const;
    bool IsSourceReachable(int containerId, std::string_view artId) const;
    /// Between the centres, in board cells; infinite for a frame that has no place.
    float SourceDistanceSquared(const ContainerModel& container, std::string_view artId) const;

    /// Cracks the glass of the frames that no garage covers.
    void NotifyContainerFilled() const;

private:
    struct Art
    {
        std::string id;
        std::shared_ptr<FrameGimmicks> gimmicks;
        std::shared_ptr<PrinterFrame> printer;
        std::optional<Vec2> center;
        GarageList garages;
    };

    /// An empty record for an unknown id.
    const Art& ArtOf(std::string_view artId) const;
    void AddArt(const StageArtSpec& spec, const GarageSystem& garages);
    bool CanGroupSupply(const IFrameSet& frames, const PipeSystem& pipes) const;

    const ContainerRegistry& _containers;
    std::optional<BoardComponentAllocation> _allocation;
    std::vector<Art> _arts;
    std::vector<std::shared_ptr<PrinterFrame>> _printers;
    std::map<std::string, GarageList, std::less<>> _garagesByPipe;
    bool _isGrouped = false;
};
} // namespace Pourwell::Core
