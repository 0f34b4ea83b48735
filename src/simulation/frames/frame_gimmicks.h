#pragma once

#include "base/event.h"

#include <algorithm>

namespace Pourwell::Core
{
/// The glass over a frame, which keeps its diru in until enough containers have filled.
class FrameGimmicks
{
public:
    explicit FrameGimmicks(int glassCount) { SetGlassRemaining(glassCount); }

    int GlassRemaining() const { return _glassRemaining; }
    void SetGlassRemaining(int count) { _glassRemaining = std::max(count, 0); }
    bool HasGlass() const { return _glassRemaining > 0; }

    void OnContainerFilled()
    {
        if (HasGlass())
            GlassChanged.Raise(--_glassRemaining);
    }

    Event<int> GlassChanged;

private:
    int _glassRemaining = 0;
};
} // namespace Pourwell::Core
