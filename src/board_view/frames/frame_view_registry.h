#pragma once

#include "board_view/diru/pellet_source_view.h"
#include "engine/scene/ref.h"
#include "simulation/items/pellet.h"

#include <map>

namespace Pourwell::View
{
class FrameView;

/// Finds the view that a pellet started from: frames by art id, and pipes and floor pipes by pipe id.
class FrameViewRegistry
{
public:
    FrameViewRegistry() = default;
    /// For a stage whose one frame has no art id.
    explicit FrameViewRegistry(FrameView& legacyView);

    // A blank id is an ArgumentError, and one that is taken an InvalidOperationError.
    void Add(const std::string& artId, FrameView& view);
    void AddPipe(const std::string& pipeId, Ref<IPelletSourceView> view);

    /// Throws InvalidOperationError for an unknown source.
    const IPelletSourceView& Resolve(const Core::Pellet& pellet) const;

private:
    using Sources = std::map<std::string, Ref<IPelletSourceView>>;

    Sources _views;
    Sources _pipes;
    Ref<IPelletSourceView> _legacyView;
};
} // namespace Pourwell::View
