#pragma once

#include "engine/tween/tween.h"
#include "ui/kit/basics.h"

namespace Pourwell::Profile
{
/// The player's badge in the lobby, which opens the profile. A red dot hops on it until the editor has been seen.
class ProfileLobbyButton final : public Component
{
public:
    static ProfileLobbyButton& Create(UiRect& parent, const Kit::Box& box);

    explicit ProfileLobbyButton(UiRect& redDot) : _redDot(redDot), _redDotRestPosition(redDot.AnchoredPosition()) {}

    void RefreshRedDot();
    void OpenProfile();

private:
    void OnEnable() override { RefreshRedDot(); }
    void OnDisable() override { StopPulse(); }
    void StartPulse();
    void StopPulse();

    Ref<UiRect> _redDot;
    Vec2 _redDotRestPosition;
    Tween _redDotPulse;
};
} // namespace Pourwell::Profile
