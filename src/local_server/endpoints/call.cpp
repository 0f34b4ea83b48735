/*
 * Holds the small tools that endpoints share: checked text from the body, waiting times, random
 * ids and JSON columns.
 */
#include "local_server/endpoints/call.h"

#include "base/encoding.h"
#include "base/format.h"
#include "base/hashes.h"
#include "base/numbers.h"
#include "base/strings.h"

namespace Pourwell::LocalServer
{
std::string Call::Text(std::string_view key, int minLength, int maxLength) const
{
    const Json& value = body[key];
    std::string text = value.StringOr();
    const int length = Utf16Length(text);
    // An absent member has length 0 and passes only if the minimum allows it. A member of another
    // type is refused, not taken for an absent one.
    if ((!value.IsNull() && !value.IsString()) || length < minLength || length > maxLength)
        throw Refusal::Invalid(Format("{0} must be a text of {1} to {2} characters.", key, minLength, maxLength));
    return text;
}

int Call::SecondsUntil(std::int64_t timeMs) const
{
    // 1,200 ms left gives 2, so a client that waits that long does not come too early.
    return std::max(0, ClampToInt(CeilDivide(timeMs - nowMs, MillisecondsPerSecond)));
}

Json Ok()
{
    return Json::Object({{"ok", true}});
}

std::string RandomId(std::size_t bytes)
{
    return ToHex(SecureRandomBytes(bytes));
}

Json ParseColumn(const Json& text)
{
    return Json::Parse(text.AsString());
}
} // namespace Pourwell::LocalServer
