/*
 * Turns layer names into places counted from "Default" and back, through one list of names kept in
 * the engine's state. The list comes from the settings, or holds just "Default" when they give
 * none.
 */
#include "engine/render/sorting.h"

#include "engine/system/engine_state.h"
#include "engine/system/failed_lookups.h"
#include "engine/system/resources.h"

namespace Pourwell
{
namespace
{
const std::string DefaultLayer = "Default";

struct SortingLayers
{
    std::vector<std::string> names =
        Resources::LoadSettings<std::vector<std::string>>("Settings/SortingLayers").value_or(std::vector{DefaultLayer});

    // A missing name gives the number of names, which In takes as unknown.
    int IndexOf(std::string_view name) const
    {
        return static_cast<int>(std::ranges::find(names, name) - names.begin());
    }
};
} // namespace

Sorting Sorting::In(std::string_view layerName, int order)
{
    const SortingLayers& layers = EngineState<SortingLayers>();
    const int index = layers.IndexOf(layerName);
    // With the names Back, Default, Front, "Back" becomes 0 - 1 = -1, and LayerName adds the 1
    // again.
    if (index < CountOf(layers.names))
        return {index - layers.IndexOf(DefaultLayer), order};
    FailedLookups::Record("sorting layer", layerName);
    return {0, order};
}

const std::string& Sorting::LayerName() const
{
    const SortingLayers& layers = EngineState<SortingLayers>();
    const int index = layer + layers.IndexOf(DefaultLayer);
    return index >= 0 && index < CountOf(layers.names) ? layers.names[index] : DefaultLayer;
}

void SortingGroup::CopyTo(SceneObject& copy) const
{
    copy.Add<SortingGroup>().SetSorting(GetSorting());
}
} // namespace Pourwell
