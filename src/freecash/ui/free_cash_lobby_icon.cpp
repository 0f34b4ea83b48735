/*
 * Builds the lobby's side icon and keeps its visibility and red dot in line with the service.
 * Create wires the parts and refreshes once; after that, events from the manager and the service
 * call Refresh, as does anyone who wants a sync.
 */
#include "freecash/ui/free_cash_lobby_icon.h"

#include "app/player/player_data.h"
#include "base/log.h"
#include "freecash/free_cash_runtime.h"
#include "freecash/ui/free_cash_entry.h"
#include "lobby/ui/lobby_side_icon.h"
#include "localization/loc_key.h"
#include "ui/kit/kit.h"

namespace Pourwell::FreeCash
{
FreeCashLobbyIcon& FreeCashLobbyIcon::Create(UiRect& column)
{
    const Lobby::LobbySideIcon parts = Lobby::LobbySideIcon::Create(column, "FreeCashIcon", "freecash/cash",
                                                                    Tone::Green, Kit::Key(LocKey::Lobby_FreeCash));
    // The badge's rect is only its inner part; the parent is kept so that the whole dot is
    // switched.
    UiRect& redDot = *Kit::Badge(parts.root, "RedDot", "!", {{-10, -6}, {62, 62}, Anchor::TopRight}).GetRect().Parent();
    auto& icon = parts.root.Add<FreeCashLobbyIcon>();
    icon._button = parts.button;
    icon._redDot = redDot;
    icon._button->Rebind(FreeCashEntry::OpenFromLobbyIcon);
    icon.Refresh();
    return icon;
}

/// The icon hides itself, so it keeps listening while hidden, until it goes with the lobby.
void FreeCashLobbyIcon::OnEnable()
{
    // Refresh turns the object off and on, which can enable it many times; only the first time
    // subscribes.
    if (std::exchange(_subscribed, true))
        return;
    Guarded("[FreeCash] Lobby icon subscribe failed", [this] {
        FreeCashRuntime::Manager().StateChanged.Add(this, &FreeCashLobbyIcon::Refresh);
        if (PlayerData::IsInitialized())
            FreeCashRuntime::Service().Changed.Add(this, &FreeCashLobbyIcon::Refresh);
    });
}

void FreeCashLobbyIcon::Refresh()
{
    bool shown = false;
    bool redDot = false;
    try
    {
        if (PlayerData::IsInitialized())
        {
            FreeCashService& service = FreeCashRuntime::Service();
            shown = service.ShouldShowIcon();
            redDot = shown && service.ShouldShowRedDot();
        }
    }
    catch (const std::exception& error)
    {
        Log::Error("[FreeCash] Lobby icon refresh failed: {0}", error.what());
        // The error may come from the red dot's check, after shown was already set to true. The
        // dot itself is still false then.
        shown = false;
    }
    if (Object().IsActiveSelf() != shown)
        SetActive(shown);
    if (_redDot)
        _redDot->SetActive(redDot);
}
} // namespace Pourwell::FreeCash
