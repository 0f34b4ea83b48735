#pragma once

#include "engine/canvas/graphic.h"

namespace Pourwell
{
/// A swarm of sprites in one mesh: they pop out around a start, then follow a curve to an end, shrinking and fading.
/// It runs on unscaled time and takes no hits.
class UI_SpriteSpawner final : public Graphic
{
public:
    struct Settings
    {
        int lineCnt = 20;
        /// How long an item stays before it moves, and how long it then takes.
        float delaySeconds = 0.5f;
        float totalDuration = 0.8f;
        /// From the start of the first item to that of the last.
        float spawnStagger = 0.5f;
        float popDuration = 0.4f;
        float popRadiusMin = 100.0f;
        float popRadiusMax = 200.0f;
        float startScaleMin = 0.8f;
        float startScaleMax = 1.2f;
        float endScale = 0.6f;
        /// The last share of the move, over which an item fades.
        float fadeOutTail = 0.25f;
    };

    /// Seconds from the call. No coins means that nothing was spawned.
    struct SpawnTiming
    {
        float FirstArrival = 0.0f;
        float LastArrival = 0.0f;
        int CoinCount = 0;
    };

    /// The sprites must share a texture. Each item takes one at random, at its natural size times the scales.
    explicit UI_SpriteSpawner(std::vector<SpritePtr> sprites);
    explicit UI_SpriteSpawner(SpritePtr sprite) : UI_SpriteSpawner(std::vector{std::move(sprite)}) {}

    Settings& GetSettings() { return _settings; }
    /// The curve's control point and its end. An empty one keeps what was set before.
    void SetTargets(const Ref<UiRect>& bezierRect, const Ref<UiRect>& endRect);
    /// Replaces the swarm with fixedCount items, or with one for each currencyPerCoin of the currency. The path is
    /// measured now. The callbacks die with the spawner; without a path onComplete runs at once.
    SpawnTiming Spawn(const Ref<UiRect>& startRect, int currency, std::function<void()> onComplete, int currencyPerCoin,
                      float scaleMultiplier, int fixedCount = 0, const std::function<void()>& onItemArrived = {});

    void FillMesh(Mesh& mesh) override;
    TexturePtr MainTexture() const override { return _sprites.empty() ? nullptr : _sprites.front()->texture; }

private:
    struct Item
    {
        SpritePtr sprite;
        float spawnTime = 0.0f;
        Vec2 popDirection;
        float popDistance = 0.0f;
        float startScale = 1.0f;
        float endScale = 1.0f;
    };

    bool TryMeasurePath(const Ref<UiRect>& startRect);
    /// The point at that share of the path's length.
    Vec2 PointAt(float share) const;
    Item MakeItem(float spawnTime, float scaleMultiplier) const;
    void AddQuad(Mesh& mesh, const Item& item, float age) const;
    float MoveDelay() const { return std::max(0.0f, _settings.delaySeconds); }
    float MoveDuration() const;

    std::vector<SpritePtr> _sprites;
    Settings _settings;
    Ref<UiRect> _bezierRect;
    Ref<UiRect> _endRect;
    std::vector<Item> _items;
    /// The path in the spawner's own space, and its length up to each point.
    std::vector<Vec2> _points;
    std::vector<float> _lengths;
};
} // namespace Pourwell
