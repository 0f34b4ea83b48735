#pragma once

#include <string>
#include <string_view>

namespace Pourwell
{
/// A random (version 4) id in lower case: "3f2504e0-4f89-41d3-9a0c-0305e82c3301".
std::string NewUuid();
/// The same as 32 digits without hyphens.
std::string NewCompactUuid();
/// Whether the text is an id in either form, in any case.
bool IsUuid(std::string_view text);
} // namespace Pourwell
