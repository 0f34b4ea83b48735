#pragma once

#include "board_view/containers/container_drag_handler.h"
#include "simulation/containers/container_link_group.h"

namespace Pourwell::View
{
class ContainerView;
class ContainerLinkMarkerView;

/// Linked containers as one draggable piece, with a clasp on every seam between them.
class ContainerGroupView final : public Component, public IContainerDragHandler
{
public:
    /// A new object, bound and with its markers.
    static ContainerGroupView& Create(SceneObject& parent, std::shared_ptr<Core::ContainerLinkGroup> group,
                                      std::vector<Ref<ContainerView>> members);

    /// Takes the members as children, and takes their drag components and colliders away.
    void Bind(std::shared_ptr<Core::ContainerLinkGroup> group, std::vector<Ref<ContainerView>> members);
    static void RestoreMemberPhysics(ContainerView& member);

    const std::shared_ptr<Core::ContainerLinkGroup>& Group() const { return _group; }
    const std::vector<Ref<ContainerView>>& Members() const { return _members; }

    void BuildMarkers();
    void ClearMarkers();
    /// Removes all markers; those on the trigger's seams shatter.
    void PlayMarkerBreak(int triggerContainerId);

    const Core::ContainerList& Models() const override { return _models; }
    bool CanDrag() const override;
    const std::vector<Core::CellPos>& DragCells() const override { return _dragCells; }
    int BoundsWidth() const override { return _width; }
    int BoundsHeight() const override { return _height; }
    Core::CellPos BoundsOrigin() const override { return _boundsOrigin; }
    void SetSelected(bool selected) override;
    void SyncTransform() override;
    void PickUp(Core::GameSession& session) override;
    bool TryCommit(Core::GameSession& session, Core::CellPos delta) override;
    bool CanPlace(Core::GameSession& session, Core::CellPos delta) const override;
    void UpdateContacts(Core::GameSession& session, std::span<const Ref<FrameView>> frames) override;
    void SetPortalTransit(bool inTransit) override;

private:
    void RebuildBounds();
    void ForEachMember(const std::function<void(ContainerView&)>& action) const;

    std::shared_ptr<Core::ContainerLinkGroup> _group;
    std::vector<Ref<ContainerView>> _members;
    Core::ContainerList _models;
    std::vector<Ref<ContainerLinkMarkerView>> _markers;
    std::vector<Core::CellPos> _dragCells;
    Core::CellPos _boundsOrigin;
    int _width = 0;
    int _height = 0;
    bool _portalTransit = false;
};
} // namespace Pourwell::View
