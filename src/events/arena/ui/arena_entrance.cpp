#include "events/arena/ui/arena_entrance.h"

#include "engine/animation/particle_emitter.h"
#include "engine/canvas/graphic.h"
#include "engine/scene/time.h"

namespace Pourwell::Arena
{
namespace
{
/// The light comes on this far into the entrance clip.
constexpr float LightOnAt = 0.2f;
constexpr float TrophySwell = 1.25f;

/// A private copy of the material of the rect's graphic, given to it; none without a graphic or a material.
MaterialPtr CopyMaterialOf(const Ref<UiRect>& rect)
{
    if (!rect)
        return nullptr;
    const Ref<Graphic> graphic = rect->Object().Get<Graphic>();
    if (!graphic || !graphic->GetMaterial())
        return nullptr;
    MaterialPtr copy = graphic->GetMaterial()->Copy();
    graphic->SetMaterial(copy);
    return copy;
}
} // namespace

bool ArenaEntranceLight::EnsureMaterials()
{
    if (!_dimMaterial)
        _dimMaterial = CopyMaterialOf(DimLight);
    if (!_trophyMaterial)
        _trophyMaterial = CopyMaterialOf(Trophy);
    return _dimMaterial && _trophyMaterial;
}

void ArenaEntranceLight::DimLightOn()
{
    if (!EnsureMaterials())
        return;
    if (Star)
        Star->Play();
    _dimElapsed.reset();
    if (!IsActiveAndEnabled())
        return;
    _dimElapsed = 0.0f;
    if (Duration <= 0.0f)
        OnUpdate();
}

void ArenaEntranceLight::OnUpdate()
{
    if (!_dimElapsed)
        return;
    if (*_dimElapsed >= Duration)
    {
        Show(1.0f);
        _dimElapsed.reset();
        return;
    }
    Show(*_dimElapsed / Duration);
    *_dimElapsed += Time::UnscaledDelta();
}

void ArenaEntranceLight::Show(float t)
{
    _dimMaterial->Set(FloatPropertyId, LengthCurve(t));
    _trophyMaterial->Set(LeakPropertyId, LightLeakCurve(t));
}

void ArenaEntranceLight::DimReset()
{
    _dimElapsed.reset();
    if (Star)
    {
        Star->Stop();
        Star->Clear();
    }
    if (!EnsureMaterials())
        return;
    _dimMaterial->Set(FloatPropertyId, 1.0f);
    _trophyMaterial->Set(LeakPropertyId, -0.1f);
}

float ArenaEntranceLight::LightLength() const
{
    return _dimMaterial ? _dimMaterial->Get(FloatPropertyId).x : 0.0f;
}

float ArenaEntranceLight::LightLeak() const
{
    return _trophyMaterial ? _trophyMaterial->Get(LeakPropertyId).x : 0.0f;
}

void ArenaEntranceAnimator::SetTrigger(std::string_view trigger)
{
    if (trigger != EnterTrigger)
        return;
    _clip.Kill();
    Sequence clip(*this);
    clip.InsertCallback(LightOnAt, [light = Light] {
        if (light)
            light->DimLightOn();
    });
    if (Trophy)
    {
        const float half = EnterClipSeconds / 2.0f;
        clip.Insert(0.0f, Tween::Scale(Trophy->Object(), TrophySwell, half).Ease(Ease::OutBack))
            .Insert(half, Tween::Scale(Trophy->Object(), 1.0f, half).Ease(Ease::InOutQuad));
    }
    _clip = clip.Unscaled();
}

void ArenaEntranceAnimator::ResetTrigger(std::string_view trigger)
{
    if (trigger == EnterTrigger)
        _clip.Kill();
}

void ArenaEntranceAnimator::Rebind()
{
    _clip.Kill();
    if (Trophy)
        Trophy->Object().SetLocalScale(1.0f);
}

std::optional<float> ArenaEntranceAnimator::ClipLength(std::string_view clip) const
{
    return clip == EnterClipName ? std::optional(EnterClipSeconds) : std::nullopt;
}
} // namespace Pourwell::Arena
