#pragma once

// A level reduced to quantities: what its sources hold, what its containers need, and the gates between them.

#include "levels/model/level_data.h"

namespace Pourwell::Core
{
struct ArtSupply
{
    std::string Id;
    /// What is left of the page that shows.
    ColorCounts Grains;
    int GlassCount = 0;
    /// The garages that cover it.
    std::vector<int> GarageIndices;
    std::vector<ColorCounts> NextPages;
};

struct SupplySegment
{
    ColorType Color = ColorType::None;
    int Grains = 0;
};

struct PipeSupply
{
    std::string Id;
    /// The run at the mouth comes first.
    std::vector<SupplySegment> Segments;
    int TargetArtIndex = -1;
    std::vector<int> GarageIndices;
};

struct StageDemand
{
    ColorType Color = ColorType::None;
    int Required = 0;
};

struct ContainerDemand
{
    /// The index in LevelData::AllBlockSpecs.
    int Id = 0;
    std::vector<StageDemand> Stages;
    int IceCount = 0;
    int HiddenCount = 0;
    int LockCount = 0;
    Core::LockGrade LockGrade = Core::LockGrade::None;
    Core::LockGrade KeyGrade = Core::LockGrade::None;
    bool HasHammer = false;
};

struct GarageDemand
{
    std::string Id;
    int Requirement = 0;
    /// The containers that start inside.
    std::vector<int> ContainerIds;
    ColorType Color = ColorType::None;
    std::vector<ColorType> Slots;
};

struct WallDemand
{
    std::string Id;
    int Hammers = 0;
    std::vector<int> GarageIndices;
};

struct SupplyPlan
{
    std::vector<ArtSupply> Arts;
    std::vector<PipeSupply> Pipes;
    std::vector<ContainerDemand> Containers;
    std::vector<GarageDemand> Garages;
    std::vector<WallDemand> Walls;
};

/// Without a catalog there are no supplies and every stage requires nothing, so that only the gates count.
SupplyPlan BuildSupplyPlan(const LevelData& level, const ShapeCatalog* shapes);
} // namespace Pourwell::Core
