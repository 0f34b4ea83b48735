#pragma once

namespace Pourwell::Core
{
/// The fixed measures of the puzzle. One board cell is one world unit.
struct GameConfig
{
    /// Grains along one side of a board cell.
    static constexpr int GrainsPerCell = 16;
    static constexpr int SimulateHz = 60;

    // The scale of a picture that has no frame spec, such as a pipe's.
    static constexpr int ArtPixelEdgeGrains = 4;
    static constexpr int GrainsPerArtPixel = 16;
    static constexpr int ArtPixelsPerFrameCell = 4;

    static constexpr int FrameBoundaryInsetGrainsX = 3;
    static constexpr int FrameBoundaryInsetGrainsY = 4;

    /// Depth of the contact band inside a frame wall.
    static constexpr int SuctionDepthGrains = 4;
    /// Grains that one container may take in one step.
    static constexpr int SuctionPerTick = 20;

    // Tolerances of frame contacts, in world units.
    static constexpr float ContactToleranceGap = 0.02f;
    static constexpr float ContactToleranceSpan = 0.12f;
    static constexpr float ContactOverlapAllowance = 0.5f;
    static constexpr float ContactSpreadCells = 1.0f;

    static constexpr float PelletFlightSeconds = 0.35f;

    // Suction widens as a container nears completion.
    static constexpr int CompletionSuctionAssistStartPercent = 80;
    static constexpr int CompletionSuctionAssistExpansionGrains = 32;
    static constexpr int CompletionSuctionAssistIntervalTicks = 6;

    // The automatic finishing fill.
    static constexpr int AutoCompleteFillPercent = 99;
    static constexpr float AutoCompleteFillSeconds = 0.35f;

    static constexpr int InteriorStepsPerTick = 4;
    static constexpr int PipeDischargePerTick = 6;
    /// Chance that a frame grain tries the diagonals first.
    static constexpr float FrameSideStealChance = 0.1f;
};
} // namespace Pourwell::Core
