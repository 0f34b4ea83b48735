#pragma once

namespace Pourwell::Analytics
{
/// Real seconds since the app started or last came back to the foreground.
class AnalyticsSessionClock
{
public:
    static void Hook();
    static void Restart();
    static float ElapsedSeconds();
    static float Elapsed(float now, float sessionStart);
};
} // namespace Pourwell::Analytics
