#pragma once

#include "engine/system/engine_state.h"

#include <functional>

namespace Pourwell::Store
{
/// What the store needs of its screens. The boot binds these.
struct StoreHooks
{
    std::function<void()> openLoadingOverlay = [] {};
    std::function<void()> closeLoadingOverlay = [] {};

    static StoreHooks& Get() { return EngineState<StoreHooks>(); }
};
} // namespace Pourwell::Store
