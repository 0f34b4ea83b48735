#pragma once

#include "engine/canvas/canvas.h"
#include "engine/tween/tween.h"
#include "server/session/online_play_gate.h"

namespace Pourwell::Account
{
/// Covers the game and says that it is reconnecting, for as long as the online-play gate is offline.
class OnlinePlayBlockerView final : public Component
{
public:
    static constexpr float BounceHeight = 16.0f;
    static constexpr float BounceDuration = 0.35f;
    static constexpr float BounceRestDuration = 0.12f;

    /// Under the name that the online-play runtime asks for.
    static void RegisterTemplate();

    void Apply(Server::OnlinePlayState state);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void BuildLayout();
    void StartBounce();
    void StopBounce();

    Ref<GroupAlpha> _content;
    Ref<UiRect> _reconnectingLabel;
    Tween _bounceSequence;
    Vec2 _reconnectingRestPosition;
};
} // namespace Pourwell::Account
