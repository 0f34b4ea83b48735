#pragma once

#include "engine/scene/component.h"
#include "simulation/containers/container_model.h"

namespace Pourwell::Core
{
class GameSession;
}

namespace Pourwell::View
{
class FrameView;

/// What a drag moves: one container, or a linked group of them.
class IContainerDragHandler
{
public:
    virtual const Core::ContainerList& Models() const = 0;
    virtual bool CanDrag() const = 0;
    /// Relative to BoundsOrigin.
    virtual const std::vector<Core::CellPos>& DragCells() const = 0;
    virtual int BoundsWidth() const = 0;
    virtual int BoundsHeight() const = 0;
    /// The lower left cell of the bounding box where it was last committed.
    virtual Core::CellPos BoundsOrigin() const = 0;

    virtual void SetSelected(bool selected) = 0;
    /// Puts the object at its committed place, unless it is picked up or in a portal.
    virtual void SyncTransform() = 0;
    virtual void PickUp(Core::GameSession& session) = 0;
    virtual bool TryCommit(Core::GameSession& session, Core::CellPos delta) = 0;
    virtual bool CanPlace(Core::GameSession& session, Core::CellPos delta) const = 0;
    /// Tells the session which frames it touches where it is shown now.
    virtual void UpdateContacts(Core::GameSession& session, std::span<const Ref<FrameView>> frames) = 0;
    virtual void SetPortalTransit(bool inTransit) = 0;

protected:
    ~IContainerDragHandler() = default;
};

/// The base of the component that drags a handler, by which a group finds and removes those of its members.
class DragComponent : public Component
{
};
} // namespace Pourwell::View
