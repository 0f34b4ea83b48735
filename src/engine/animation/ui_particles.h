#pragma once

#include "engine/animation/particle_emitter.h"
#include "engine/canvas/graphic.h"

namespace Pourwell
{
/// Shows the emitters on and below its object on a canvas, at this object's place in the drawing order. It takes no
/// hits.
class UiParticles : public Graphic
{
public:
    static constexpr float DefaultParticleScale = 100.0f;

    explicit UiParticles(float particleScale = DefaultParticleScale);

    /// How many canvas units one unit of the emitters' settings is. The positions of their objects are not scaled.
    float ParticleScale() const { return _particleScale; }
    void SetParticleScale(float scale) { _particleScale = scale; }

    /// The active ones.
    std::vector<Ref<ParticleEmitter>> Emitters() const;
    void Play();
    void Stop();
    void Clear();
    void Restart();
    bool IsPlaying() const;

    void Draw(DrawList& list, const Affine& toScreen, Color tint) override;

private:
    void ForEachEmitter(void (ParticleEmitter::*action)(EmitterScope));

    float _particleScale;
};
} // namespace Pourwell
