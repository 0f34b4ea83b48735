/*
 * Gathers what is needed to draw the pellets in flight and has PelletMeshBuilder rebuild the mesh
 * in each late update while there is a session. The builder calls back into PathsOf, which finds
 * the pellets' source view and container entry through _lookups. Those lookups serve a single
 * frame: OnLateUpdate resets them before building, while the trail shapes and the vacuum's place
 * carry over from frame to frame.
 */
#include "board_view/diru/pellet_view.h"

#include "board_view/board_layers.h"
#include "board_view/containers/container_view.h"
#include "board_view/diru/pellet_mesh_builder.h"
#include "engine/scene/time.h"
#include "simulation/session/game_session.h"

namespace Pourwell::View
{
namespace
{
constexpr int SortingOrder = 1000;
// Both must match the counts in PelletQuadWriter, which fills the mesh.
constexpr int VerticesPerQuad = 4;
constexpr int IndicesPerQuad = 6;
} // namespace

void PelletView::OnAttach()
{
    _meshRenderer = Object().GetOrAdd<WorldMesh>();
    _meshRenderer->SetSorting(BoardLayers::OverBox, SortingOrder);
}

void PelletView::Bind(const Core::GameSession& session, FrameViewRegistry frames, ViewLookup resolveView)
{
    _session = session;
    _frames = std::move(frames);
    _resolveView = std::move(resolveView);
}

// Needs _meshRenderer, which OnAttach sets. A count of 1000 makes room for 4000 vertices and 6000
// indices; a negative one counts as zero.
void PelletView::Prewarm(int count)
{
    const auto quads = static_cast<size_t>(std::max(count, 0));
    Mesh& mesh = _meshRenderer->GetMesh();
    WriteRoom(mesh.vertices, quads * VerticesPerQuad);
    WriteRoom(mesh.indices, quads * IndicesPerQuad);
}

template <typename T>
void PelletView::WriteRoom(std::vector<T>& items, size_t count)
{
    // The room is written once, so that the frames in which the pellets first fly take no page from the system.
    const size_t kept = items.size();
    if (count <= kept)
        return;
    // Growing writes the new items; shrinking back keeps the vector's capacity, so only its size
    // returns to what it was.
    items.resize(count);
    items.resize(kept);
}

int PelletView::RenderedQuadCount() const
{
    return CountOf(_meshRenderer->GetMesh().vertices) / VerticesPerQuad;
}

void PelletView::OnLateUpdate()
{
    if (!_session)
    {
        _meshRenderer->GetMesh().Clear();
        return;
    }
    // When the source is unset or has no answer, the last place stays in use.
    if (const std::optional<Vec2> intake = _vacuumIntakeSource ? _vacuumIntakeSource() : std::nullopt)
        _vacuumWorldPosition = intake;

    _lookups.source = nullptr;
    // The flags keep their number, in step with the entries; an old entry is not read until its
    // flag is set anew.
    _lookups.isContainerKnown.assign(_lookups.isContainerKnown.size(), false);
    // No container has a negative id.
    _lookups.lastContainerId = -1;
    _lookups.lastEntry = nullptr;
    const auto pathsOf = [this](std::span<const Core::Pellet> ofRun, const Core::PelletClock& clock,
                                std::span<PelletPath> paths) { PathsOf(ofRun, clock, paths); };
    const Core::PelletSystem& pellets = _session->Pellets();
    PelletMeshBuilder(_meshRenderer->GetMesh(), Object().WorldMatrix().Inverse(), pathsOf, _vacuumWorldPosition,
                      Time::Now(), &_trailShapes)
        .Build(pellets.Pellets(), pellets.ClockRuns());
}

void PelletView::PathsOf(std::span<const Core::Pellet> pellets, const Core::PelletClock& clock,
                         std::span<PelletPath> paths)
{
    const float progress = Clamp01(clock.Progress);
    for (size_t index = 0; index < pellets.size(); ++index)
    {
        const Core::Pellet& pellet = pellets[index];
        const IPelletSourceView& source = SourceOf(pellet);
        const Vec2 start = source.GrainToWorld(pellet.Start);
        const ContainerEntry* entry = EntryOf(pellet.TargetContainerId);
        // Without an entry the path ends where it starts.
        const Vec2 target = entry ? entry->At(pellet.Facing, pellet.Lane, start) : start;
        // The grain size belongs to this pellet's source only because SourceOf has just run for
        // it.
        paths[index] = {start, target, progress, _lookups.grainSize, pellet.Start};
    }
}

const IPelletSourceView& PelletView::SourceOf(const Core::Pellet& pellet)
{
    if (!_lookups.source || _lookups.artId != pellet.SourceArtId || _lookups.pipeId != pellet.SourcePipeId)
    {
        _lookups.source = &_frames.Resolve(pellet);
        _lookups.grainSize = _lookups.source->GrainWorldSize();
        _lookups.artId = pellet.SourceArtId;
        _lookups.pipeId = pellet.SourcePipeId;
    }
    return *_lookups.source;
}

const ContainerEntry* PelletView::EntryOf(int containerId)
{
    if (containerId != _lookups.lastContainerId)
    {
        _lookups.lastEntry = LookUpEntry(containerId);
        _lookups.lastContainerId = containerId;
    }
    return _lookups.lastEntry;
}

const ContainerEntry* PelletView::LookUpEntry(int containerId)
{
    if (containerId < 0)
        return nullptr;
    const auto index = static_cast<size_t>(containerId);
    if (index >= _lookups.entries.size())
    {
        // Growing may move the entries and leave lastEntry dangling; EntryOf sets it again from
        // the returned pointer before it is read.
        _lookups.entries.resize(index + 1);
        _lookups.isContainerKnown.resize(index + 1);
    }
    // A flag apart from the entry tells a container without a view from one not yet asked for, so
    // _resolveView runs at most once a frame for an id.
    if (!_lookups.isContainerKnown[index])
    {
        // Nothing moves a container while the pellets are drawn, so that where it takes grains stays for the frame.
        const Ref<ContainerView> view = _resolveView(containerId);
        _lookups.entries[index] = view ? std::optional(view->Entry()) : std::nullopt;
        _lookups.isContainerKnown[index] = true;
    }
    return _lookups.entries[index] ? &*_lookups.entries[index] : nullptr;
}
} // namespace Pourwell::View
