#pragma once

#include <string>
#include <vector>

namespace Pourwell
{
/// What a config's validation found wrong, in the order of its checks.
struct ConfigFindings
{
    std::vector<std::string> messages;

    /// Adds the message unless the rule holds.
    void Require(bool holds, std::string message)
    {
        if (!holds)
            messages.push_back(std::move(message));
    }
};
} // namespace Pourwell
