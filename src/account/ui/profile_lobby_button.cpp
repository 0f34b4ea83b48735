/*
 * Builds the lobby's profile button and keeps its red dot in step with the profile tutorial.
 * RefreshRedDot reads the tutorial's stored progress, then shows the dot and starts its looping
 * pulse, or hides the dot and stops it. It runs when the button is enabled and again when a panel
 * opened from here closes, since the tutorial may have been completed meanwhile.
 */
#include "account/ui/profile_lobby_button.h"

#include "account/ui/profile_badge_view.h"
#include "account/ui/profile_panel.h"
#include "app/root/game_services.h"
#include "engine/canvas/ui_tween.h"
#include "store/tutorial_progress.h"
#include "ui/kit/kit.h"
#include "ui/ui_manager.h"

namespace Pourwell::Profile
{
namespace
{
constexpr float PulseScale = 1.12f;
constexpr float PulseHop = 6.0f;
constexpr float PulseTilt = 7.0f;
constexpr float PulseRiseDuration = 0.22f;
constexpr float PulseFallDuration = 0.30f;
constexpr float PulseWobbleBackDuration = 0.18f;
constexpr float PulseWobbleSettleDuration = 0.14f;
constexpr float PulseWobbleFinishDuration = 0.12f;
constexpr float PulseWobbleBackScale = 0.6f;
constexpr float PulseWobbleSettleScale = 0.25f;
constexpr float PulseRestInterval = 1.0f;
} // namespace

ProfileLobbyButton& ProfileLobbyButton::Create(UiRect& parent, const Kit::Box& box)
{
    UiRect& rect = Kit::Node(parent, "ProfileButton", box);
    ProfileBadgeView::Create(rect, "Badge", {{}, box.size});
    UiRect& redDot = *Kit::Badge(rect, "RedDot", "!", {box.size * 0.38f, {56, 56}}).GetRect().Parent();
    // The dot must be in its final place by now: the constructor stores its position as the rest
    // position, which the pulse moves from and StopPulse returns to.
    ProfileLobbyButton& button = rect.Add<ProfileLobbyButton>(redDot);
    Kit::MakeButton(rect).SetEvent(&button, &ProfileLobbyButton::OpenProfile);
    return button;
}

void ProfileLobbyButton::RefreshRedDot()
{
    const bool isDue = !Store::PlayerDataProfileTutorialProgressRepository().IsCompleted();
    _redDot->SetActive(isDue);
    if (!isDue)
        StopPulse();
    else if (!_redDotPulse)
        StartPulse();
}

void ProfileLobbyButton::OpenProfile()
{
    if (const Ref<ProfilePanel> panel = GameServices::UI().OpenPanel<ProfilePanel>())
        panel->OnClosed.Add(this, &ProfileLobbyButton::RefreshRedDot);
}

void ProfileLobbyButton::StartPulse()
{
    SceneObject& dot = _redDot->Object();
    const auto wobble = [&](float share, float seconds) {
        return Tween::Rotate(dot, PulseTilt * share, seconds).Ease(Ease::InOutSine);
    };
    // In one loop the dot rises for 0.22 s while tilting to -7, then swings to 4.2, to -1.75 and
    // back to 0 by 0.66 s. The inserted fall runs beside the swings from 0.22 to 0.52 s, so the 1
    // s rest starts at 0.66 s and a loop takes 1.66 s.
    _redDotPulse = Sequence(dot)
                       .Append(Tween::Scale(dot, PulseScale, PulseRiseDuration))
                       .Join(UiTween::MoveY(*_redDot, _redDotRestPosition.y + PulseHop, PulseRiseDuration))
                       .Join(Tween::Rotate(dot, -PulseTilt, PulseRiseDuration))
                       .Append(wobble(PulseWobbleBackScale, PulseWobbleBackDuration))
                       .Append(wobble(-PulseWobbleSettleScale, PulseWobbleSettleDuration))
                       .Append(wobble(0.0f, PulseWobbleFinishDuration))
                       .Insert(PulseRiseDuration, Tween::Scale(dot, 1.0f, PulseFallDuration))
                       .Insert(PulseRiseDuration, UiTween::MoveY(*_redDot, _redDotRestPosition.y, PulseFallDuration))
                       .AppendInterval(PulseRestInterval)
                       .Loops(Tween::Forever)
                       .Unscaled();
}

void ProfileLobbyButton::StopPulse()
{
    _redDotPulse.Kill();
    // A killed tween can leave the dot in mid-hop, so each property it drives is put back by hand.
    _redDot->Object().SetLocalScale(1.0f);
    _redDot->Object().SetLocalRotation(0.0f);
    _redDot->SetAnchoredPosition(_redDotRestPosition);
}
} // namespace Pourwell::Profile
