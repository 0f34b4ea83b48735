#pragma once

#include "base/vectors.h"

#include <array>
#include <string_view>

/// The beach behind the game: a picture of diru, and two layers of sea that hang from the top edge.
namespace Pourwell::View::BeachWaveLook
{
inline constexpr std::string_view DiruSpriteKey = "board/backdrop/beach";
inline constexpr std::string_view SeaSpriteKey = "board/backdrop/sea";

/// A layer is this much wider than the area that it covers.
inline constexpr float Overscan = 1.12f;
/// Of a layer's height.
inline constexpr float SwayRatio = 0.1f;
/// Of half the area's width.
inline constexpr float DriftRatio = 0.05f;
/// The share of a layer that is still above the top edge when it has swayed lowest.
inline constexpr float TopBleed = 0.02f;

struct Layer
{
    std::string_view Name;
    float Scale;
    float Alpha;
    float SwayScale;
    float DriftSign;
    /// In seconds.
    float Period;
    /// A share of the period.
    float Phase;
};

/// Back first.
inline constexpr std::array Layers{
    Layer{"Sea_Back", 1.08f, 0.5f, 1.45f, -1.0f, 6.7f, 0.37f},
    Layer{"Sea_Front", 1.0f, 1.0f, 1.0f, 1.0f, 4.2f, 0.0f},
};

constexpr float AnchorY(float halfHeight, float layerHeight, float sway)
{
    return halfHeight - (0.5f - TopBleed) * layerHeight + sway;
}

/// The scale at which a picture covers an area.
constexpr float CoverScale(Vec2 pictureSize, Vec2 areaSize)
{
    constexpr float Tiny = 0.0001f;
    return std::max(areaSize.x / std::max(pictureSize.x, Tiny), areaSize.y / std::max(pictureSize.y, Tiny));
}
} // namespace Pourwell::View::BeachWaveLook
