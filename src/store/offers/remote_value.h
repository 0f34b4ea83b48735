#pragma once

#include "base/json.h"

#include <functional>

namespace Pourwell::Store
{
/// A remote value breaks a rule. The message goes on from the value's key: "needs 'season'.".
class RemoteValueError : public Error
{
public:
    using Error::Error;
};

/// Hands the value's object to read. Gives what is wrong with it, beginning with the key, or the empty text.
std::string ReadRemoteValue(std::string_view key, std::string_view json, const std::function<void(const Json&)>& read);

/// Takes a number for a text and a text for a number, and null for the fallback. Throws JsonError for anything else.
template <typename T>
T ReadLeniently(const Json& token, T fallback)
{
    return token.IsNull() ? fallback : FromJson<T>(token, {.lenient = true});
}
} // namespace Pourwell::Store
