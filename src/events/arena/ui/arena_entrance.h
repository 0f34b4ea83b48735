#pragma once

#include "engine/animation/ui_rig.h"
#include "engine/render/material.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"
#include "ui/kit/kit.h"

#include <string_view>

namespace Pourwell
{
class ParticleEmitter;
}

namespace Pourwell::Arena
{
/// The light of the Arena's entrance: it dims a spot of light and lets light leak onto the trophy, each through a
/// float of a private copy of its material, and bursts stars.
class ArenaEntranceLight final : public Component
{
public:
    static constexpr std::string_view FloatPropertyId = "_Float";
    static constexpr std::string_view LeakPropertyId = "_Leak";

    Ref<UiRect> DimLight;
    Ref<UiRect> Trophy;
    Ref<ParticleEmitter> Star;
    float Duration = 2.0f;
    Curve LengthCurve{{{0.0f, 1.0f}, {0.5f, 0.2f}, {1.0f, 0.2f}}};
    Curve LightLeakCurve{{{0.0f, -0.1f}, {0.5f, -0.1f}, {1.0f, 0.6f}}};

    void DimLightOn();
    void DimReset();

    /// Of the private copies; none until they are made.
    float LightLength() const;
    float LightLeak() const;

private:
    void OnUpdate() override;
    bool EnsureMaterials();
    void Show(float t);

    MaterialPtr _dimMaterial;
    MaterialPtr _trophyMaterial;
    /// How far the dimming has come, while it runs.
    std::optional<float> _dimElapsed;
};

/// The entrance scene of the intro: a rig whose clip plays when its trigger is set, the trophy swelling and the light
/// coming on at the clip's cue; a rebind puts it back in its first pose.
class ArenaEntranceAnimator final : public UiComponent
{
public:
    static constexpr std::string_view RigName = "arena_entrance";
    static constexpr std::string_view EnterTrigger = "EnterArena";
    static constexpr std::string_view EnterClipName = "Anim_EnterArena";
    /// The cue of the clip at which the light comes on.
    static constexpr std::string_view LightOnEvent = "light_on";

    /// The scene's clips are those of its rig; the light comes on at the clip's cue.
    ArenaEntranceAnimator(UiRig& scene, ArenaEntranceLight& light) : _scene(scene), _light(light) {}

    void SetTrigger(std::string_view trigger);
    void ResetTrigger(std::string_view trigger);
    /// Back to the first pose, at time 0.
    void Rebind();
    void SetUnscaledTime(bool unscaled);
    /// The length of a clip of its controller; none for an unknown one, or without a rig.
    std::optional<float> ClipLength(std::string_view clip) const;

private:
    void OnCreate() override;
    void OnDestroy() override;
    /// A trigger is taken up by the next frame, as a state machine takes it.
    void OnUpdate() override;
    void OnClipEvent(const std::string& name);

    Ref<UiRig> _scene;
    Ref<ArenaEntranceLight> _light;
    bool _entering = false;
};
} // namespace Pourwell::Arena
