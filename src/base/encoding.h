#pragma once

#include "base/bytes.h"

#include <optional>

namespace Pourwell
{
/// The standard alphabet, padded.
std::string ToBase64(ByteView bytes);
/// Skips white space. Nothing when the text is not padded standard Base64.
std::optional<Bytes> FromBase64(std::string_view text);

/// Lower case, two digits a byte.
std::string ToHex(ByteView bytes);

/// Percent-encodes all but letters, digits and "-._~".
std::string EscapeUri(std::string_view text);
/// Leaves "+" and malformed escapes as they are.
std::string UnescapeUri(std::string_view text);
} // namespace Pourwell
