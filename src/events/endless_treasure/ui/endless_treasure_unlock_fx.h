#pragma once

#include "engine/canvas/ui_rect.h"
#include "engine/tween/tween.h"

#include <functional>
#include <vector>

namespace Pourwell::EndlessTreasure
{
class EndlessTreasureCellView;

/// Presents the cells that were opened since they were last shown: for each a key pops up in a row in the middle of
/// the layer, flies in an arc to the cell's lock, and the lock shakes, swells and fades away.
class EndlessTreasureUnlockFx final : public UiComponent
{
public:
    static constexpr float PopDuration = 0.18f;
    static constexpr float HoldDuration = 0.15f;
    static constexpr float OpenDuration = 0.2f;
    static constexpr float KeySpacing = 60.0f;

    using Cells = std::vector<Ref<EndlessTreasureCellView>>;

    /// onUnlocked runs once for each cell as its lock opens, and onDone once after the last.
    void Play(const Cells& cells, std::function<void(EndlessTreasureCellView&)> onUnlocked,
              std::function<void()> onDone);
    /// No callback follows.
    void Cancel();
    bool IsPlaying() const { return _sequence.IsActive(); }

    Vec2 KeySize{150.0f, 150.0f};
    float KeyStagger = 0.15f;
    float FlyDuration = 0.55f;
    float ArcHeight = 120.0f;

private:
    void OnDisable() override { Cancel(); }

    UiRect& CreateKey(Vec2 localPosition);
    Vec2 Target(const UiRect& target) const;
    static void Restore(const Ref<UiRect>& lock);
    void Cleanup();

    std::vector<Ref<SceneObject>> _keys;
    std::vector<Ref<UiRect>> _locks;
    Tween _sequence;
    std::function<void()> _onDone;
};
} // namespace Pourwell::EndlessTreasure
