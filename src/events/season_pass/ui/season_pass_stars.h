#pragma once

#include "base/vectors.h"
#include "engine/scene/ref.h"

#include <vector>

namespace Pourwell
{
class UiRect;
}

namespace Pourwell::SeasonPass
{
/// The small stars that drift and sway about the pass's art, each at its own pace, easing in from rest.
class SeasonPassStars
{
public:
    void Add(Ref<UiRect> star);
    /// Once, on the first showing: where each star rests. The drift starts again from rest.
    void Capture();
    /// Back at rest.
    void Restore();
    void Move(float unscaledDelta);

private:
    struct Star
    {
        Ref<UiRect> rect;
        Vec2 home;
        float homeRotation = 0.0f;
    };

    std::vector<Star> _stars;
    bool _captured = false;
    float _time = 0.0f;
};
} // namespace Pourwell::SeasonPass
