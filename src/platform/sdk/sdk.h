#pragma once

#include "base/errors.h"
#include "engine/system/engine_state.h"

#include <memory>

namespace Pourwell::Platform
{
/// The implementation of one outside service, which the host installs before the game starts.
template <typename Interface>
class Sdk
{
public:
    static void Install(std::shared_ptr<Interface> implementation) { Held() = std::move(implementation); }

    /// Null on a device that lacks the service.
    static Interface* Find() { return Held().get(); }

    static Interface& Get()
    {
        if (!Held())
            throw InvalidOperationError("The service is not available on this device.");
        return *Held();
    }

    /// Null unless the service is there and has started.
    static Interface* IfStarted() { return Held() && Held()->IsInitialized() ? Find() : nullptr; }

private:
    static std::shared_ptr<Interface>& Held() { return EngineState<std::shared_ptr<Interface>>(); }
};
} // namespace Pourwell::Platform
