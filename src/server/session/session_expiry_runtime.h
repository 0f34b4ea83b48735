#pragma once

#include "base/event.h"

namespace Pourwell::Server
{
/// Turns a session that the server refused into a flag, an event and the popup that leads back to the title.
class SessionExpiryRuntime
{
public:
    /// Before the first login.
    static void Hook();
    /// Holds until Reset. Work for the server stops meanwhile.
    static bool IsExpired();
    static Event<>& Expired();
    static void Reset();
    static void RestartToTitle();
};
} // namespace Pourwell::Server
