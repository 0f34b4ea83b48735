/*
 * Runs a particle effect in the emitter's own space. Each late update cuts the frame's time into
 * short steps; a step first ages, moves and removes the living particles, then lets the running
 * round add new ones. Every birth goes through Spawn, which holds the cap on their number. Drawing
 * computes size, colour and placement from each particle's age, and gathers the quads in one mesh
 * that is handed over whenever the texture changes.
 */
#include "engine/animation/particle_emitter.h"

#include "base/seeded_random.h"
#include "engine/animation/ui_particles.h"
#include "engine/scene/time.h"

namespace Pourwell
{
namespace
{
constexpr float LongestStep = 0.05f;
// A looping round of no length would take nothing off the time in RunEmission, whose loop would
// then never end.
constexpr float ShortestRound = 0.01f;

float Pick(RandomRange range)
{
    return Random::Range(range.lowest, range.highest);
}

template <typename T>
T PickOne(const std::vector<T>& choices, T fallback)
{
    return choices.empty() ? fallback : choices[Random::Range(0, CountOf(choices))];
}

template <typename T>
T ValueAt(const std::vector<LifeKey<T>>& keys, float life, T fallback)
{
    if (keys.empty())
        return fallback;
    // Before the first key and from the last one on, the end values hold. With keys 1 at 0 and 3
    // at 0.5, a life of 0.25 gives 2 and one of 0.8 gives 3. Since upper_bound passes keys with
    // equal times, the span that is divided by is never zero.
    const auto next = std::ranges::upper_bound(keys, life, {}, &LifeKey<T>::at);
    if (next == keys.begin() || next == keys.end())
        return next == keys.begin() ? keys.front().value : keys.back().value;
    const auto previous = std::prev(next);
    return Lerp(previous->value, next->value, InverseLerp(previous->at, next->at, life));
}

Vec2 PointOf(const ParticleSettings& settings, Vec2 heading)
{
    const Vec2 half = settings.shapeSize * 0.5f;
    // The square root spreads the points evenly over the area, where a plain random factor would
    // crowd them at the centre: a quarter of them fall within half the radius.
    if (settings.shape == EmitterShape::Circle)
        return heading * half * std::sqrt(Random::Value());

    Vec2 point{Random::Range(-half.x, half.x), Random::Range(-half.y, half.y)};
    if (settings.shape == EmitterShape::BoxEdge)
    {
        // Chooses a pair of sides by its share of the outline, then pushes the point out to the
        // nearer side of that pair. A box 3 wide and 1 high gets three quarters of its particles
        // on the top and bottom.
        if (Random::Value() * (half.x + half.y) < half.x)
            point.y = std::copysign(half.y, point.y);
        else
            point.x = std::copysign(half.x, point.x);
    }
    return point;
}
} // namespace

ParticleEmitter::ParticleEmitter(ParticleSettings settings, Sorting sorting) : _settings(std::move(settings))
{
    SetSorting(sorting);
}

void ParticleEmitter::Play(EmitterScope scope)
{
    for (const Ref<ParticleEmitter>& emitter : InScope(scope))
    {
        // An emitter that is already emitting keeps its round time and its owed fraction.
        if (std::exchange(emitter->_emitting, true))
            continue;
        emitter->_roundTime = 0.0f;
        emitter->_owed = 0.0f;
    }
}

void ParticleEmitter::Stop(EmitterScope scope)
{
    for (const Ref<ParticleEmitter>& emitter : InScope(scope))
        emitter->_emitting = false;
}

void ParticleEmitter::Clear(EmitterScope scope)
{
    for (const Ref<ParticleEmitter>& emitter : InScope(scope))
        emitter->_particles.clear();
}

void ParticleEmitter::Restart(EmitterScope scope)
{
    // Stopping comes first because Play passes over an emitter that is still emitting, and its
    // round would not begin again.
    Stop(scope);
    Clear(scope);
    Play(scope);
}

void ParticleEmitter::Emit(int count)
{
    // Ends at the first refusal by Spawn; what the cap turns away is dropped, not made up later.
    for (int emitted = 0; emitted < count && Spawn();)
        ++emitted;
}

void ParticleEmitter::EmitAt(Vec2 worldPoint, std::optional<Vec2> velocity)
{
    // The pointer leads into the particle vector, so it holds only until the next birth or
    // removal.
    Particle* particle = Spawn();
    if (!particle)
        return;
    particle->position = ToWorld().Inverse().MapPoint(worldPoint);
    if (velocity)
        particle->velocity = velocity->Rotated(-Object().Rotation());
}

void ParticleEmitter::Simulate(float seconds)
{
    // A time of 0.12 s becomes three steps of 0.04 s. Zero or negative time gives no steps, so the
    // division below is not reached.
    const int steps = CeilToInt(seconds / LongestStep);
    for (int step = 0; step < steps; ++step)
    {
        // Moving before emitting leaves newborns at their birth position and at age zero until the
        // next step.
        MoveParticles(seconds / static_cast<float>(steps));
        RunEmission(seconds / static_cast<float>(steps));
    }
}

bool ParticleEmitter::IsPlaying(EmitterScope scope)
{
    return std::ranges::any_of(InScope(scope), [](const Ref<ParticleEmitter>& emitter) {
        return emitter->IsActiveAndEnabled() && (emitter->_emitting || !emitter->_particles.empty());
    });
}

float ParticleEmitter::TotalSeconds() const
{
    // The last particle may be born as the round closes and live the longest: a duration of 1, a
    // highest lifetime of 3 and a time scale of 2 give 2 seconds.
    return (_settings.duration + _settings.lifetime.highest) / _settings.timeScale;
}

void ParticleEmitter::Draw(DrawList& list, const Affine& worldToScreen)
{
    if (!_particles.empty() && !Object().GetInParent<UiParticles>())
        DrawParticles(list, worldToScreen, Color::White());
}

void ParticleEmitter::DrawParticles(DrawList& list, const Affine& worldToScreen, Color tint)
{
    const Affine toWorld = ToWorld();
    TexturePtr texture;
    const auto flush = [&] {
        list.Add(_mesh, worldToScreen, texture, GetMaterial(), tint * GetColor());
        _mesh.Clear();
    };
    for (const Particle& particle : _particles)
    {
        // Only neighbours with the same texture share a batch, which keeps the particles in their
        // order of birth.
        if (particle.sprite->texture != texture)
        {
            flush();
            texture = particle.sprite->texture;
        }
        AddQuad(particle, toWorld);
    }
    flush();
}

void ParticleEmitter::OnEnable()
{
    if (_settings.playOnEnable)
        Play(EmitterScope::Alone);
}

void ParticleEmitter::OnDisable()
{
    Stop(EmitterScope::Alone);
    Clear(EmitterScope::Alone);
}

void ParticleEmitter::OnLateUpdate()
{
    const float delta = _settings.unscaledTime ? Time::UnscaledDelta() : Time::Delta();
    // The cap applies before the time scale, so a long hitch is cut short rather than caught up.
    Simulate(std::min(delta, Time::MaxDelta) * _settings.timeScale);
}

std::vector<Ref<ParticleEmitter>> ParticleEmitter::InScope(EmitterScope scope)
{
    if (scope == EmitterScope::Alone)
        return {this};
    return Object().GetAllInChildren<ParticleEmitter>();
}

Affine ParticleEmitter::ToWorld() const
{
    const Ref<UiParticles> host = Object().GetInParent<UiParticles>();
    const float scale = host ? host->ParticleScale() : 1.0f;
    return Object().WorldMatrix() * Affine::From({}, 0.0f, {scale, scale});
}

ParticleEmitter::Particle* ParticleEmitter::Spawn()
{
    if (ParticleCount() >= _settings.maxParticles)
        return nullptr;
    // One heading serves both the starting point and the velocity, which is what makes a circle's
    // particles fly outwards. A direction of 90 with a spread of 60 gives headings from 60 to 120.
    const Vec2 heading = DirectionOf(_settings.direction + Random::Range(-0.5f, 0.5f) * _settings.spread);
    const SpritePtr sprite = PickOne(_settings.sprites, SpritePtr());
    _particles.push_back({
        .sprite = sprite ? sprite : Sprites::White(),
        .birthplace = Object().Position(),
        .position = PointOf(_settings, heading),
        .velocity = heading * Pick(_settings.speed),
        .lifetime = Pick(_settings.lifetime),
        .size = Pick(_settings.size),
        .rotation = Pick(_settings.rotation),
        .spin = Pick(_settings.spin),
        .flutter = Pick(_settings.flutter),
        .color = PickOne(_settings.colors, Color::White()),
    });
    return &_particles.back();
}

void ParticleEmitter::MoveParticles(float seconds)
{
    if (_particles.empty())
        return;
    // Positions and velocities are in the emitter's space, so the fall and drift are turned back
    // by its rotation to stay on the screen's axes.
    const float turn = -Object().Rotation();
    const Vec2 fall = Vec2{0.0f, -_settings.gravity * seconds}.Rotated(turn);
    const Vec2 drift = _settings.drift.Rotated(turn);
    // The exponential makes drag independent of the step: two steps of 0.025 s keep as much speed
    // as one of 0.05 s.
    const float keptSpeed = std::exp(-_settings.drag * seconds);
    for (Particle& particle : _particles)
    {
        particle.age += seconds;
        particle.velocity = particle.velocity * keptSpeed + fall;
        // Drift is added to the movement alone; within the velocity, drag would wear it down.
        particle.position += (particle.velocity + drift) * seconds;
        particle.rotation += particle.spin * seconds;
    }
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void ParticleEmitter::RunEmission(float seconds)
{
    const float duration = std::max(_settings.duration, ShortestRound);
    // Each pass covers at most one round. At 0.98 of a 1 s round, a step of 0.05 s closes the
    // round and leaves 0.03 s, which a looping emitter spends on the next.
    while (_emitting && seconds > 0.0f)
    {
        const float end = _roundTime + seconds;
        for (const ParticleBurst& burst : _settings.bursts)
        {
            // Including the start but not the end makes a burst on the border of two steps fire
            // once. One exactly at the duration still fires, because the round closes only when
            // the time goes past it.
            if (burst.time >= _roundTime && burst.time < end && burst.time <= duration)
                Emit(burst.count);
        }
        // Pays only for time inside the round. At a rate of 30, a step of 0.05 s owes 1.5: one
        // particle now, and two in the next step.
        _owed += _settings.rate * Clamp(duration - _roundTime, 0.0f, seconds);
        const int due = FloorToInt(_owed);
        _owed -= static_cast<float>(due);
        Emit(due);

        const bool roundEnded = end > duration;
        seconds = roundEnded ? end - duration : 0.0f;
        _roundTime = roundEnded ? 0.0f : end;
        _emitting = !roundEnded || _settings.loop;
    }
}

void ParticleEmitter::AddQuad(const Particle& particle, Affine toWorld)
{
    // Only the origin is replaced; rotation and scale still follow the emitter as it is now.
    if (_settings.worldSpace)
        toWorld.origin = particle.birthplace;
    const float life = InverseLerp(0.0f, particle.lifetime, particle.age);
    const Sprite& sprite = *particle.sprite;
    const float longerSide = particle.size * ValueAt(_settings.sizeOverLife, life, 1.0f);
    // Fits the longer side and keeps the proportions: a 200 by 100 sprite at 0.2 becomes 0.2 by
    // 0.1.
    Vec2 size = sprite.size * (longerSide / std::max(sprite.size.x, sprite.size.y));
    // The cosine narrows the width to nothing and then mirrors it. A flutter of 0.5 is edge-on at
    // 0.5 s and fully mirrored at 1 s.
    size.x *= std::cos(2.0f * Pi * particle.flutter * particle.age);
    Color color = particle.color * ValueAt(_settings.colorOverLife, life, Color::White());
    color.a *= ValueAt(_settings.alphaOverLife, life, 1.0f);

    const std::size_t firstVertex = _mesh.vertices.size();
    // A unit square shifted by the pivot, so that the placement scales and turns the sprite about
    // its pivot.
    _mesh.AddSprite(sprite, {-sprite.pivot.x, -sprite.pivot.y, 1.0f, 1.0f}, color.ToBytes());
    const Affine placement = toWorld * Affine::From(particle.position, particle.rotation, size);
    for (Vertex& vertex : std::span(_mesh.vertices).subspan(firstVertex))
        vertex.position = placement.MapPoint(vertex.position);
}
} // namespace Pourwell
