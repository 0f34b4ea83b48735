#pragma once

#include "engine/system/engine_state.h"

#include <memory>

namespace Pourwell
{
/// Holds what a feature's static runtime builds on first use: one Parts, made by its default constructor. If that
/// throws nothing is kept, and the next use tries again. An engine reset drops it too.
template <typename Parts>
class LazyRuntime
{
public:
    static Parts& Get()
    {
        if (!Held())
        {
            auto built = std::make_shared<Parts>();
            Held() = std::move(built);
        }
        return *Held();
    }

    /// Null until it is built.
    static Parts* IfBuilt() { return Held().get(); }
    /// For work that must keep its parts across a Reset, such as a task that waits.
    static std::shared_ptr<Parts> Share()
    {
        Get();
        return Held();
    }

    /// For tests: parts that were made another way.
    static void Install(std::shared_ptr<Parts> parts) { Held() = std::move(parts); }
    static void Reset() { Held().reset(); }

private:
    static std::shared_ptr<Parts>& Held() { return EngineState<std::shared_ptr<Parts>>(); }
};
} // namespace Pourwell
