#pragma once

#include "board_view/containers/container_view.h"
#include "board_view/diru/pellet_flight.h"
#include "board_view/frames/frame_view_registry.h"
#include "engine/render/world_mesh.h"

namespace Pourwell::Core
{
class GameSession;
}

namespace Pourwell::View
{
class ContainerView;

/// Draws all the grains that are in flight on a board, as one mesh.
class PelletView final : public Component
{
public:
    /// Empty for a container without a view.
    using ViewLookup = std::function<Ref<ContainerView>(int containerId)>;
    using IntakeSource = std::function<std::optional<Vec2>()>;

    /// The registry must be complete. Nothing is drawn once the session is gone.
    void Bind(const Core::GameSession& session, FrameViewRegistry frames, ViewLookup resolveView);
    /// Makes room for at least that many squares of grains; what the mesh holds stays.
    void Prewarm(int count);
    int RenderedQuadCount() const;

    /// Where the vacuum's grains gather.
    void SetVacuumWorldPosition(Vec2 worldPosition) { _vacuumWorldPosition = worldPosition; }
    /// Asked in every frame; an answer moves that place.
    void SetVacuumIntakeSource(IntakeSource source) { _vacuumIntakeSource = std::move(source); }

protected:
    void OnAttach() override;
    void OnLateUpdate() override;

private:
    /// Makes room for count items and writes it, keeping what the items are.
    template <typename T>
    static void WriteRoom(std::vector<T>& items, size_t count);

    /// What one frame's drawing has looked up: pellets launched together share their source and their container.
    struct Lookups
    {
        Core::SourceId artId;
        Core::SourceId pipeId;
        const IPelletSourceView* source = nullptr;
        float grainSize = 0.0f;
        /// By container id; empty where the container has no view.
        std::vector<std::optional<ContainerEntry>> entries;
        std::vector<bool> isContainerKnown;
        /// The container of the pellet before, which the next one mostly shares.
        int lastContainerId = -1;
        const ContainerEntry* lastEntry = nullptr;
    };

    /// Those of pellets that share a clock.
    void PathsOf(std::span<const Core::Pellet> pellets, const Core::PelletClock& clock, std::span<PelletPath> paths);
    const IPelletSourceView& SourceOf(const Core::Pellet& pellet);
    /// Null for a container without a view.
    const ContainerEntry* EntryOf(int containerId);
    const ContainerEntry* LookUpEntry(int containerId);

    Ref<WorldMesh> _meshRenderer;
    Ref<const Core::GameSession> _session;
    FrameViewRegistry _frames;
    ViewLookup _resolveView;
    std::optional<Vec2> _vacuumWorldPosition;
    IntakeSource _vacuumIntakeSource;
    Lookups _lookups;
    TrailShapeCache _trailShapes;
};
} // namespace Pourwell::View
