#pragma once

// What a planner model is built from. Cells given as numbers are indices of board cells.

#include "authoring/planner/plan_static.h"

namespace Pourwell::Authoring
{
struct PlanContainerFacts
{
    int Ice = 0;
    /// Fills until it is revealed.
    int Hidden = 0;
    int Lock = 0;
    Core::LockGrade LockGrade = Core::LockGrade::None;
    Core::LockGrade KeyGrade = Core::LockGrade::None;
    /// It still carries its key, or its hammer.
    bool KeyPending = false;
    bool HammerPending = false;
    /// Fills until its axis limit ends.
    int AxisCountdown = 0;
    /// It moves freely by now, whatever axis it started with.
    bool IsAxisFree = false;
    /// One entry for each rope.
    std::vector<ColorType> Ropes;
    ColorType Scissors = ColorType::None;
    CellPos LastOrigin;
};

struct PlanGarageFacts
{
    std::vector<int> Cells;
    /// Fills until it opens.
    int Remaining = 0;
    bool IsOpen = false;
    /// None counts fills of every colour.
    ColorType Color = ColorType::None;
    /// Empty unless it is a signal garage.
    std::vector<ColorType> UnlitSlots;
    // What it covers.
    std::vector<int> Containers;
    std::vector<int> Arts;
    std::vector<int> Pipes;
};

struct PlanWallFacts
{
    std::string Id;
    /// Still needed.
    int Hammers = 0;
    std::vector<CellPos> BoardCells;
    /// The regions that it keeps apart.
    std::vector<int> Regions;
};

struct PlanGeneratorFacts
{
    std::vector<int> Cells;
    /// The containers still to come out, and where each does.
    std::vector<int> Queue;
    std::vector<CellPos> Origins;
};

struct PlanBarricadeFacts
{
    /// The base, then one cell for each unit of length.
    std::vector<int> Cells;
    int Remaining = 0;
};

struct PlanRocketDockFacts
{
    /// The route.
    std::vector<int> Cells;
    int BackIndex = 0;
};

struct PlanLiftFacts
{
    std::vector<int> Cells;
    /// The containers that it carries, and where each stands once it has risen.
    std::vector<int> Contents;
    std::vector<CellPos> Origins;
    bool IsRisen = false;
};

struct PlanFloorPipeFacts
{
    int Pipe = 0;
    int Cell = 0;
};

struct PlanPrinterFacts
{
    int Art = 0;
    std::vector<int> Regions;
    /// For each page still to print: its grains per entry of Regions and colour.
    std::vector<std::vector<int>> Pages;
};

struct PlanSetup
{
    std::shared_ptr<const PlanStatic> Static;
    /// Without counters.
    PlanState Initial;
    std::vector<PlanContainerFacts> Containers;
    /// Layers of glass per art.
    std::vector<int> ArtGlass;
    std::vector<PlanGarageFacts> Garages;
    std::vector<PlanWallFacts> Walls;
    std::vector<PlanGeneratorFacts> Generators;
    std::vector<PlanBarricadeFacts> Barricades;
    std::vector<PlanRocketDockFacts> RocketDocks;
    std::vector<PlanLiftFacts> Lifts;
    std::vector<PlanFloorPipeFacts> FloorPipes;
    std::vector<PlanPrinterFacts> Printers;
};
} // namespace Pourwell::Authoring
