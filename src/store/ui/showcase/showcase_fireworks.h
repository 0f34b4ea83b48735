#pragma once

#include "ui/effects/shader_graphics.h"

namespace Pourwell::Store
{
/// Sets off fireworks around the middle of its rectangle, in changing colours and never twice at one spot.
class ShowcaseFireworks final : public UiComponent
{
public:
    void PlayOne();
    void HideAll() const;

private:
    UiFireworkGraphic& IdleGraphic();

    std::vector<Ref<UiFireworkGraphic>> _fireworks;
    int _fireworkCount = 0;
    int _lastSpot = -1;
};
} // namespace Pourwell::Store
