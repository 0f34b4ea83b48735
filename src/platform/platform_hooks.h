#pragma once

#include "engine/system/engine_state.h"

#include <cstdint>
#include <functional>
#include <string>

namespace Pourwell::Platform
{
/// The stage that an ad belongs to. Both are 0 when analytics do not track it.
struct AdStageContext
{
    int Level = 0;
    std::int64_t StageAttemptId = 0;
};

/// What ads and analytics need of the scenes above them. The boot binds these.
struct PlatformHooks
{
    std::function<AdStageContext()> adStageContext = [] { return AdStageContext(); };
    /// The class name of the popup on top; empty when none is open.
    std::function<std::string()> topPopupName = [] { return std::string(); };

    static PlatformHooks& Get() { return EngineState<PlatformHooks>(); }
};
} // namespace Pourwell::Platform
