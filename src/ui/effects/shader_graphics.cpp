/*
 * Draws each effect as one quad that carries its parameters as vertex data next to the tint, and
 * leaves the motion to the material's shader. A firework passes its birth time, seed and length,
 * and switches its object off once that length has passed. Rays pass the values last given to
 * Configure and have no end.
 */
#include "ui/effects/shader_graphics.h"

#include "base/seeded_random.h"
#include "engine/scene/time.h"

namespace Pourwell
{
void UiFireworkGraphic::Play(Color tint)
{
    SetActive(true);
    _bornAt = Time::UnscaledNow();
    _seed = Random::Range(0.0f, 2.0f * Pi);
    SetColor(tint);
}

bool UiFireworkGraphic::Playing() const
{
    // _bornAt starts at -Seconds, so a graphic that was never played counts as finished even at
    // time 0, and OnUpdate hides it.
    return IsActiveAndEnabled() && Time::UnscaledNow() - _bornAt < Seconds;
}

void UiFireworkGraphic::FillMesh(Mesh& mesh)
{
    mesh.AddRect(GetRect().LocalRect(), Mesh::WholeTexture, GetColor().ToBytes(), {_bornAt, _seed, Seconds});
}

void UiFireworkGraphic::OnEnable()
{
    SetMaterial(Material::Load("UI/UiFirework"));
}

void UiFireworkGraphic::OnUpdate()
{
    if (!Playing())
        SetActive(false);
}

void UiRaysGraphic::Configure(float rayStrength, int rayCount, float speed, Color tint, float phase)
{
    _rayStrength = rayStrength;
    _rayCount = rayCount;
    _speed = speed;
    _phase = phase;
    SetColor(tint);
}

void UiRaysGraphic::FillMesh(Mesh& mesh)
{
    const Vec4 data{_rayStrength, static_cast<float>(_rayCount), _speed, _phase};
    mesh.AddRect(GetRect().LocalRect(), Mesh::WholeTexture, GetColor().ToBytes(), data);
}

void UiRaysGraphic::OnEnable()
{
    SetMaterial(Material::Load("UI/UiRays"));
}
} // namespace Pourwell
