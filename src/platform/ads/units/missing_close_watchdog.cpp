/*
 * Adds up focused time after the app has lost the foreground and reports once it reaches the
 * timeout. Both another loss and a frame without focus start the count again.
 */
#include "platform/ads/units/missing_close_watchdog.h"

#include "engine/scene/time.h"
#include "engine/system/application.h"

#include <algorithm>

namespace Pourwell::Platform
{
void MissingCloseWatchdog::OnRawForegroundChanged(bool isForeground)
{
    if (isForeground)
        return;
    _lostForeground = true;
    _foregroundSinceReturn = 0.0f;
}

bool MissingCloseWatchdog::Tick()
{
    if (!_lostForeground)
        return false;
    if (!Application::IsFocused())
    {
        _foregroundSinceReturn = 0.0f;
        return false;
    }
    // A frame of 5 seconds adds only 0.1, so the timeout takes about thirty focused frames at the
    // least.
    _foregroundSinceReturn += std::min(Time::UnscaledDelta(), MaxStepSeconds);
    return _foregroundSinceReturn >= TimeoutSeconds;
}
} // namespace Pourwell::Platform
