#pragma once

#include "engine/animation/ui_particles.h"

namespace Pourwell::Lobby
{
/// Throws a few grains of diru under the finger at every press.
class UI_LobbyTouchDiru final : public UiComponent
{
public:
    static constexpr int SortingOrder = 4000;
    static constexpr float Lifetime = 1.3f;
    static constexpr int MaxConcurrent = 8;

protected:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDisable() override;

private:
    /// It is busy while its effect's object is active.
    struct Slot
    {
        Ref<UiParticles> effect;
        float endTime = 0.0f;

        bool IsBusy() const { return effect->Object().IsActiveSelf(); }
        void Release() const { effect->SetActive(false); }
    };

    void Play(Vec2 screenPoint);
    Slot& TakeSlot();

    std::vector<Slot> _slots;
    Ref<UiRect> _layer;
};
} // namespace Pourwell::Lobby
