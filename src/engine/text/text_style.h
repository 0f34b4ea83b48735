#pragma once

#include "base/color.h"
#include "base/vectors.h"

namespace Pourwell
{
/// What is drawn behind the letters. Lengths are fractions of the font size; outline and softness together reach at
/// most 0.2.
struct TextStyle
{
    static constexpr float UsualOutline = 0.085f;

    Color outlineColor = Color::Clear();
    float outlineWidth = 0.0f;
    /// The shadow has the shape of the outlined letters.
    Color shadowColor = Color::Clear();
    Vec2 shadowOffset{};
    float shadowSoftness = 0.0f;

    bool operator==(const TextStyle&) const = default;

    /// The game's usual lettering: an outline, with a lip of the same colour below.
    static TextStyle Outlined(Color color, float width = UsualOutline);

    /// An outline of assets/settings/TextStyles.json, or a style given to Define. A font material's path counts by what
    /// follows its last "Outline ", and is the plain style when it has no such word. An unknown name gives nothing.
    static std::optional<TextStyle> TryFind(std::string_view name);
    /// For an unknown name: the plain style, and a failed lookup.
    static TextStyle Named(std::string_view name);
    static void Define(std::string_view name, const TextStyle& style);
};
} // namespace Pourwell
