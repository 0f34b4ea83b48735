#pragma once

#include "engine/render/world_sprite.h"

#include <span>

namespace Pourwell::View
{
/// One row of diru that the shovel digs out: its ends in the world, and its times from the use of the item.
struct ShovelSweepPath
{
    Vec2 From;
    Vec2 To;
    float StartSeconds = 0.0f;
    float EndSeconds = 0.0f;
};

struct ShovelPose
{
    Vec2 tipPosition;
    float angleDegrees = 0.0f;
    float alpha = 1.0f;
    bool movingRight = true;
};

/// The FocusedFill item on the board: a shovel that digs along each sweep and hops to the next.
class MagnetItemVfxPlayer final : public Component
{
public:
    using Sweeps = std::span<const ShovelSweepPath>;

    void PlaySweeps(std::vector<ShovelSweepPath> sweeps);
    bool IsPlaying() const { return Object().ChildCount() > 0; }

    // These need at least one sweep.
    static float TotalSeconds(Sweeps sweeps);
    static float SweepBegin(const ShovelSweepPath& sweep);
    static float SweepEnd(const ShovelSweepPath& sweep);
    static float HopSeconds(Sweeps sweeps, size_t index);
    static Vec2 SweepPoint(const ShovelSweepPath& sweep, float u);
    static ShovelPose EvaluatePose(Sweeps sweeps, float time);
    static void Apply(WorldSprite& shovel, Sweeps sweeps, float time);

private:
    bool _loggedMissingSprite = false;
};
} // namespace Pourwell::View
