#pragma once

namespace Pourwell::Platform
{
/// Notices a full-screen ad whose closing never arrives: the app lost the foreground during the ad, and has since been
/// back in front, with the focus, for a few seconds on end. An ad that never took the app away is never given up.
/// Each show has its own.
class MissingCloseWatchdog
{
public:
    static constexpr float TimeoutSeconds = 3.0f;
    /// A long frame counts no more than this, so that a hitch on the return gives the SDK its time.
    static constexpr float MaxStepSeconds = 0.1f;

    void OnRawForegroundChanged(bool isForeground);
    /// For each frame while the show runs; true once the closing counts as lost.
    bool Tick();

private:
    bool _lostForeground = false;
    float _foregroundSinceReturn = 0.0f;
};
} // namespace Pourwell::Platform
