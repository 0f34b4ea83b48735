#pragma once

#include "engine/canvas/canvas.h"
#include "engine/render/screen.h"
#include "ui/banner_ad_space.h"

namespace Pourwell
{
/// A banner as tall as a phone's, in the units of the reference screen, across the bottom of the screen, as a stage
/// shows it.
class BottomBannerHost final : public IBannerHost
{
public:
    static constexpr float Height = 150.0f;
    /// Pixels to a density-independent unit on the reference screen.
    static constexpr float ReferenceDensity = 3.0f;

    void ApplyBanner(bool) override {}
    float HeightInPixels() const override
    {
        return Height * Canvas::ScaleFactorFor(Canvas::DefaultReferenceResolution);
    }
    Rect Layout() const override
    {
        const Vec2 screen = Screen::Size() / Density();
        const float height = HeightInPixels() / Density();
        return {0.0f, screen.y - height, screen.x, height};
    }
    float Density() const override
    {
        return ReferenceDensity * Canvas::ScaleFactorFor(Canvas::DefaultReferenceResolution);
    }
};
} // namespace Pourwell
