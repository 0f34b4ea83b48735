/*
 * Parses a remote JSON value and runs the caller's reader on its root object. Parse errors and
 * broken rules come back as one message that starts with the key, and the empty text means
 * success.
 */
#include "store/offers/remote_value.h"

#include "base/format.h"
#include "base/strings.h"

namespace Pourwell::Store
{
std::string ReadRemoteValue(std::string_view key, std::string_view json, const std::function<void(const Json&)>& read)
{
    if (IsBlank(json))
        return Format("{0} is empty.", key);
    try
    {
        const Json root = Json::Parse(json);
        if (!root.IsObject())
            throw JsonError("The value is no object.");
        read(root);
        return {};
    }
    catch (const RemoteValueError& error)
    {
        return Format("{0} {1}", key, error);
    }
    catch (const FormatError& error)
    {
        return Format("{0} is invalid: {1}", key, error);
    }
}
} // namespace Pourwell::Store
