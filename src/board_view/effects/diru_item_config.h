#pragma once

#include "base/color.h"
#include "base/json.h"

namespace Pourwell::View
{
/// The timings and looks of the four items.
struct DiruItemConfigSO
{
    static constexpr std::string_view ResourcePath = "Settings/DiruItemConfig";

    float freezeDurationSeconds = 10.0f;
    float focusedFillDurationSeconds = 1.2f;
    float itemBarScreenHeightRatio = 0.12f;
    Color dimColor{0.0f, 0.0f, 0.0f, 0.72f};
    /// The name of a template.
    std::string wandVfxPrefab;
    /// The key of a sprite.
    std::string shovelVfxSprite;

    POURWELL_JSON_FIELDS(freezeDurationSeconds, focusedFillDurationSeconds, itemBarScreenHeightRatio, dimColor,
                         wandVfxPrefab, shovelVfxSprite)

    /// The defaults when the settings file is missing.
    static DiruItemConfigSO Load();
};
} // namespace Pourwell::View
