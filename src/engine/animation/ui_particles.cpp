/*
 * Draws and controls the particle emitters at and below a canvas object as one group. Emitters
 * gathers them afresh for each call, and the playback methods, IsPlaying and Draw all go through
 * that list, so emitters added later are included.
 */
#include "engine/animation/ui_particles.h"

namespace Pourwell
{
UiParticles::UiParticles(float particleScale) : _particleScale(particleScale)
{
    SetHitTarget(false);
}

std::vector<Ref<ParticleEmitter>> UiParticles::Emitters() const
{
    std::vector<Ref<ParticleEmitter>> emitters = Object().GetAllInChildren<ParticleEmitter>();
    // Drops emitters whose nearest UiParticles is another one. A nested UiParticles handles those
    // itself, and they would otherwise be drawn twice.
    std::erase_if(emitters, [this](const Ref<ParticleEmitter>& emitter) {
        return emitter->Object().GetInParent<UiParticles>().Get() != this;
    });
    return emitters;
}

void UiParticles::Play()
{
    ForEachEmitter(&ParticleEmitter::Play);
}

void UiParticles::Stop()
{
    ForEachEmitter(&ParticleEmitter::Stop);
}

void UiParticles::Clear()
{
    ForEachEmitter(&ParticleEmitter::Clear);
}

void UiParticles::Restart()
{
    ForEachEmitter(&ParticleEmitter::Restart);
}

bool UiParticles::IsPlaying() const
{
    return std::ranges::any_of(
        Emitters(), [](const Ref<ParticleEmitter>& emitter) { return emitter->IsPlaying(EmitterScope::Alone); });
}

void UiParticles::Draw(DrawList& list, const Affine& toScreen, Color tint)
{
    // Undoes this object's world matrix, then applies its canvas matrix, so world positions end up
    // relative to the object on the canvas.
    const Affine worldToScreen = toScreen * Object().WorldMatrix().Inverse();
    for (const Ref<ParticleEmitter>& emitter : Emitters())
    {
        if (emitter->IsActiveAndEnabled())
            emitter->DrawParticles(list, worldToScreen, tint * GetColor());
    }
}

void UiParticles::ForEachEmitter(void (ParticleEmitter::*action)(EmitterScope))
{
    // The list already holds the emitters further down, so each is addressed alone.
    for (const Ref<ParticleEmitter>& emitter : Emitters())
        ((*emitter).*action)(EmitterScope::Alone);
}
} // namespace Pourwell
