/*
 * Picks random points on the rectangle around an image or a world sprite and has the object's
 * ParticleEmitter emit there. Bursts and the continuous rate both scale with the perimeter and
 * both end in Emit. Points are worked out in the source's own space and converted to world space
 * for the emitter.
 */
#include "ui/effects/sprite_outline_emitter.h"

#include "base/seeded_random.h"
#include "engine/animation/particle_emitter.h"
#include "engine/render/world_sprite.h"
#include "engine/scene/time.h"

namespace Pourwell
{
namespace
{
struct OutlinePoint
{
    Vec2 position;
    Vec2 normal;
};

/// The point that far along the edges, counter-clockwise from the lower left corner.
OutlinePoint PointAlong(const Rect& rect, float length)
{
    // Walks side by side, using up the length. On a 4 by 2 rectangle, length 5 uses up the bottom
    // side and leaves 1, which lands 1 up the right side with a normal to the right. The left side
    // needs no turn of the loop, as it takes whatever is left after three sides.
    Vec2 corner = rect.Min();
    Vec2 direction{1.0f, 0.0f};
    for (const float side : {rect.width, rect.height, rect.width})
    {
        if (length <= side)
            break;
        length -= side;
        corner += direction * side;
        direction = direction.Perpendicular();
    }
    return {corner + direction * length, -direction.Perpendicular()};
}

float Jittered(float value, float jitter)
{
    return value + Random::Range(-jitter, jitter);
}
} // namespace

void SpriteOutlineEmitter::SetSource(Image& image)
{
    // Setting one kind of source clears the other, because Outline prefers the image whenever
    // there is one.
    _sourceImage = image;
    _source = nullptr;
}

void SpriteOutlineEmitter::SetSource(WorldSprite& sprite)
{
    _sourceImage = nullptr;
    _source = sprite;
}

float SpriteOutlineEmitter::Perimeter() const
{
    const Rect outline = Outline();
    return outline.IsEmpty() ? 0.0f : 2.0f * (outline.width + outline.height);
}

int SpriteOutlineEmitter::ResolvedBurstCount() const
{
    // The upper limit is applied last, so it wins over burstMin. At 8 per unit, a perimeter of 0.5
    // gives 4, which a burstMin of 8 raises to 8 and a burstMax of 5 cuts to 5.
    const int count = std::max(RoundToInt(_settings.burstPerUnit * Perimeter()), _settings.burstMin);
    return _settings.burstMax >= 1 ? std::min(count, _settings.burstMax) : count;
}

void SpriteOutlineEmitter::Emit(int count)
{
    const Ref<ParticleEmitter> emitter = Object().Get<ParticleEmitter>();
    const float perimeter = Perimeter();
    if (!emitter || perimeter <= 0.0f)
        return;
    const Rect outline = Outline();
    // A positive perimeter means that a source is set, so without an image there is a sprite to
    // read.
    const SceneObject& source = _sourceImage ? _sourceImage->Object() : _source->Object();
    for (int particle = 0; particle < count; ++particle)
    {
        const auto [position, normal] = PointAlong(outline, Random::Value() * perimeter);
        std::optional<Vec2> velocity;
        if (_settings.outwardSpeed != 0.0f || _settings.outwardSpeedJitter != 0.0f)
            velocity =
                normal.Rotated(source.Rotation()) * Jittered(_settings.outwardSpeed, _settings.outwardSpeedJitter);
        const Vec2 birthplace = position + normal * Jittered(_settings.padding, _settings.paddingJitter);
        emitter->EmitAt(source.LocalToWorld(birthplace), velocity);
    }
}

void SpriteOutlineEmitter::OnUpdate()
{
    if (_settings.ratePerUnit <= 0.0f)
        return;
    // The fraction is carried over, or low rates would never emit. At 0.5 particles a frame, every
    // second frame emits one.
    _emitCarry += _settings.ratePerUnit * Perimeter() * Time::Delta();
    const int due = FloorToInt(_emitCarry);
    _emitCarry -= static_cast<float>(due);
    Emit(due);
}

Rect SpriteOutlineEmitter::Outline() const
{
    if (_sourceImage)
        return _sourceImage->PictureRect();
    return _source ? _source->LocalBounds() : Rect{};
}
} // namespace Pourwell
