#pragma once

#include "engine/render/material.h"
#include "engine/render/sprite.h"

namespace Pourwell
{
/// A number drawn anew for each particle: 2.0f, or {1.0f, 3.0f}.
struct RandomRange
{
    float lowest;
    float highest;

    constexpr RandomRange(float value = 0.0f) : lowest(value), highest(value) {}
    constexpr RandomRange(float from, float to) : lowest(from), highest(to) {}

    constexpr RandomRange operator*(float factor) const { return {lowest * factor, highest * factor}; }
};

/// A value at a moment of a particle's life, from 0 to 1. Keys come in order, and are joined by straight lines.
template <typename T>
struct LifeKey
{
    float at = 0.0f;
    T value{};
};

struct ParticleBurst
{
    float time = 0.0f;
    int count = 0;
};

enum class EmitterShape
{
    /// An ellipse. Its particles fly away from its centre, within the spread.
    Circle,
    Box,
    BoxEdge
};

/// How an emitter behaves. Lengths are in its object's units, angles in degrees and times in seconds.
struct ParticleSettings
{
    /// Each particle takes one at random; without any it is a square.
    std::vector<SpritePtr> sprites;

    /// The length of one round of emission.
    float duration = 1.0f;
    bool loop = false;
    bool playOnEnable = true;
    bool unscaledTime = false;
    float timeScale = 1.0f;
    /// Particles stay where they were born when the emitter moves on.
    bool worldSpace = false;
    int maxParticles = 1000;

    /// Per second.
    float rate = 0.0f;
    std::vector<ParticleBurst> bursts;
    EmitterShape shape = EmitterShape::Circle;
    Vec2 shapeSize;
    /// Particles leave within half the spread to either side of the direction.
    float direction = 90.0f;
    float spread = 360.0f;

    RandomRange lifetime = 1.0f;
    RandomRange speed = 1.0f;
    /// The longer side of the sprite.
    RandomRange size = 0.2f;
    RandomRange rotation;
    /// Per second.
    RandomRange spin;
    /// Turns per second about the particle's own upright axis, as falling paper makes.
    RandomRange flutter;
    /// Each particle takes one at random.
    std::vector<Color> colors{Color::White()};

    /// An acceleration down the screen, however the emitter is turned.
    float gravity = 0.0f;
    /// How fast particles slow down: 1 takes about two thirds of the speed each second.
    float drag = 0.0f;
    /// A steady velocity of all particles, on the screen's axes.
    Vec2 drift;
    /// Factors on the size, colour and alpha that a particle was born with.
    std::vector<LifeKey<float>> sizeOverLife;
    std::vector<LifeKey<Color>> colorOverLife;
    std::vector<LifeKey<float>> alphaOverLife;
};
} // namespace Pourwell
