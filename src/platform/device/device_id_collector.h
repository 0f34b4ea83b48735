#pragma once

#include "engine/tasks/task.h"

namespace Pourwell::Platform
{
/// Asks the platform for the device's ids and stores them. One that cannot be read is stored as empty.
class DeviceIdCollector
{
public:
    static Task<> CollectAsync(std::stop_token cancel);
};
} // namespace Pourwell::Platform
