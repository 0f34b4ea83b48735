/*
 * Adds up frame time while its running flag is set. Starting begins again from zero, and leaving a
 * scene resets it.
 */
#pragma once

#include "app/managers/manager.h"

namespace Pourwell
{
/// A run timer on scaled time, which the composition root advances each frame.
class TimeManager final : public ContentManager
{
public:
    bool IsRunning() const { return _running; }
    void SetRunning(bool running) { _running = running; }
    float Elapsed() const { return _elapsed; }
    void SetElapsed(float seconds) { _elapsed = seconds; }

    void StartTimer()
    {
        _elapsed = 0.0f;
        _running = true;
    }

    // The elapsed time stays readable after a stop. SetRunning(true) continues from it, while
    // StartTimer would discard it.
    void StopTimer() { _running = false; }

    void ResetTimer()
    {
        _elapsed = 0.0f;
        _running = false;
    }

    void Tick(float deltaTime)
    {
        if (_running)
            _elapsed += deltaTime;
    }

    void Clear() override { ResetTimer(); }

private:
    bool _running = false;
    float _elapsed = 0.0f;
};
} // namespace Pourwell
