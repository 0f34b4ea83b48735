#pragma once

#include "engine/canvas/ui_rect.h"

#include <vector>

namespace Pourwell
{
class Image;
}

namespace Pourwell::DedOzava
{
/// A fish icon that drifts and bobs about where it was placed, out of step with its neighbours, on unscaled time.
class DedOzavaFishSwim final : public UiComponent
{
public:
    struct Settings
    {
        Vec2 drift{8.0f, 5.0f};
        float driftSpeed = 0.9f;
        float bobSpeed = 1.6f;
        /// Degrees.
        float tilt = 3.0f;
    };

    DedOzavaFishSwim() = default;
    explicit DedOzavaFishSwim(Settings settings) : _settings(settings) {}

    Vec2 Rest() const { return _rest; }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override;

private:
    Settings _settings;
    Vec2 _rest;
    float _phase = 0.0f;
};

/// The row of fish that a clear caught, centred on the stage-cleared popup, each popping in after the last.
class DedOzavaClearFish final : public UiComponent
{
public:
    static constexpr int IconCount = 3;
    static constexpr float Spacing = 110.0f;
    static constexpr float PopDelay = 0.35f;
    static constexpr float PopInterval = 0.12f;
    static constexpr float PopDuration = 0.3f;

    /// Builds a hidden row in the place.
    static DedOzavaClearFish& Create(UiRect& place);

    /// Shows that many fish, no more than it has icons; none hides the row.
    void Bind(int fish);

    /// The holders of the icons, which Bind places.
    const std::vector<Ref<UiRect>>& Icons() const { return _fish; }

private:
    std::vector<Ref<UiRect>> _fish;
};
} // namespace Pourwell::DedOzava
