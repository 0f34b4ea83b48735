/*
 * Builds the daily reward's side icon and keeps it in step with the reward service. Every refresh
 * syncs the service with the player's clear level, then sets the icon's visibility, marker and
 * countdown from the one snapshot. Refreshes come on enable, about once a second from the update,
 * and from the lobby's own sync. A tap opens the popup with its default trigger.
 */
#include "events/daily/ui/daily_reward_lobby_icon.h"

#include "app/player/player_data.h"
#include "app/root/game_services.h"
#include "engine/scene/time.h"
#include "events/daily/daily_reward_runtime.h"
#include "events/daily/ui/daily_countdown.h"
#include "events/daily/ui/daily_reward_popup.h"
#include "lobby/ui/lobby_side_icon.h"
#include "ui/kit/kit.h"
#include "ui/ui_manager.h"

namespace Pourwell::Daily
{
DailyRewardLobbyIcon& DailyRewardLobbyIcon::Create(UiRect& column)
{
    const Lobby::LobbySideIcon parts =
        Lobby::LobbySideIcon::Create(column, "DailyRewardIcon", "common/gift", Tone::Green);
    UiRect& indicator =
        *Kit::Badge(parts.root, "Indicator", "!", {{-10, -6}, {62, 62}, Anchor::TopRight}).GetRect().Parent();
    auto& icon = parts.root.Add<DailyRewardLobbyIcon>();
    icon._button = parts.button;
    icon._indicator = indicator;
    icon._timer = parts.label;
    icon.Refresh();
    return icon;
}

void DailyRewardLobbyIcon::OnEnable()
{
    // With no button yet, the test stops before the exchange, so a later enable can still bind;
    // once bound, further enables leave the handler alone.
    if (_button && !std::exchange(_clickBound, true))
        _button->SetEvent(this, &DailyRewardLobbyIcon::Open);
    Refresh();
}

void DailyRewardLobbyIcon::Refresh()
{
    // Create assigns the label last, so a null one means that the parts are not all in place yet.
    if (!_timer)
        return;
    const int clearLevel = PlayerData::IsInitialized() ? PlayerData::ClearLevel() : 0;
    const DailyRewardSnapshot snapshot = DailyRewardRuntime::Service().Sync(clearLevel);
    if (Object().IsActiveSelf() != snapshot.IsUnlocked)
        SetActive(snapshot.IsUnlocked);
    _indicator->SetActive(snapshot.HasUnclaimed());
    _timer->SetText(FormatCountdownUntil(snapshot.NextResetUnix));
}

void DailyRewardLobbyIcon::OnUpdate()
{
    _elapsed += Time::UnscaledDelta();
    if (_elapsed < 1.0f)
        return;
    _elapsed = 0.0f;
    Refresh();
}

void DailyRewardLobbyIcon::Open()
{
    if (const Ref<DailyRewardPopup> popup = GameServices::UI().OpenPopup<DailyRewardPopup>())
        popup->Set();
}
} // namespace Pourwell::Daily
