#pragma once

#include "engine/canvas/graphic.h"

#include <memory>
#include <vector>

namespace Pourwell
{
/// When each grain of the curtain goes, from 0 to 1, laid out as the mask texture that the curtain draws with.
struct GrainMask
{
    Vec2Int size;
    /// Row by row, from the texture's first row.
    std::vector<float> levels;

    /// At a texture coordinate, sampled as the curtain's point-filtered texture is.
    float At(Vec2 uv) const;
};

/// Takes the touches over the curtain's picture. While the curtain closes and while it stands, that is every touch;
/// once it drains, a touch passes where no grain is drawn any more, to whatever the curtain has uncovered there.
class UI_CurtainHits final : public HitArea
{
public:
    void TakeEveryTouch() { _draining.reset(); }
    /// The grains whose level lies below the rate are gone, as the curtain's shader leaves them out.
    void PassWhereDrained(std::shared_ptr<const GrainMask> mask, float rate);

    bool IsHitAt(Vec2 point) const override;

private:
    struct Draining
    {
        std::shared_ptr<const GrainMask> mask;
        float rate = 0.0f;
    };

    std::optional<Draining> _draining;
};
} // namespace Pourwell
