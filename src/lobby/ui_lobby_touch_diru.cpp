/*
 * Plays a short burst of particles where the pointer was pressed, on a canvas layer with its own
 * sorting order. The bursts come from a small pool of slots: each update first releases the slots
 * whose time is up and then serves a new press, so a slot that ends in this frame can be used
 * again at once. Both the end times and the particles run on unscaled time.
 */
#include "lobby/ui_lobby_touch_diru.h"

#include "engine/animation/particle_emitter.h"
#include "engine/canvas/canvas.h"
#include "engine/input/input.h"
#include "engine/scene/time.h"

namespace Pourwell::Lobby
{
namespace
{
ParticleSettings DiruBurst()
{
    // It does not play on enable because Play restarts it. The longest grain lives 0.85 seconds,
    // less than the slot's 1.3, so the burst is over before its slot is released.
    return {.sprites = {Sprites::Find("particles/dot")},
            .playOnEnable = false,
            .unscaledTime = true,
            .bursts = {{0.0f, 22}},
            .shapeSize = {0.3f, 0.3f},
            .spread = 200.0f,
            .lifetime = {0.45f, 0.85f},
            .speed = {1.2f, 3.6f},
            .size = {0.07f, 0.16f},
            .colors = {Color::Hex(0xffe066), Color::Hex(0xfff6d8), Color::Hex(0xf2a93b)},
            .gravity = 9.0f,
            .sizeOverLife = {{0.6f, 1.0f}, {1.0f, 0.0f}}};
}
} // namespace

void UI_LobbyTouchDiru::OnCreate()
{
    _layer = GetRect().CreateChild("TouchDiruLayer").Stretch();
    auto& canvas = _layer->Add<Canvas>();
    canvas.SetOverrideSorting(true);
    canvas.SetSortingOrder(SortingOrder);
}

void UI_LobbyTouchDiru::OnUpdate()
{
    for (const Slot& slot : _slots)
    {
        if (slot.IsBusy() && Time::UnscaledNow() >= slot.endTime)
            slot.Release();
    }
    if (Pointer::WasPressedThisFrame())
        Play(Pointer::Position());
}

void UI_LobbyTouchDiru::OnDisable()
{
    std::ranges::for_each(_slots, &Slot::Release);
}

void UI_LobbyTouchDiru::Play(Vec2 screenPoint)
{
    Slot& slot = TakeSlot();
    slot.effect->Object().SetLocalPosition(_layer->ScreenToLocal(screenPoint));
    slot.effect->SetActive(true);
    slot.effect->Restart();
    slot.endTime = Time::UnscaledNow() + Lifetime;
}

// Prefers an idle slot, then adds one up to the limit of 8. A ninth press during 8 running bursts
// takes over the one that would end first. The reference is good only until the next slot is
// added, since the vector may move.
UI_LobbyTouchDiru::Slot& UI_LobbyTouchDiru::TakeSlot()
{
    if (const auto idle = std::ranges::find(_slots, false, &Slot::IsBusy); idle != _slots.end())
        return *idle;
    if (CountOf(_slots) >= MaxConcurrent)
        return *std::ranges::min_element(_slots, {}, &Slot::endTime);

    UiRect& rect = _layer->CreateChild("TouchDiru");
    _slots.push_back({rect.Add<UiParticles>()});
    rect.Add<ParticleEmitter>(DiruBurst());
    return _slots.back();
}
} // namespace Pourwell::Lobby
