/*
 * Puts the mailbox icon into the lobby column, keeps its badge in step with the service and opens
 * the mailbox popup on a tap. Bind stores the service, subscribes to its Changed event and starts
 * the first load. Disabling the component drops the subscription, and enabling it subscribes again
 * and catches up.
 */
#include "mailbox/ui/mailbox_lobby_button.h"

#include "app/root/game_services.h"
#include "lobby/ui/lobby_side_icon.h"
#include "localization/loc_key.h"
#include "mailbox/mailbox_service.h"
#include "mailbox/ui/mailbox_popup.h"
#include "server/time/server_time.h"
#include "ui/kit/kit.h"
#include "ui/ui_manager.h"

namespace Pourwell::Mailbox
{
MailboxLobbyButton& MailboxLobbyButton::Create(UiRect& column)
{
    const Lobby::LobbySideIcon parts =
        Lobby::LobbySideIcon::Create(column, "MailboxButton", "common/mail", Tone::Blue, Kit::Key(LocKey::Mail_Title));
    UiRect& badge = *Kit::Badge(parts.root, "Badge", "!", {{-10, -6}, {62, 62}, Anchor::TopRight}).GetRect().Parent();
    auto& button = parts.root.Add<MailboxLobbyButton>();
    button._button = parts.button;
    button._badge = badge;
    button.Refresh();
    return button;
}

void MailboxLobbyButton::Bind(MailboxService* service)
{
    // Must come before the new service is stored, since it unsubscribes through the old pointer.
    Unbind();
    _service = service;
    Subscribe();
    _button->Rebind([this] { Open(); });
    TryFirstRefresh();
    Refresh();
}

void MailboxLobbyButton::Refresh()
{
    if (!_badge)
        return;
    ShowBadge();
    // A list still in its initial state has not loaded yet, so each change is a chance to try
    // again.
    if (_service && _service->Snapshot().ListState == MailboxListState::InitialLoading)
        TryFirstRefresh();
}

void MailboxLobbyButton::ShowBadge()
{
    _badge->SetActive(_service && _service->Snapshot().UnreceivedCount > 0);
}

void MailboxLobbyButton::OnUpdate()
{
    // Mail that expires while the lobby is shown takes the badge with it, though the list has not changed.
    const std::int64_t now = Server::ServerTime::NowUnix();
    // The badge is worked out at most once per clock second. The starting value of -1 lets the
    // first update through.
    if (!_badge || now == _lastSecond)
        return;
    _lastSecond = now;
    ShowBadge();
}

void MailboxLobbyButton::TryFirstRefresh()
{
    if (!IsAlive() || !_service || _refreshing)
        return;
    FirstRefreshAsync(DestroyToken());
}

Task<> MailboxLobbyButton::FirstRefreshAsync(std::stop_token cancel)
{
    // Set before the call, because a Changed event during the refresh leads back through Refresh
    // to TryFirstRefresh, which would start a second load.
    _refreshing = true;
    MailboxService* const service = _service;
    try
    {
        co_await service->RefreshAsync(false, cancel);
    }
    catch (const CancelledError&)
    {
    }
    _refreshing = false;
}

void MailboxLobbyButton::Open()
{
    if (!_service)
        return;
    if (const Ref<MailboxPopup> popup = GameServices::UI().OpenPopup<MailboxPopup>())
        popup->Bind(_service, MailboxRewardCatalogSO::Load());
}

void MailboxLobbyButton::Subscribe()
{
    if (!_service)
        return;
    // Bind and OnEnable both subscribe, so removing first keeps it to a single subscription.
    _service->Changed.Remove(this, &MailboxLobbyButton::Refresh);
    _service->Changed.Add(this, &MailboxLobbyButton::Refresh);
}

void MailboxLobbyButton::Unsubscribe()
{
    if (_service)
        _service->Changed.Remove(this, &MailboxLobbyButton::Refresh);
}

void MailboxLobbyButton::OnEnable()
{
    // The component can be enabled before Bind has given it a service; Bind then does these steps
    // itself.
    if (!_service)
        return;
    Subscribe();
    TryFirstRefresh();
    Refresh();
}

void MailboxLobbyButton::OnDisable()
{
    Unsubscribe();
}

void MailboxLobbyButton::OnDestroy()
{
    Unbind();
}

void MailboxLobbyButton::Unbind()
{
    Unsubscribe();
    _service = nullptr;
    _refreshing = false;
}
} // namespace Pourwell::Mailbox
