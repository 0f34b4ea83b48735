#pragma once

#include "engine/scene/component.h"

namespace Pourwell
{
/// A place in the world's drawing order: by layer, then by order. Higher draws later.
struct Sorting
{
    /// The layer's place in assets/settings/SortingLayers.json, counted from "Default".
    int layer = 0;
    int order = 0;

    /// An unknown layer is "Default", and a failed lookup.
    static Sorting In(std::string_view layerName, int order = 0);
    const std::string& LayerName() const;

    auto operator<=>(const Sorting&) const = default;
};

/// A component with a place in the world's drawing order. Ties go by depth, then by the order of the tree.
class Sorted : public Component
{
public:
    Sorting GetSorting() const { return _sorting; }
    void SetSorting(Sorting sorting) { _sorting = sorting; }
    void SetSorting(std::string_view layerName, int order) { _sorting = Sorting::In(layerName, order); }
    const std::string& SortingLayer() const { return _sorting.LayerName(); }
    void SetSortingLayer(std::string_view layerName) { SetSorting(layerName, _sorting.order); }
    int SortingOrder() const { return _sorting.order; }
    void SetSortingOrder(int order) { _sorting.order = order; }

private:
    Sorting _sorting;
};

/// Everything on and below its object is sorted among itself and drawn as one, at the group's place. A mask inside a
/// group acts only inside it.
class SortingGroup : public Sorted
{
protected:
    void CopyTo(SceneObject& copy) const override;
};
} // namespace Pourwell
