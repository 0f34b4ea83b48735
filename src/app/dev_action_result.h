#pragma once

#include <string>

namespace Pourwell
{
/// What an action of the developer menu answers, with the message that the menu shows.
struct DevActionResult
{
    bool Succeeded = false;
    std::string Message;

    static DevActionResult Done(std::string message) { return {true, std::move(message)}; }
    static DevActionResult Fail(std::string message) { return {false, std::move(message)}; }
};
} // namespace Pourwell
