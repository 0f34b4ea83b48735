#pragma once

#include "engine/tasks/task.h"

#include <string>
#include <vector>

namespace Pourwell::Platform
{
/// The advertising ids of the testers' devices, from the data server. A list that was downloaded in the background is
/// used from the next launch on.
class MediationTestDevices
{
public:
    static constexpr std::string_view IdsKey = "MaxTestDevices.Ids";
    static constexpr std::string_view DateKey = "MaxTestDevices.Date";

    static std::string Url();
    /// Waits for the download only when no list is stored.
    static Task<std::vector<std::string>> Load(std::vector<std::string> fallback);
    /// Answers whether the stored list is now up to date.
    static Task<bool> Refresh();
    static std::vector<std::string> Saved();
};
} // namespace Pourwell::Platform
