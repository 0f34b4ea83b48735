#pragma once

#include "engine/canvas/ui_rect.h"

#include <optional>

namespace Pourwell
{
/// Stretches its rectangle over the part of the screen that no notch, system bar or banner covers.
class UiSafeArea final : public UiComponent
{
public:
    struct Offsets
    {
        Vec2 min;
        Vec2 max;

        bool operator==(const Offsets&) const = default;
    };

    /// With ignoreBottomInset the rectangle reaches the bottom edge, behind the banner.
    explicit UiSafeArea(bool ignoreBottomInset = false) : _ignoreBottomInset(ignoreBottomInset) {}

    /// From screen pixels to canvas units; nothing for a screen or a scale without size.
    static std::optional<Offsets> TryCalculateOffsets(const Rect& safeArea, Vec2 screenSize, float scaleFactor,
                                                      float extraBottomPixels = 0.0f);

    void Apply();

protected:
    void OnEnable() override { Apply(); }
    void OnUpdate() override;

private:
    std::optional<Offsets> CurrentOffsets() const;

    bool _ignoreBottomInset;
    std::optional<Offsets> _applied;
};

/// Keeps the top edge of its rectangle a margin past the top of the screen, however far below it its parent lies: the
/// backing of a bar that stands in the safe area, which must not leave the strip beside a notch to what scrolls behind.
class UiReachScreenTop final : public UiComponent
{
public:
    explicit UiReachScreenTop(float margin) : _margin(margin) {}

protected:
    void OnEnable() override { Apply(); }
    void OnUpdate() override { Apply(); }

private:
    void Apply();

    float _margin;
};
} // namespace Pourwell
