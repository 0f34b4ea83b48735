#pragma once

#include "base/color.h"
#include "base/json.h"
#include "engine/scene/component.h"
#include "simulation/frames/frame_boundary_map.h"
#include "simulation/frames/frame_gimmicks.h"

namespace Pourwell
{
class WorldSprite;
class WorldText;
} // namespace Pourwell

namespace Pourwell::View
{
/// The look of the glass.
struct FrameGlassConfigSO
{
    static constexpr std::string_view ResourcePath = "Settings/FrameGlassConfig";

    float fillAlpha = 0.75f;
    Color fillTint = Color::White();
    float wallAlpha = 1.0f;
    float countFontSize = 0.55f;

    POURWELL_JSON_FIELDS(fillAlpha, fillTint, wallAlpha, countFontSize)

    /// The defaults when the settings file is missing.
    static FrameGlassConfigSO Load();
};

/// The pane over a frame, with the number of fills that it takes to break it.
class FrameGlassView final : public Component
{
public:
    static std::string WallSpriteKey(std::string_view innerWallSpriteName);
    /// In mask cells: the middle of a full rectangle, else the cell that lies deepest inside.
    static Vec2 CountAnchor(const Core::FrameMaskData& mask);

    void Bind(Core::FrameGimmicks& gimmicks, const Core::FrameBoundaryMap& boundaries,
              const FrameGlassConfigSO& config);
    void SetCount(int remaining);
    void ApplyConfig(const FrameGlassConfigSO& config);

private:
    void OnGlassChanged(int remaining);

    Ref<SceneObject> _pane;
    Ref<WorldSprite> _glass;
    std::vector<Ref<WorldSprite>> _wallPieces;
    Ref<WorldText> _countText;
    Vec2 _center;
};
} // namespace Pourwell::View
