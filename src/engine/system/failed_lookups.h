#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Pourwell
{
/// The game skips a missing sprite, sound, text or child in silence. This record lets tests see what was skipped.
class FailedLookups
{
public:
    /// The kind is a word such as "sprite".
    static void Record(std::string_view kind, std::string_view name);
    /// Each once, as "kind: name", oldest first.
    static const std::vector<std::string>& All();
    /// The same, and forgets them.
    static std::vector<std::string> Take();
};
} // namespace Pourwell
