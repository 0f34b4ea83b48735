#pragma once

#include "engine/canvas/image.h"

namespace Pourwell
{
/// Dresses a screen for Christmas while that event runs. It looks at the season each time it is enabled.
class ChristmasTheme final : public Component
{
public:
    /// Tells whether the event runs.
    static void SetSeasonProbe(std::function<bool()> isActive);
    static bool IsInSeason();

    ChristmasTheme& Swap(Ref<Image> target, SpritePtr christmas);
    ChristmasTheme& ShowDuring(Ref<SceneObject> object);
    ChristmasTheme& HideDuring(Ref<SceneObject> object);

    void Apply();

protected:
    void OnEnable() override { Apply(); }

private:
    struct SpriteSwap
    {
        Ref<Image> Target;
        SpritePtr Christmas;
        std::optional<SpritePtr> Original;
    };

    std::vector<SpriteSwap> _sprites;
    std::vector<Ref<SceneObject>> _showDuring;
    std::vector<Ref<SceneObject>> _hideDuring;
};
} // namespace Pourwell
