#pragma once

#include "engine/canvas/graphic.h"

// Graphics that are one quad, which a shader animates on unscaled time. They take no hits.
namespace Pourwell
{
/// One burst of a firework, after which it hides its object.
class UiFireworkGraphic final : public Graphic
{
public:
    static constexpr float Seconds = 1.15f;

    UiFireworkGraphic() { SetHitTarget(false); }

    void Play(Color tint);
    bool Playing() const;

    void FillMesh(Mesh& mesh) override;

protected:
    void OnEnable() override;
    void OnUpdate() override;

private:
    float _bornAt = -Seconds;
    float _seed = 0.0f;
};

/// Turning rays of light, behind a reward.
class UiRaysGraphic final : public Graphic
{
public:
    UiRaysGraphic() { SetHitTarget(false); }

    void Configure(float rayStrength, int rayCount, float speed, Color tint, float phase);

    void FillMesh(Mesh& mesh) override;

protected:
    void OnEnable() override;

private:
    float _rayStrength = 1.0f;
    int _rayCount = 12;
    float _speed = 0.35f;
    float _phase = 0.0f;
};
} // namespace Pourwell
