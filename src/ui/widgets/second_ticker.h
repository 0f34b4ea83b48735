#pragma once

#include "engine/scene/time.h"

namespace Pourwell
{
/// Paces a countdown's refresh: asked each frame, it says yes once per second of unscaled time.
class SecondTicker
{
public:
    bool Tick()
    {
        if (Time::UnscaledNow() < _nextTick)
            return false;
        _nextTick = Time::UnscaledNow() + 1.0f;
        return true;
    }

private:
    float _nextTick = 0.0f;
};
} // namespace Pourwell
