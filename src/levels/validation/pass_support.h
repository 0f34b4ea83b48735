#pragma once

// What several validation passes share.

#include "levels/model/invalid_level_exception.h"
#include "levels/model/level_data.h"

#include <map>
#include <set>

namespace Pourwell::Core
{
class FrameBoundarySet;
}

namespace Pourwell::Core::LevelPasses
{
/// Walks the entries of one list, which must each be present and have an id of their own.
class IdRegister
{
public:
    enum class BlankIds
    {
        Accepted,
        Refused
    };

    /// The kind starts the messages: "Garage".
    explicit IdRegister(std::string kind, BlankIds blankIds = BlankIds::Accepted);

    /// Ids of another list, which this one may not use either.
    template <typename Spec>
    void Reserve(const std::vector<Spec>& specs)
    {
        for (const Spec& spec : specs)
            _ids.insert(spec.Id);
    }

    template <typename Spec>
    void Admit(const Spec& spec)
    {
        Admit(spec.IsNull, spec.Id);
    }

private:
    void Admit(bool isNull, const std::string& id);

    std::string _kind;
    BlankIds _blankIds;
    std::set<std::string> _ids;
    int _index = 0;
};

/// What stands on each board cell, as a label for messages. A later label replaces an earlier one.
class Occupancy
{
public:
    explicit Occupancy(const LevelData& level) : _level(level) {}

    Occupancy& AddContainers(const ShapeCatalog& shapes);
    Occupancy& AddGarages() { return AddAll("garage", _level.Garages); }
    Occupancy& AddLifts() { return AddAll("lift", _level.Lifts); }
    Occupancy& AddBarricades() { return AddAll("barricade", _level.Barricades); }
    Occupancy& AddGenerators() { return AddAll("generator", _level.Generators); }
    Occupancy& AddRockets();
    Occupancy& AddPipes();

    /// Null for a free cell.
    const std::string* LabelAt(CellPos cell) const;
    /// Takes cells that must be playable and free. The kind starts the messages: "Barricade".
    void Claim(std::string_view kind, const std::string& id, const std::vector<CellPos>& cells,
               const FrameBoundarySet& playable);

private:
    template <typename Spec>
    Occupancy& AddAll(std::string_view kind, const std::vector<Spec>& specs)
    {
        for (const Spec& spec : specs)
        {
            if (!spec.IsNull)
                Mark(spec.Cells(), Label(kind, spec.Id));
        }
        return *this;
    }

    static std::string Label(std::string_view kind, const std::string& id);
    void Mark(const std::vector<CellPos>& cells, const std::string& label);

    const LevelData& _level;
    std::map<CellPos, std::string> _labels;
};

/// The wording that tells the colour faults of a level with arts from those of a single-frame level.
struct ColorMatchWording
{
    std::string_view source;
    std::string_view place;
};

/// Every colour of the diru needs a block, and every colour of a block needs diru.
void RequireMatchingColors(const ColorCounts& diru, const std::vector<ContainerSpec>& blocks,
                           ColorMatchWording wording);
/// Takes one cell for a container, unless a frame or an earlier container has it.
void PlaceContainerCell(const ContainerSpec& container, CellPos cell, bool isFrameCell, std::set<CellPos>& occupied);
/// The art that a pipe feeds, which must exist and be placed. The kind starts the messages: "Floor pipe".
const StageArtSpec& RequirePlacedArt(const LevelData& level, std::string_view kind, const std::string& pipeId,
                                     const std::string& artId);
std::set<CellPos> GeneratorCells(const LevelData& level);
} // namespace Pourwell::Core::LevelPasses
