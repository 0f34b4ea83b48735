#pragma once

#include "engine/physics/physics.h"
#include "simulation/gimmicks/color_path_system.h"

namespace Pourwell::View
{
/// The coloured floor tiles, each of them solid for the containers that may not cross it.
class ColorPathView final : public Component
{
public:
    using OwnerOfPart = std::function<const Core::ContainerModel*(int part)>;

    /// The paths must outlive the view.
    void Bind(const Core::ColorPathSystem& paths);
    /// Sets anew, for each collider of a dragged piece, which tiles it passes through.
    void ApplyTo(std::span<const Ref<BoxCollider>> parts, const OwnerOfPart& ownerOf) const;
    Ref<BoxCollider> ColliderAt(Core::CellPos cell) const;

private:
    const Core::ColorPathSystem* _paths = nullptr;
    std::map<Core::CellPos, Ref<BoxCollider>> _colliderByCell;
};
} // namespace Pourwell::View
