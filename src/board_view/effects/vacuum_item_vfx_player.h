#pragma once

#include "engine/scene/component.h"

namespace Pourwell::View
{
/// The Vacuum item on the board: a cleaner that lands, sucks, travels, bursts and leaves.
class VacuumItemVfxPlayer final : public Component
{
public:
    using Callback = std::function<void()>;

    /// Without a cleaner to show, the three callbacks run at once.
    void Play(Vec2 suctionPosition, Vec2 scatterPosition, float suctionDurationSeconds, float travelDurationSeconds,
              Callback onSuctionStart, Callback onSuctionEnd, Callback onScatterStart);
    bool IsPlaying() const { return static_cast<bool>(_host); }
    std::optional<Vec2> TryGetIntakeWorldPosition() const;

    /// Even, so that the cleaner ends upright.
    static int WobbleLoops(float suctionDurationSeconds);

private:
    Ref<SceneObject> _host;
    bool _loggedMissingSprite = false;
};
} // namespace Pourwell::View
