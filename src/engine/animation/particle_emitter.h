#pragma once

#include "engine/animation/particle_settings.h"
#include "engine/render/drawable.h"

namespace Pourwell
{
/// Whether a call also reaches the emitters below the object.
enum class EmitterScope
{
    WithChildren,
    Alone
};

/// Emits, moves and draws particles: in the world, or on a canvas when a UiParticles is on or above its object.
/// Disabling it removes its particles.
class ParticleEmitter : public Drawable
{
public:
    explicit ParticleEmitter(ParticleSettings settings = {}, Sorting sorting = {});

    /// May be changed at any time.
    ParticleSettings& Settings() { return _settings; }
    const ParticleSettings& Settings() const { return _settings; }

    /// Starts a round of emission, unless one is running.
    void Play(EmitterScope scope = EmitterScope::WithChildren);
    /// Ends the emission; the particles live on.
    void Stop(EmitterScope scope = EmitterScope::WithChildren);
    /// Removes the particles.
    void Clear(EmitterScope scope = EmitterScope::WithChildren);
    /// Stops, clears and plays.
    void Restart(EmitterScope scope = EmitterScope::WithChildren);

    void Emit(int count);
    /// One particle at a point of the world. The velocity, like the settings' speed, is in the emitter's units, but
    /// it is on the world's axes; without one the settings give it.
    void EmitAt(Vec2 worldPoint, std::optional<Vec2> velocity = {});
    /// Moves time on, as each frame does. For showing a steady effect that is already under way.
    void Simulate(float seconds);

    bool IsEmitting() const { return _emitting; }
    /// Emitting, or with particles left.
    bool IsPlaying(EmitterScope scope = EmitterScope::WithChildren);
    int ParticleCount() const { return CountOf(_particles); }
    /// After this long a round that does not loop has left nothing.
    float TotalSeconds() const;

    void Draw(DrawList& list, const Affine& worldToScreen) override;
    void DrawParticles(DrawList& list, const Affine& worldToScreen, Color tint);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;

private:
    struct Particle
    {
        SpritePtr sprite;
        /// Where in the world the emitter was at its birth.
        Vec2 birthplace;
        Vec2 position;
        Vec2 velocity;
        float age = 0.0f;
        float lifetime = 0.0f;
        float size = 0.0f;
        float rotation = 0.0f;
        float spin = 0.0f;
        float flutter = 0.0f;
        Color color;
    };

    std::vector<Ref<ParticleEmitter>> InScope(EmitterScope scope);
    Affine ToWorld() const;
    Particle* Spawn();
    void MoveParticles(float seconds);
    void RunEmission(float seconds);
    void AddQuad(const Particle& particle, Affine toWorld);

    ParticleSettings _settings;
    std::vector<Particle> _particles;
    Mesh _mesh;
    bool _emitting = false;
    float _roundTime = 0.0f;
    /// The fraction of a particle that the rate has not yet paid out.
    float _owed = 0.0f;
};
} // namespace Pourwell
