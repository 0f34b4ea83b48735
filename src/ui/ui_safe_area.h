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
} // namespace Pourwell
