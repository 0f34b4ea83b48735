/*
 * Keeps frames and pipes in two maps, so an art id and a pipe id may be equal, and picks the map
 * by which id the pellet carries.
 */
#include "board_view/frames/frame_view_registry.h"

#include "base/strings.h"
#include "board_view/frames/frame_view.h"

namespace Pourwell::View
{
FrameViewRegistry::FrameViewRegistry(FrameView& legacyView) : _legacyView(legacyView) {}

void FrameViewRegistry::Add(const std::string& artId, FrameView& view)
{
    if (IsBlank(artId))
        throw ArgumentError("Art ID is required.");
    // On a duplicate, emplace leaves the first view in place before the error is thrown.
    if (!_views.emplace(artId, view).second)
        throw InvalidOperationError("Duplicate art ID: " + artId);
}

void FrameViewRegistry::AddPipe(const std::string& pipeId, Ref<IPelletSourceView> view)
{
    if (IsBlank(pipeId))
        throw ArgumentError("Pipe ID is required.");
    if (!view)
        throw ArgumentError("view");
    if (!_pipes.emplace(pipeId, std::move(view)).second)
        throw InvalidOperationError("Duplicate pipe ID: " + pipeId);
}

const IPelletSourceView& FrameViewRegistry::Resolve(const Core::Pellet& pellet) const
{
    // A pipe id goes before an art id, and an unknown one throws rather than falling back to the
    // frame.
    if (!pellet.SourcePipeId.empty())
    {
        const auto pipe = _pipes.find(pellet.SourcePipeId);
        if (pipe == _pipes.end())
            throw InvalidOperationError("Unknown pellet source pipe ID: " + pellet.SourcePipeId.Text());
        return *pipe->second;
    }
    if (pellet.SourceArtId.empty())
    {
        // Set only by the constructor that takes a view; otherwise a pellet without any id is an
        // error.
        if (!_legacyView)
            throw InvalidOperationError("Pellet source art ID is required.");
        return *_legacyView;
    }
    const auto frame = _views.find(pellet.SourceArtId);
    if (frame == _views.end())
        throw InvalidOperationError("Unknown pellet source art ID: " + pellet.SourceArtId.Text());
    return *frame->second;
}
} // namespace Pourwell::View
