/*
 * Moves the bubble trail behind a followed element and the drifting fish and bubbles of the
 * scenery. The motion functions are pure: they compute positions and alphas from the elapsed time,
 * and the components apply the results every frame. Because nothing is added up from frame to
 * frame, the frame rate cannot make the motion drift. A trail must be configured before it begins,
 * and after its end it runs on until each layer has finished its rise.
 */
#include "events/coral_garden/ui/coral_garden_bubbles.h"

#include "base/numbers.h"
#include "engine/canvas/image.h"
#include "engine/scene/time.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Pourwell::CoralGarden
{
namespace
{
constexpr float BubbleSwayFrequency = 0.83f;
} // namespace

float CoralGardenBubbleTrailMotion::FadeInMultiplier(float timeSinceBegin)
{
    return std::clamp(timeSinceBegin / FadeIn, 0.0f, 1.0f);
}

float CoralGardenBubbleTrailMotion::Phase(float time, int layer, int layerCount)
{
    if (layerCount < 1)
        return 0.0f;
    // Spreads the layers evenly over one period: three layers start at phases 0, 1/3 and 2/3.
    const float cycle = time / Period + static_cast<float>(layer) / static_cast<float>(layerCount);
    return std::clamp(cycle - std::floor(cycle), 0.0f, 1.0f);
}

CoralGardenBubbleTrailMotion::Sample CoralGardenBubbleTrailMotion::Evaluate(float phase01)
{
    const float p = std::clamp(phase01, 0.0f, 1.0f);
    // The half sine makes a layer invisible at both ends of its rise and brightest in the middle,
    // so the jump from top to bottom is not seen.
    return {RiseFrom + (RiseTo - RiseFrom) * p, PeakAlpha * std::sin(std::numbers::pi_v<float> * p),
            ScaleFrom + (ScaleTo - ScaleFrom) * p};
}

void CoralGardenBubbleTrail::Configure(Ref<UiRect> follow, Vec2 followOffset, std::vector<Ref<Image>> layers)
{
    _follow = std::move(follow);
    _followOffset = followOffset;
    _layers = std::move(layers);
    // Comes after the new layers are stored, since it is these that it hides.
    Kill();
}

void CoralGardenBubbleTrail::Begin()
{
    _emitting = true;
    _finished.fill(false);
    // A trail that is still fading out resumes on its old clock, so its layers do not jump. Only a
    // trail at rest starts from time zero.
    if (_active)
        return;
    _active = true;
    _beginTime = Time::UnscaledNow();
    // No real phase is negative, so -1 marks a layer that has not been drawn yet.
    _lastPhase.fill(-1.0f);
    // Places the layers at once instead of leaving them at their old positions until the next
    // update.
    Tick(0.0f);
}

void CoralGardenBubbleTrail::End()
{
    _emitting = false;
}

void CoralGardenBubbleTrail::Kill()
{
    _emitting = false;
    _active = false;
    // Covers every layer, also those beyond MaxLayers, which the tick never touches and which
    // therefore stay hidden.
    for (int index = 0; index < CountOf(_layers); ++index)
        SetLayer(index, 0.0f, 0.0f, CoralGardenBubbleTrailMotion::ScaleFrom);
}

void CoralGardenBubbleTrail::OnLateUpdate()
{
    if (_active)
        Tick(Time::UnscaledNow() - _beginTime);
}

void CoralGardenBubbleTrail::Tick(float time)
{
    using namespace CoralGardenBubbleTrailMotion;
    if (!_active)
        return;
    if (_follow)
        GetRect().SetAnchoredPosition(_follow->AnchoredPosition() + _followOffset);
    const int count = std::min(CountOf(_layers), MaxLayers);
    bool anyLeft = false;
    for (int index = 0; index < count; ++index)
    {
        if (_finished[index])
            continue;
        const float phase = Phase(time, index, count);
        // A phase that drops, say from 0.95 to 0.02, means that the layer has started a new rise.
        // Once emission has ended, the layer is hidden at that point instead of being cut off
        // halfway.
        if (!_emitting && _lastPhase[index] >= 0.0f && phase < _lastPhase[index])
        {
            _finished[index] = true;
            SetLayer(index, 0.0f, 0.0f, ScaleFrom);
            continue;
        }
        anyLeft = true;
        _lastPhase[index] = phase;
        const Sample sample = Evaluate(phase);
        // The extra fade covers the start, when the staggered layers would otherwise appear in the
        // middle of their rise.
        SetLayer(index, sample.OffsetY, sample.Alpha * FadeInMultiplier(time), sample.Scale);
    }
    // The last finished layer stops the trail, and a trail without layers stops on its first tick.
    if (!anyLeft)
        _active = false;
}

void CoralGardenBubbleTrail::SetLayer(int index, float offsetY, float alpha, float scale)
{
    const Ref<Image>& layer = _layers[index];
    if (!layer)
        return;
    layer->GetRect().SetAnchoredY(offsetY);
    layer->Object().SetLocalScale(scale);
    layer->SetColor(layer->GetColor().WithAlpha(alpha));
}

float CoralGardenDecoMotion::Wrap(float value, float min, float max)
{
    const float range = max - min;
    if (range <= 0.0f)
        return min;
    // From 0 to 10, a value of 12 becomes 2 and -3 becomes 7. The clamp catches rounding at the
    // edges.
    return min + std::clamp(value - min - range * std::floor((value - min) / range), 0.0f, range);
}

Vec2 CoralGardenDecoMotion::FishPosition(Vec2 rest, float time, float speed, float minX, float maxX, float bobAmplitude,
                                         float bobFrequency, float phase)
{
    // Fish swim towards smaller x and come back in at maxX. The phase keeps them from bobbing in
    // step.
    return {Wrap(rest.x - speed * time, minX, maxX), rest.y + bobAmplitude * std::sin(time * bobFrequency + phase)};
}

Vec2 CoralGardenDecoMotion::BubblePosition(Vec2 rest, float time, float speed, float minY, float maxY,
                                           float swayAmplitude, float phase)
{
    return {rest.x + swayAmplitude * std::sin(time * BubbleSwayFrequency + phase),
            Wrap(rest.y + speed * time, minY, maxY)};
}

float CoralGardenDecoMotion::BubbleAlpha(float y, float maxY, float fadeDistance)
{
    // Tested before the fade distance, so a bubble at the top is hidden even without a fade. With
    // maxY 100 and a distance of 20, y 90 gives 0.5.
    if (y >= maxY)
        return 0.0f;
    if (fadeDistance <= 0.0f)
        return 1.0f;
    return std::clamp((maxY - y) / fadeDistance, 0.0f, 1.0f);
}

void CoralGardenDecoMotionDriver::OnEnable()
{
    // Takes the children's present positions and colors as their rest, so moved children must be
    // restored before they are bound again.
    Bind();
    _startTime = Time::Now();
}

void CoralGardenDecoMotionDriver::Bind()
{
    _fish.clear();
    _bubbles.clear();
    for (SceneObject* child : Object().Children())
    {
        UiRect* rect = UiRect::TryOf(*child);
        if (!rect)
            continue;
        std::vector<Deco>* list = child->Name().starts_with(FishPrefix)     ? &_fish
                                  : child->Name().starts_with(BubblePrefix) ? &_bubbles
                                                                            : nullptr;
        if (!list)
            continue;
        const Ref<Image> graphic = child->Get<Image>();
        // The size is read before the push, so the first entry of each list gets one PhaseStep and
        // the second gets two.
        list->push_back({*rect, graphic, rect->AnchoredPosition(), graphic ? graphic->GetColor() : Color::White(),
                         static_cast<float>(list->size() + 1) * PhaseStep});
    }
}

void CoralGardenDecoMotionDriver::OnUpdate()
{
    Tick(Time::Now() - _startTime);
}

void CoralGardenDecoMotionDriver::Tick(float time)
{
    using namespace CoralGardenDecoMotion;
    for (const Deco& fish : _fish)
    {
        if (fish.Rect)
        {
            fish.Rect->SetAnchoredPosition(FishPosition(fish.Rest, time, _fishSpeed, _fishMinX, _fishMaxX, _fishBob,
                                                        _fishBobFrequency, fish.Phase));
        }
    }
    for (int index = 0; index < CountOf(_bubbles); ++index)
    {
        const Deco& bubble = _bubbles[index];
        if (!bubble.Rect)
            continue;
        const Vec2 position = BubblePosition(bubble.Rest, time, BubbleSpeedFor(index), _bubbleMinY, _bubbleMaxY,
                                             _bubbleSway, bubble.Phase);
        bubble.Rect->SetAnchoredPosition(position);
        if (bubble.Graphic)
        {
            // Scales the alpha the bubble had at rest, so a translucent bubble never becomes more
            // opaque than it was.
            bubble.Graphic->SetColor(
                bubble.RestColor.WithAlpha(bubble.RestColor.a * BubbleAlpha(position.y, _bubbleMaxY, _bubbleFade)));
        }
    }
}

void CoralGardenDecoMotionDriver::Restore()
{
    // Undoes the ticks by putting back what was noted when the children were bound; the lists stay
    // filled.
    for (const std::vector<Deco>* list : {&_fish, &_bubbles})
    {
        for (const Deco& deco : *list)
        {
            if (deco.Rect)
                deco.Rect->SetAnchoredPosition(deco.Rest);
            if (deco.Graphic)
                deco.Graphic->SetColor(deco.RestColor);
        }
    }
}
} // namespace Pourwell::CoralGarden
