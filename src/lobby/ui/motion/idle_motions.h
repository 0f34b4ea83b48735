#pragma once

#include "engine/canvas/pointer_handlers.h"
#include "engine/canvas/ui_rect.h"
#include "engine/tween/tween.h"

// Small components that keep a screen alive. Each moves its object around the pose that it had when it was enabled.
namespace Pourwell
{
class Graphic;
} // namespace Pourwell

namespace Pourwell::Lobby
{
/// Where a rectangle lay before a motion took it over.
struct RestPose
{
    static RestPose Of(UiRect& rect);
    /// Does nothing once the rectangle is destroyed, as does Restore.
    void Show(Vec2 offset, float tiltDegrees, Vec2 stretch = {1.0f, 1.0f}) const;
    void Restore() const { Show({}, 0.0f); }

    Ref<UiRect> rect;
    Vec2 position;
    float rotation = 0.0f;
    Vec2 scale{1.0f, 1.0f};
};

/// Notes the rest pose when it is enabled, and puts it back when it is disabled.
class IdleMotion : public UiComponent
{
protected:
    void OnEnable() override { _rest = RestPose::Of(GetRect()); }
    void OnDisable() override { _rest.Restore(); }

    RestPose _rest;
};

struct BubbleRiseSettings
{
    float period = 4.5f;
    float riseDistance = 220.0f;
    float swayX = 12.0f;
    float swayCycles = 1.5f;
    float scaleFrom = 0.6f;
    float pop = 0.15f;
    /// From 0 to 1; a negative one is drawn at random.
    float phase = -1.0f;
};

/// A bubble that rises, swells and pops, over and over.
class UI_LobbyBubbleRise final : public IdleMotion
{
public:
    explicit UI_LobbyBubbleRise(const BubbleRiseSettings& settings = {}) : _settings(settings) {}

protected:
    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override;

private:
    BubbleRiseSettings _settings;
    Ref<Graphic> _graphic;
    float _restAlpha = 1.0f;
    float _phase = 0.0f;
    float _swayPhase = 0.0f;
};

struct FloatBobSettings
{
    float amplitude = 12.0f;
    float sideways = 4.0f;
    float tilt = 2.0f;
    float period = 3.2f;
};

/// Something afloat.
class UI_LobbyFloatBob final : public IdleMotion
{
public:
    explicit UI_LobbyFloatBob(const FloatBobSettings& settings = {}) : _settings(settings) {}

protected:
    void OnEnable() override;
    void OnUpdate() override;

private:
    FloatBobSettings _settings;
    std::array<float, 3> _phases{};
};

struct FlagSwaySettings
{
    float tilt = 5.0f;
    float furl = 0.05f;
    float period = 2.4f;
};

/// Sways the cloths of flags, on unscaled time.
class UI_LobbyFlagSway final : public Component
{
public:
    /// How much of its stretch in width a cloth loses in height.
    static constexpr float VolumePreserve = 0.4f;

    explicit UI_LobbyFlagSway(std::vector<Ref<UiRect>> cloths, const FlagSwaySettings& settings = {})
        : _cloths(std::move(cloths)), _settings(settings)
    {
    }

protected:
    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override;

private:
    std::vector<Ref<UiRect>> _cloths;
    FlagSwaySettings _settings;
    std::vector<RestPose> _rests;
};

struct JellyfishSettings
{
    float pulseAmount = 0.18f;
    float pulseDuration = 1.2f;
    float kick = 40.0f;
    Vec2 drift{10.0f, 18.0f};
    float driftPeriod = 7.0f;
    float tilt = 6.0f;
};

/// A jellyfish that drifts, and pulses when it is tapped.
class UI_LobbyJellyfishSwim final : public IdleMotion, public IClickHandler
{
public:
    explicit UI_LobbyJellyfishSwim(const JellyfishSettings& settings = {}) : _settings(settings) {}

    bool Pulsing() const;
    void OnPointerClick(const PointerEvent& event) override;

protected:
    void OnEnable() override;
    void OnUpdate() override;

private:
    JellyfishSettings _settings;
    float _phase = 0.0f;
    std::optional<float> _pulseStart;
};

struct FishSchoolSettings
{
    Vec2 direction{0.5f, -0.87f};
    float idleAmplitude = 4.0f;
    float idlePeriod = 2.8f;
    float startleShake = 14.0f;
    float startleSquash = 0.06f;
    float startleDuration = 0.28f;
    float exitDuration = 0.7f;
    float offscreenPause = 0.5f;
    float enterDuration = 1.1f;
    float margin = 40.0f;
};

/// Fish that dart out of their parent's rectangle when they are tapped, and swim back in from its other side.
class UI_LobbyFishSchool final : public IdleMotion, public IClickHandler
{
public:
    explicit UI_LobbyFishSchool(const FishSchoolSettings& settings = {}) : _settings(settings) {}

    bool Dashing() const { return _dash.IsActive(); }
    void OnPointerClick(const PointerEvent& event) override;

protected:
    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override;

private:
    FishSchoolSettings _settings;
    std::array<float, 2> _phases{};
    Tween _dash;
};

/// Scrolls the tiled Image of its object without end, on unscaled time. The object grows by a tile to hide its edges.
class UI_TiledPatternScroll final : public IdleMotion
{
public:
    explicit UI_TiledPatternScroll(Vec2 direction = {1.0f, -1.0f}, float speed = 30.0f)
        : _direction(direction), _speed(speed)
    {
    }

protected:
    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override;

private:
    void Apply() const { _rest.Show(_offset - _tile / 2.0f, 0.0f); }

    Vec2 _direction;
    float _speed;
    Vec2 _restSize;
    Vec2 _tile;
    Vec2 _offset;
};

/// Moves the decorations of the side icons: the children of each icon's "Decos".
class IconDecoIdleMotion
{
public:
    static constexpr const char* DecoContainerName = "Decos";

    /// Empty roots, and those without decorations, are skipped.
    void Bind(const std::vector<Ref<SceneObject>>& iconRoots);
    void Tick(float time, Vec2 drift, float tilt, float breath) const;
    void Restore() const;
    void Clear() { _decos.clear(); }
    int Count() const { return CountOf(_decos); }

private:
    std::vector<RestPose> _decos;
};
} // namespace Pourwell::Lobby
