#pragma once

#include "engine/canvas/ui_rect.h"

#include <optional>

namespace Pourwell::Team
{
/// Lifts the bottom edge of a rectangle above what covers the screen's bottom, the keyboard or the strip on it, and
/// lets it back down when the cover goes. Points are screen pixels from the lower left.
class KeyboardAvoid
{
public:
    static constexpr float Epsilon = 0.5f;

    explicit KeyboardAvoid(Ref<UiRect> target) : _target(std::move(target)) {}

    bool IsRaised() const { return _raised; }
    /// True when the target moved.
    bool Apply(std::optional<Vec2> coverTop);
    /// The top of a keyboard so many pixels high; none while there is no keyboard.
    static std::optional<Vec2> ScreenCover(float keyboardPx);

private:
    Ref<UiRect> _target;
    float _baseOffsetMinY = 0.0f;
    bool _raised = false;
};
} // namespace Pourwell::Team
