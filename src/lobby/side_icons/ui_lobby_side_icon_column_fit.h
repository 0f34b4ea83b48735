#pragma once

#include "engine/canvas/ui_layout.h"

namespace Pourwell::Lobby
{
namespace LobbySideIconColumnScale
{
float Fit(float contentHeight, float availableHeight, float minScale, float maxScale);
} // namespace LobbySideIconColumnScale

/// Shrinks a column of icons to the height that it has, within limits.
class UI_LobbySideIconColumnFit final : public LayoutController
{
public:
    static constexpr float MinScale = 0.6f;
    static constexpr float MaxScale = 1.0f;

protected:
    void Arrange(Axis axis) override;
    bool SizesItself() const override { return false; }
};
} // namespace Pourwell::Lobby
