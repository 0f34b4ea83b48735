#pragma once

#include <exception>
#include <stdexcept>
#include <string>

namespace Pourwell
{
/// The root of everything that the game throws.
class Error : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

/// A caller passed something that the function cannot take.
class ArgumentError : public Error
{
public:
    using Error::Error;
};

/// An argument or an index lies outside its range.
class RangeError : public ArgumentError
{
public:
    using ArgumentError::ArgumentError;
};

/// The call is wrong in the object's present state, or an invariant is broken.
class InvalidOperationError : public Error
{
public:
    using Error::Error;
};

/// A checked calculation or conversion does not fit its type.
class OverflowError : public Error
{
public:
    OverflowError() : Error("Arithmetic operation resulted in an overflow.") {}
    using Error::Error;
};

/// Text or bytes are not in the form that they should have.
class FormatError : public Error
{
public:
    using Error::Error;
};

/// The work was stopped through its stop token.
class CancelledError : public Error
{
public:
    CancelledError() : Error("The operation was cancelled.") {}
    using Error::Error;
};

/// A file operation failed.
class IoError : public Error
{
public:
    using Error::Error;
};

/// The message of a captured exception of any type.
std::string MessageOf(const std::exception_ptr& error);
} // namespace Pourwell
