#pragma once

#include "base/color.h"
#include "engine/canvas/ui_rect.h"

#include <array>
#include <string_view>
#include <vector>

namespace Pourwell
{
class Image;
} // namespace Pourwell

namespace Pourwell::CoralGarden
{
/// How one bubble of the trail behind the rising submarine moves through its cycle.
namespace CoralGardenBubbleTrailMotion
{
inline constexpr float Period = 1.2f;
inline constexpr float RiseFrom = -40.0f;
inline constexpr float RiseTo = 220.0f;
inline constexpr float ScaleFrom = 0.7f;
inline constexpr float ScaleTo = 1.0f;
inline constexpr float PeakAlpha = 0.9f;
inline constexpr float FadeIn = 0.3f;

struct Sample
{
    float OffsetY = 0.0f;
    float Alpha = 0.0f;
    float Scale = 0.0f;
};

float FadeInMultiplier(float timeSinceBegin);
/// The layers are spread evenly over one cycle.
float Phase(float time, int layer, int layerCount);
Sample Evaluate(float phase01);
} // namespace CoralGardenBubbleTrailMotion

/// The bubbles behind the submarine while it rises. After End each bubble finishes its cycle and then goes.
class CoralGardenBubbleTrail final : public UiComponent
{
public:
    static constexpr int MaxLayers = 8;

    void Configure(Ref<UiRect> follow, Vec2 followOffset, std::vector<Ref<Image>> layers);
    void Begin();
    void End();
    void Kill();
    void Tick(float time);
    bool IsActive() const { return _active; }
    bool IsEmitting() const { return _emitting; }

private:
    void OnEnable() override { Kill(); }
    void OnDisable() override { Kill(); }
    void OnLateUpdate() override;
    void SetLayer(int index, float offsetY, float alpha, float scale);

    Ref<UiRect> _follow;
    Vec2 _followOffset{};
    std::vector<Ref<Image>> _layers;
    bool _emitting = false;
    bool _active = false;
    float _beginTime = 0.0f;
    std::array<float, MaxLayers> _lastPhase{};
    std::array<bool, MaxLayers> _finished{};
};

/// The tower's decorations: the fish swim to the left and come back on the right, and the bubbles rise and fade.
namespace CoralGardenDecoMotion
{
float Wrap(float value, float min, float max);
Vec2 FishPosition(Vec2 rest, float time, float speed, float minX, float maxX, float bobAmplitude, float bobFrequency,
                  float phase);
Vec2 BubblePosition(Vec2 rest, float time, float speed, float minY, float maxY, float swayAmplitude, float phase);
float BubbleAlpha(float y, float maxY, float fadeDistance);
} // namespace CoralGardenDecoMotion

/// Moves the children of its object whose names begin with "Fish" and "Bubble", on game time.
class CoralGardenDecoMotionDriver final : public UiComponent
{
public:
    static constexpr std::string_view FishPrefix = "Fish";
    static constexpr std::string_view BubblePrefix = "Bubble";
    static constexpr float PhaseStep = 2.39996f;

    void Bind();
    void Tick(float time);
    void Restore();
    float BubbleSpeedFor(int index) const { return _bubbleSpeed + _bubbleSpeedStep * static_cast<float>(index); }
    int FishCount() const { return static_cast<int>(_fish.size()); }
    int BubbleCount() const { return static_cast<int>(_bubbles.size()); }
    float BubbleMaxY() const { return _bubbleMaxY; }

private:
    struct Deco
    {
        Ref<UiRect> Rect;
        Ref<Image> Graphic;
        Vec2 Rest;
        Color RestColor = Color::White();
        float Phase = 0.0f;
    };

    void OnEnable() override;
    void OnDisable() override { Restore(); }
    void OnUpdate() override;

    float _fishSpeed = 55.0f;
    float _fishBob = 18.0f;
    float _fishBobFrequency = 0.7f;
    float _fishMinX = -690.0f;
    float _fishMaxX = 690.0f;
    float _bubbleSpeed = 80.0f;
    float _bubbleSpeedStep = 10.0f;
    float _bubbleSway = 15.0f;
    float _bubbleMinY = -1010.0f;
    float _bubbleMaxY = 1010.0f;
    float _bubbleFade = 200.0f;
    std::vector<Deco> _fish;
    std::vector<Deco> _bubbles;
    float _startTime = 0.0f;
};
} // namespace Pourwell::CoralGarden
