/*
 * Plays the entrance clip and, at its cue, runs the dimming of the light and the leak onto the
 * trophy. A trigger set on the animator is taken up in its next update, which plays the clip on
 * the rig; the rig's clip event then calls DimLightOn, and the light's own updates walk both
 * curves until Duration is reached. The light writes only to its private material copies, made on
 * first need, so other graphics with the same materials stay as they are.
 */
#include "events/arena/ui/arena_entrance.h"

#include "engine/animation/particle_emitter.h"
#include "engine/canvas/graphic.h"
#include "engine/scene/time.h"

namespace Pourwell::Arena
{
namespace
{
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
    // Both are needed before anything is shown; a copy already made is kept, and a missing one is
    // tried again at the next call.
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
    // With no length the update runs at once and shows the end values within this call, before any
    // division by Duration.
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
    // Shown before the delta is added, so the first frame has t = 0; with Duration 2 and 0.5
    // elapsed, t is 0.25.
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
    // The values that the default curves have at 0, so a later DimLightOn starts without a jump.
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

void ArenaEntranceAnimator::OnCreate()
{
    if (_scene)
        _scene->ClipEvent.Add(this, &ArenaEntranceAnimator::OnClipEvent);
}

void ArenaEntranceAnimator::OnDestroy()
{
    if (_scene)
        _scene->ClipEvent.Remove(this);
}

void ArenaEntranceAnimator::SetTrigger(std::string_view trigger)
{
    if (trigger == EnterTrigger)
        _entering = true;
}

void ArenaEntranceAnimator::ResetTrigger(std::string_view trigger)
{
    if (trigger == EnterTrigger)
        _entering = false;
}

void ArenaEntranceAnimator::OnUpdate()
{
    // The trigger is used up even without a scene, so one SetTrigger plays the clip at most once;
    // a ResetTrigger before this update cancels it.
    if (!std::exchange(_entering, false) || !_scene)
        return;
    _scene->Play(EnterClipName, false, 0.0f);
}

void ArenaEntranceAnimator::Rebind()
{
    if (_scene)
        _scene->Stop();
}

void ArenaEntranceAnimator::SetUnscaledTime(bool unscaled)
{
    if (_scene)
        _scene->SetUnscaledTime(unscaled);
}

std::optional<float> ArenaEntranceAnimator::ClipLength(std::string_view clip) const
{
    if (!_scene || !_scene->HasClip(clip))
        return std::nullopt;
    return _scene->ClipDuration(clip);
}

void ArenaEntranceAnimator::OnClipEvent(const std::string& name)
{
    if (name == LightOnEvent && _light)
        _light->DimLightOn();
}
} // namespace Pourwell::Arena
