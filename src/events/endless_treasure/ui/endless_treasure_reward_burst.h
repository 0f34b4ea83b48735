#pragma once

#include "engine/canvas/ui_rect.h"
#include "engine/tween/tween.h"

#include <functional>
#include <vector>

namespace Pourwell::EndlessTreasure
{
/// What an offer gives bursting out of its chest: each icon flies in an arc from the chest to its place, the labels pop
/// after the last, and the icons then bob where they rest. All of it runs on unscaled time.
class EndlessTreasureRewardBurst final : public UiComponent
{
public:
    static constexpr float LabelPop = 0.2f;

    struct Settings
    {
        float stagger = 0.08f;
        float flyDuration = 0.45f;
        float arcHeight = 90.0f;
        float floatAmplitude = 8.0f;
        float floatPeriod = 1.8f;
    };

    EndlessTreasureRewardBurst(Ref<UiRect> origin, std::vector<Ref<UiRect>> icons, std::vector<Ref<UiRect>> labels,
                               Settings settings);

    const Ref<UiRect>& Origin() const { return _origin; }
    const std::vector<Ref<UiRect>>& Icons() const { return _icons; }
    const std::vector<Ref<UiRect>>& Labels() const { return _labels; }
    bool IsBursting() const { return _sequence.IsActive(); }
    bool IsFloating() const { return !_floats.empty(); }

    /// Gathers the icons, unseen, at the origin.
    void Prepare();
    void Play(std::function<void()> onDone = {});
    /// Everything at rest, in its place.
    void Stop();
    void StartFloating();

protected:
    void OnDisable() override { Stop(); }

private:
    void RememberHomes();
    Vec2 StartOf(int icon) const;
    void KillFloats();

    Ref<UiRect> _origin;
    std::vector<Ref<UiRect>> _icons;
    std::vector<Ref<UiRect>> _labels;
    Settings _settings;
    std::vector<Vec2> _homes;
    Tween _sequence;
    std::vector<Tween> _floats;
};
} // namespace Pourwell::EndlessTreasure
