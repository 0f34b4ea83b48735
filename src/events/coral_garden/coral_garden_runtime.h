#pragma once

#include "events/coral_garden/coral_garden_dev_actions.h"

namespace Pourwell::CoralGarden
{
/// The game's one tower, built on first use. Missing or invalid settings throw InvalidOperationError.
class CoralGardenRuntime
{
public:
    static constexpr std::string_view ConfigResourcePath = "Settings/CoralGardenConfig";

    static CoralGardenService& Service();
    static const CoralGardenConfig& Config() { return Service().Config(); }
    static CoralGardenDevActions CreateDevActions() { return CoralGardenDevActions(Service()); }

    static void ResetForDataReset();
};
} // namespace Pourwell::CoralGarden
