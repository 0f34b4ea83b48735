#pragma once

#include "engine/canvas/image.h"

namespace Pourwell
{
class WorldSprite;

/// Lengths are in the source's own space.
struct OutlineEmitterSettings
{
    /// How far out from the outline particles are born.
    float padding = 0.0f;
    float paddingJitter = 0.0f;
    float burstPerUnit = 8.0f;
    int burstMin = 8;
    /// Below 1 is no limit.
    int burstMax = 0;
    /// Per second of game time.
    float ratePerUnit = 0.0f;
    /// With both at 0 the emitter's own speed applies.
    float outwardSpeed = 0.0f;
    float outwardSpeedJitter = 0.0f;
};

/// Has the ParticleEmitter of its object emit along the outline of an image or a world sprite. A sprite is drawn as a
/// quad, so its outline is the rectangle that it covers.
class SpriteOutlineEmitter final : public Component
{
public:
    explicit SpriteOutlineEmitter(const OutlineEmitterSettings& settings = {}) : _settings(settings) {}

    void SetSource(Image& image);
    void SetSource(WorldSprite& sprite);

    float Perimeter() const;
    int ResolvedBurstCount() const;
    void Burst() { Emit(ResolvedBurstCount()); }
    void Emit(int count);

protected:
    void OnUpdate() override;

private:
    /// Empty without a source.
    Rect Outline() const;

    OutlineEmitterSettings _settings;
    Ref<Image> _sourceImage;
    Ref<WorldSprite> _source;
    float _emitCarry = 0.0f;
};
} // namespace Pourwell
