#pragma once

#include "engine/canvas/ui_rect.h"

namespace Pourwell::Team
{
/// The coins that a sent life earns, rising from the button that sent it and fading out. Several may float at once.
namespace TeamGoldGain
{
inline constexpr std::string_view Text = "Text";
inline constexpr float Rise = 70.0f;
inline constexpr float FadeIn = 0.15f;
inline constexpr float Hold = 0.45f;
inline constexpr float FadeOut = 0.4f;
/// How long one floats.
inline constexpr float Seconds = 1.0f;

/// The hidden piece that the floats copy: a coin and its "+N".
void BuildTemplate(UiRect& parent, std::string name);
/// At a point of the template's parent; nothing for no gold.
void Play(UiRect* gainTemplate, Vec2 position, int gold);
} // namespace TeamGoldGain
} // namespace Pourwell::Team
