/*
 * Sends a handful of sprites along a curved path from a start rectangle to an end rectangle, all
 * drawn by this one graphic. Spawn measures the path, creates the items with staggered birth times
 * and schedules the callbacks. From then on an item's place, size and opacity follow from its age
 * alone, so FillMesh computes them afresh and no item is updated. Drawing and callbacks both use
 * unscaled time and the same delay and duration, which keeps them in step.
 */
#include "ui/effects/ui_sprite_spawner.h"

#include "base/log.h"
#include "base/seeded_random.h"
#include "engine/scene/time.h"
#include "engine/tween/tween.h"

namespace Pourwell
{
namespace
{
constexpr float ShortestMove = 0.01f;
/// An item counts as arrived at this share of its move, when it is all but there.
constexpr float ArrivalShare = 0.75f;
} // namespace

UI_SpriteSpawner::UI_SpriteSpawner(std::vector<SpritePtr> sprites) : _sprites(std::move(sprites))
{
    // Null sprites are dropped here because AddQuad dereferences an item's sprite without a check.
    std::erase(_sprites, nullptr);
    SetHitTarget(false);
}

void UI_SpriteSpawner::SetTargets(const Ref<UiRect>& bezierRect, const Ref<UiRect>& endRect)
{
    // An empty argument keeps the earlier target, so one of the two can be replaced alone.
    if (bezierRect)
        _bezierRect = bezierRect;
    if (endRect)
        _endRect = endRect;
}

UI_SpriteSpawner::SpawnTiming UI_SpriteSpawner::Spawn(const Ref<UiRect>& startRect, int currency,
                                                      std::function<void()> onComplete, int currencyPerCoin,
                                                      float scaleMultiplier, int fixedCount,
                                                      const std::function<void()>& onItemArrived)
{
    // The order matters: TryMeasurePath reads the start and end rectangles, so they are checked
    // before it. When nothing can fly, onComplete still runs, at once, so a caller waiting for it
    // is not stuck; onItemArrived does not run.
    if (_sprites.empty() || !startRect || !_endRect || !TryMeasurePath(startRect))
    {
        if (onComplete)
            onComplete();
        return {};
    }

    // A fixed count wins. Otherwise 250 at 100 per coin gives 2 items, and any smaller amount
    // still gives 1. The inner max guards the division against 0.
    const int count = fixedCount >= 1 ? fixedCount : std::max(1, currency / std::max(1, currencyPerCoin));
    const float stagger = count > 1 ? _settings.spawnStagger : 0.0f;
    const float firstArrival = MoveDelay() + ArrivalShare * MoveDuration();
    for (int index = 0; index < count; ++index)
    {
        // Spreads the births evenly over the stagger: with 0.3 seconds and 4 items they come at 0,
        // 0.1, 0.2 and 0.3.
        const float offset = stagger * static_cast<float>(index) / static_cast<float>(std::max(1, count - 1));
        _items.push_back(MakeItem(Time::UnscaledNow() + offset, scaleMultiplier));
        if (onItemArrived)
            Tween::DelayedCall(*this, offset + firstArrival, onItemArrived).Unscaled();
    }
    if (onComplete)
        Tween::DelayedCall(*this, _settings.spawnStagger + MoveDelay() + MoveDuration(), onComplete).Unscaled();
    // The last item is born one full stagger after the first, so its arrival is later by the same
    // amount.
    return {firstArrival, firstArrival + stagger, count};
}

void UI_SpriteSpawner::FillMesh(Mesh& mesh)
{
    for (const Item& item : _items)
    {
        // Items with a later birth time have a negative age and are not drawn yet. Those past the
        // end of their move are not drawn any more.
        const float age = Time::UnscaledNow() - item.spawnTime;
        if (age > 0.0f && age < MoveDelay() + MoveDuration())
            AddQuad(mesh, item, age);
    }
}

bool UI_SpriteSpawner::TryMeasurePath(const Ref<UiRect>& startRect)
{
    // Starting afresh also drops the items of an earlier Spawn, since their path is replaced.
    _items.clear();
    _points.clear();
    _lengths.clear();
    const auto placeOf = [this](const Ref<UiRect>& rect) { return GetRect().ScreenToLocal(rect->LocalToScreen({})); };
    for (int index = 0; _bezierRect && index < _settings.lineCnt; ++index)
    {
        const float t = static_cast<float>(index) / static_cast<float>(std::max(1, _settings.lineCnt - 1));
        const Vec2 point = QuadraticBezier(placeOf(startRect), placeOf(_bezierRect), placeOf(_endRect), t);
        // Each entry is the distance from the start to the point with the same index, so the two
        // lists must grow together. PointAt relies on that.
        _lengths.push_back(_points.empty() ? 0.0f : _lengths.back() + Distance(_points.back(), point));
        _points.push_back(point);
    }
    // A length above 0 takes at least two points, which PointAt needs. A missing control
    // rectangle, a lineCnt below 2 or points that all coincide end up in the warning.
    if (!_lengths.empty() && _lengths.back() > 0.0f)
        return true;
    Log::Warning("[UI_SpriteSpawner] Line path is not ready.");
    return false;
}

Vec2 UI_SpriteSpawner::PointAt(float share) const
{
    // Goes by distance, not by the curve's parameter, so that the easing alone sets the speed.
    // With lengths 0, 10 and 30, a share of 0.5 is 15, which lies a quarter of the way from the
    // second point to the third. The search leaves out the first and last entries, so both `end -
    // 1` and `end` are valid indices.
    const float length = Clamp01(share) * _lengths.back();
    const auto end = std::lower_bound(_lengths.begin() + 1, _lengths.end() - 1, length) - _lengths.begin();
    return Lerp(_points[end - 1], _points[end], InverseLerp(_lengths[end - 1], _lengths[end], length));
}

UI_SpriteSpawner::Item UI_SpriteSpawner::MakeItem(float spawnTime, float scaleMultiplier) const
{
    // Needs at least one sprite, which Spawn has checked. The random values are drawn once per
    // item, as drawing them in AddQuad would make the item jitter.
    return {.sprite = _sprites[Random::Range(0, CountOf(_sprites))],
            .spawnTime = spawnTime,
            .popDirection = DirectionOf(Random::Range(0.0f, 360.0f)),
            .popDistance = Random::Range(_settings.popRadiusMin, _settings.popRadiusMax),
            .startScale = Random::Range(_settings.startScaleMin, _settings.startScaleMax) * scaleMultiplier,
            .endScale = _settings.endScale * scaleMultiplier};
}

void UI_SpriteSpawner::AddQuad(Mesh& mesh, const Item& item, float age) const
{
    const float progress = Clamp01((age - MoveDelay()) / MoveDuration());
    const float eased = Evaluate(Ease::OutCubic, progress);
    // The sideways distance shrinks to 0 as the move completes, so scattered items meet at the end
    // point. During the pop it grows from popRadiusMin to the item's own distance instead.
    float popDistance = item.popDistance * (1.0f - eased);
    if (age < _settings.popDuration)
        popDistance =
            Lerp(_settings.popRadiusMin, item.popDistance, Evaluate(Ease::OutCubic, age / _settings.popDuration));

    // The tail is the last share of the move, over which the item fades. With 0.25 it is opaque up
    // to a progress of 0.75 and at 0.4 alpha at 0.9. A tail of 0 skips the fade and the division.
    const float tail = std::min(_settings.fadeOutTail, 1.0f);
    const float alpha = tail > 0.0f ? Clamp01((1.0f - progress) / tail) : 1.0f;
    const Vec2 size = item.sprite->size * Lerp(item.startScale, item.endScale, eased);
    const Vec2 corner = PointAt(eased) + item.popDirection * popDistance - size * item.sprite->pivot;
    mesh.AddSprite(*item.sprite, Rect::FromMinMax(corner, corner + size), GetColor().WithAlpha(alpha).ToBytes());
}

float UI_SpriteSpawner::MoveDuration() const
{
    // Kept above 0 because AddQuad divides by it.
    return std::max(ShortestMove, _settings.totalDuration);
}
} // namespace Pourwell
