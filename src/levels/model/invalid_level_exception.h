#pragma once

#include "base/errors.h"
#include "base/format.h"

namespace Pourwell::Core
{
POURWELL_ENUM(InvalidLevelReason, Invalid, Missing, Malformed, UnsupportedSchema, IndexMismatch);

/// The one fault type of level content, from reading to validation.
class InvalidLevelException : public Error
{
public:
    explicit InvalidLevelException(const std::string& message, InvalidLevelReason reason = InvalidLevelReason::Invalid)
        : Error(message), _reason(reason)
    {
    }

    InvalidLevelReason Reason() const { return _reason; }

private:
    InvalidLevelReason _reason;
};

/// Throws the fault of a broken content rule.
template <typename... Args>
[[noreturn]] void RefuseLevel(std::string_view format, const Args&... args)
{
    throw InvalidLevelException(Format(format, args...));
}
} // namespace Pourwell::Core
