#pragma once

#include "simulation/frames/frame.h"
#include "simulation/frames/frame_geometry.h"

#include <span>

namespace Pourwell::Core
{
class PrinterFrame;

/// One picture filled with diru: a grid shaped by the frame's mask and walls, and coloured from the pixel art.
class FrameModel final : public IFrame
{
public:
    /// Without a frame spec the grid is a fully open rectangle.
    FrameModel(const PixelArtData& data, int seed);
    FrameModel(const PixelArtData& data, const std::optional<FrameSpec>& frame, int seed, bool columnOnlyFlow = false,
               std::span<const WallSpec> walls = {});
    FrameModel(const FrameModel&) = delete;
    FrameModel& operator=(const FrameModel&) = delete;

    const std::shared_ptr<DiruGrid>& SharedGrid() const { return _grid; }
    const std::optional<FrameGeometry>& Geometry() const { return _geometry; }
    /// Null for an ordinary frame.
    const std::shared_ptr<PrinterFrame>& Printer() const { return _printer; }
    void AttachPrinter(std::shared_ptr<PrinterFrame> printer) { _printer = std::move(printer); }

    DiruGrid& Grid() override { return *_grid; }
    const DiruGrid& Grid() const override { return *_grid; }
    int Count() const override { return _grid->Count(); }
    int CountOf(ColorType color) const override { return _grid->CountOf(color); }
    ColorType BottomColorAt(int grainX) const override;
    bool HasColorInBottomRange(int minGx, int maxGx, ColorType color, int rangeRows) const override;
    int Collect(ColorType color, int minGx, int maxGx, int rangeRows, int maxRemoves, std::vector<CellPos>* samples,
                int sampleStride) override;
    int Collect(ColorType color, int minGx, int maxGx, int minGy, int maxGy, int maxRemoves,
                std::vector<CellPos>* samples, int sampleStride, FrameFacing facing, int preferredAlongGrain) override;
    bool Step() override { return _grid->Step(); }

private:
    std::shared_ptr<DiruGrid> _grid;
    std::optional<FrameGeometry> _geometry;
    std::shared_ptr<PrinterFrame> _printer;
};

/// The grid of a frame at the start: shaped, walled and filled. Printer pages and pipes are built the same way.
DiruGrid BuildFilledGrid(const PixelArtData& data, const std::optional<FrameSpec>& frame, int seed, bool columnOnlyFlow,
                         std::span<const WallSpec> walls);
} // namespace Pourwell::Core
