#pragma once

#include "engine/scene/component.h"
#include "simulation/containers/container_link_group.h"

namespace Pourwell::View
{
/// The clasp on one seam between two linked containers.
class ContainerLinkMarkerView final : public Component
{
public:
    explicit ContainerLinkMarkerView(const Core::ContainerLinkMarker& marker) : _marker(marker) {}

    const Core::ContainerLinkMarker& Marker() const { return _marker; }
    /// Lets shards fall from where it is. They live under the parent, so that they outlast the group.
    void PlayBreak(Ref<SceneObject> parent) const;

protected:
    void OnAttach() override;

private:
    bool IsSeamHorizontal() const { return _marker.Orientation == Core::ContainerLinkMarkerOrientation::Horizontal; }

    Core::ContainerLinkMarker _marker;
};
} // namespace Pourwell::View
