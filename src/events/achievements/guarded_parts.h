#pragma once

#include "base/log.h"
#include "engine/system/engine_state.h"

#include <memory>

namespace Pourwell::Achievements
{
/// Holds the parts of a runtime that the game can do without. A start that throws is logged, and is not tried again
/// before a Reset.
template <typename Parts>
class GuardedParts
{
public:
    /// Null unless they are started.
    static const std::shared_ptr<Parts>& Get() { return Held().parts; }

    /// Builds the parts and hands them to start, the first time only.
    static void StartOnce(std::string_view failureText, const std::function<void(Parts&)>& start)
    {
        Slot& slot = Held();
        if (slot.parts || slot.failed)
            return;
        const bool started = Guarded(failureText, [&] {
            slot.parts = std::make_shared<Parts>();
            start(*slot.parts);
        });
        if (!started)
            slot = {.parts = nullptr, .failed = true};
    }

    static void Reset() { Held() = {}; }

private:
    struct Slot
    {
        std::shared_ptr<Parts> parts;
        bool failed = false;
    };

    static Slot& Held() { return EngineState<Slot>(); }
};
} // namespace Pourwell::Achievements
