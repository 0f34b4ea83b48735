#pragma once

#include "engine/scene/component.h"

namespace Pourwell::View
{
/// The Split item on the board: a wand that taps the container.
class HammerItemVfxPlayer final : public Component
{
public:
    static constexpr float ImpactDelaySeconds = 0.9f;
    static constexpr float WandLifetimeSeconds = 2.5f;

    /// Without a wand to show, onImpact runs at once.
    void Play(Vec2 worldPosition, std::function<void()> onImpact);
    bool IsPlaying() const { return Object().ChildCount() > 0; }

protected:
    void OnAttach() override;

private:
    bool _loggedMissingPrefab = false;
};
} // namespace Pourwell::View
