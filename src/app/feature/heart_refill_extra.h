#pragma once

#include <functional>
#include <optional>
#include <string>

namespace Pourwell
{
/// A way to lives that a feature offers on the heart refill popup, beside buying them.
struct HeartRefillExtra
{
    /// The button's words while the feature offers it; none hides the button.
    std::function<std::optional<std::string>()> label;
    /// The player pressed it, and the heart refill popup has closed.
    std::function<void()> open;
};
} // namespace Pourwell
