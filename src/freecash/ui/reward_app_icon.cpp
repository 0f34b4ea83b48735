/*
 * Shows a lobby icon while RewardAppAuthManager reports a registration, and opens the configured
 * link when it is clicked. Refresh sets the visibility and the goal text. Enabling starts the
 * heartbeat and follows the language; disabling undoes both.
 */
#include "freecash/ui/reward_app_icon.h"

#include "base/log.h"
#include "engine/system/device.h"
#include "engine/system/resources.h"
#include "freecash/reward_app/reward_app_auth_manager.h"
#include "lobby/ui/lobby_side_icon.h"
#include "localization/loc.h"
#include "localization/localize_provider.h"
#include "ui/kit/kit.h"

namespace Pourwell::RewardApp
{
RewardAppIcon& RewardAppIcon::Create(UiRect& column)
{
    const Lobby::LobbySideIcon parts =
        Lobby::LobbySideIcon::Create(column, "RewardAppIcon", "common/phone", Tone::Violet);
    auto& icon = parts.root.Add<RewardAppIcon>();
    icon._button = parts.button;
    icon._label = parts.label;
    icon._originScale = parts.root.Object().LocalScale();
    icon._button->AddEvent([&icon] { icon.OnClicked(); });
    icon.Refresh();
    return icon;
}

void RewardAppIcon::Refresh()
{
    const bool registered = RewardAppAuthManager::IsRegistered();
    // The component sits on the object that it hides, so hiding also disables it and ends its
    // language subscription. Bringing it back takes a call to Refresh from outside.
    if (Object().IsActiveSelf() != registered)
        SetActive(registered);
    if (registered && _label)
        _label->SetText(Loc::Get(LocKey::RewardApp_Goal, RewardAppAuthManager::Value()));
}

void RewardAppIcon::OnEnable()
{
    StartHeartbeat();
    LocalizeProvider::OnLanguageChanged.Add(this, &RewardAppIcon::Refresh);
}

void RewardAppIcon::OnDisable()
{
    StopHeartbeat();
    LocalizeProvider::OnLanguageChanged.Remove(this);
}

void RewardAppIcon::OnDestroy()
{
    // The click handler holds a reference to this icon, so it must not outlive it.
    if (_button)
        _button->ClearEvents();
    StopHeartbeat();
}

void RewardAppIcon::StartHeartbeat()
{
    // Ends a running loop first, so that two never pull at the same scale.
    StopHeartbeat();
    SceneObject& icon = Object();
    const Vec2 up = _originScale * ScaleUp;
    // Two beats and a rest: 4 * 0.3 + 1.2 = 2.4 seconds a round. From an original scale of 1 each
    // beat peaks at 1.15.
    _beatTween = Sequence(icon)
                     .Append(Tween::Scale(icon, up, BeatTime).Ease(Ease::OutQuad))
                     .Append(Tween::Scale(icon, _originScale, BeatTime).Ease(Ease::InQuad))
                     .Append(Tween::Scale(icon, up, BeatTime).Ease(Ease::OutQuad))
                     .Append(Tween::Scale(icon, _originScale, BeatTime).Ease(Ease::InQuad))
                     .AppendInterval(RestDelay);
    _beatTween.Loops(Tween::Forever);
}

void RewardAppIcon::StopHeartbeat()
{
    _beatTween.Kill();
    // A beat killed midway would leave the icon enlarged.
    Object().SetLocalScale(_originScale);
}

void RewardAppIcon::OnClicked()
{
    // A click ends the beating even when there is no link to open; the next enabling starts it
    // again.
    StopHeartbeat();
    const auto config = Resources::LoadSettings<RewardAppConfig>(RewardAppConfig::ResourcePath);
    if (!config || config->rewardAppLink.empty())
    {
        Log::Warning("[RewardAppIcon] RewardAppLink 가 비어있습니다.");
        return;
    }
    Device::OpenUrl(config->rewardAppLink);
}
} // namespace Pourwell::RewardApp
