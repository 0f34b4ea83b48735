#pragma once

#include "base/color.h"
#include "engine/canvas/ui_rect.h"
#include "engine/tween/tween.h"

// Motions that keep decoration alive. Each runs while its object is shown, and then puts it back as it was.
namespace Pourwell
{
class Graphic;

/// Squashes and stretches, on game time.
class UI_DropletWobble final : public Component
{
public:
    explicit UI_DropletWobble(float strength = 0.04f, float period = 1.8f) : _strength(strength), _period(period) {}

protected:
    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override { Object().SetLocalScale(_restScale); }

private:
    float _strength;
    float _period;
    Vec2 _restScale;
    float _phase = 0.0f;
};

/// Bobs up and down, on unscaled time.
class UI_FloatBob final : public UiComponent
{
public:
    explicit UI_FloatBob(float amplitude = 10.0f, float duration = 1.4f, float delay = 0.0f)
        : _amplitude(amplitude), _duration(duration), _delay(delay)
    {
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    float _amplitude;
    float _duration;
    float _delay;
    std::optional<Vec2> _rest;
    Tween _tween;
};

struct LightShaftSettings
{
    float minAlpha = 0.55f;
    float maxAlpha = 0.9f;
    float breathPeriod = 4.5f;
    float swayAngle = 1.5f;
    float swayPeriod = 7.0f;
};

/// Makes the graphic of its object brighten, dim and sway, on game time.
class UI_LightShaftBreath final : public Component
{
public:
    explicit UI_LightShaftBreath(const LightShaftSettings& settings = {}) : _settings(settings) {}

protected:
    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override;

private:
    LightShaftSettings _settings;
    Ref<Graphic> _graphic;
    Color _restColor;
    float _restRotation = 0.0f;
    float _phase = 0.0f;
};

/// Swings about its pivot like a pendulum, on unscaled time.
class UI_PivotSwing final : public Component
{
public:
    explicit UI_PivotSwing(float angle = 8.0f, float period = 1.2f) : _angle(angle), _period(period) {}

protected:
    void OnCreate() override { _restRotation = Object().LocalRotation(); }
    void OnUpdate() override;
    void OnDisable() override { Object().SetLocalRotation(_restRotation); }

private:
    float _angle;
    float _period;
    float _restRotation = 0.0f;
};

struct TwinkleSettings
{
    float duration = 0.9f;
    float minGap = 0.8f;
    float maxGap = 2.6f;
    float spin = 45.0f;
};

/// Flashes now and then, on game time, and is unseen in between.
class UI_SparkleTwinkle final : public Component
{
public:
    explicit UI_SparkleTwinkle(const TwinkleSettings& settings = {}) : _settings(settings) {}

protected:
    void OnCreate() override;
    void OnEnable() override { Rest(0.0f); }
    void OnUpdate() override;
    void OnDisable() override;

private:
    void Rest(float shortestWait);

    TwinkleSettings _settings;
    Vec2 _restScale;
    float _restRotation = 0.0f;
    float _wait = 0.0f;
    float _flash = 0.0f;
};

/// Turns clockwise, on unscaled time. It stays as it is when hidden.
class UiSpin final : public Component
{
public:
    static constexpr float DefaultDegreesPerSecond = 30.0f;

    explicit UiSpin(float degreesPerSecond = DefaultDegreesPerSecond) : _degreesPerSecond(degreesPerSecond) {}

    void Tick(float deltaTime);

protected:
    void OnUpdate() override;

private:
    float _degreesPerSecond;
};
} // namespace Pourwell
