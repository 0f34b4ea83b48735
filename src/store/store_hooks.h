#pragma once

#include "base/event.h"
#include "engine/system/engine_state.h"

#include <functional>

namespace Pourwell::Store
{
/// What the store needs of its screens. The boot binds these.
struct StoreHooks
{
    std::function<void()> openLoadingOverlay = [] {};
    std::function<void()> closeLoadingOverlay = [] {};
    /// Raised by the loading overlay when it stops waiting for the result of a purchase.
    Event<> loadingOverlayGaveUp;

    static StoreHooks& Get() { return EngineState<StoreHooks>(); }
};
} // namespace Pourwell::Store
