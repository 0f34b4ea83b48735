#pragma once

#include "engine/system/engine_state.h"

namespace Pourwell::Game
{
/// The developer's switch that hides the UI for screen captures. It holds from stage to stage.
struct CaptureMode
{
    static CaptureMode& Current() { return EngineState<CaptureMode>(); }

    bool uiHidden = false;
};
} // namespace Pourwell::Game
