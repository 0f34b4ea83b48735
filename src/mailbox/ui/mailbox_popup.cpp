/*
 * Shows the mail list and the buttons around it, drawn from snapshots of the service. Bind
 * subscribes to the service, wires the buttons and starts a refresh; from then on each Changed
 * event runs Render, which redraws everything. Between events, OnUpdate renews only the counters
 * once a second and lets expired mail ask for a new list. Unbind undoes the binding, and runs on a
 * new Bind, on disabling and on release.
 */
#include "mailbox/ui/mailbox_popup.h"

#include "app/root/game_services.h"
#include "base/format.h"
#include "base/log.h"
#include "localization/loc.h"
#include "mailbox/mailbox_runtime.h"
#include "mailbox/ui/mailbox_detail_popup.h"
#include "mailbox/ui/mailbox_expiry_refresh.h"
#include "mailbox/ui/mailbox_popup_commands.h"
#include "mailbox/ui/mailbox_row.h"
#include "server/server_availability.h"
#include "server/time/server_time.h"
#include "ui/ui_manager.h"

namespace Pourwell::Mailbox
{
namespace
{
// The top offset of the list: it starts 80 units lower while a message is shown, to make room for
// it.
constexpr float ListTopWithoutMessage = -180.0f;
constexpr float ListTopWithMessage = -260.0f;

void Show(const Ref<UI_Button>& button, bool shown)
{
    if (!button)
        return;
    button->SetActive(shown);
    button->SetInteractable(shown);
}

// All four conditions must hold: three unclaimed mails in a list whose refresh failed still leave
// the button greyed out.
bool CanClaimAll(const MailboxSnapshot& snapshot)
{
    return snapshot.CanWrite && snapshot.NoticeCode != MailboxNotice::InvalidReward && snapshot.UnreceivedCount > 0 &&
           snapshot.ListState == MailboxListState::Ready;
}
} // namespace

void MailboxPopup::Bind(MailboxService* service, MailboxRewardCatalogSO catalog)
{
    Unbind();
    MailboxPopupCommands::LiftSceneCurrency();
    _service = service;
    _catalog = std::move(catalog);
    // Each binding gets its own stop source, since one that was stopped stays stopped and would
    // cancel the new refresh at once.
    _view.emplace();
    if (_service)
    {
        _service->Changed.Add(this, &MailboxPopup::Render);
        _service->Granted.Add(this, &MailboxPopup::OnGranted);
    }
    _closeButton->Rebind([this] { Close(); });
    _retry->Rebind([this] { Retry(); });
    _recover->Rebind([this] { RecoverAsync(); });
    _support->Rebind(MailboxPopupCommands::ContactSupport);
    _claimAll->Rebind([this] { ClaimAllAsync(); });
    // Draws what the service already holds, so the popup is filled before the refresh answers.
    Render();
    RefreshAsync(false, _view->get_token());
    if (_service)
        MailboxPopupCommands::TakeUpStoppedClaim(*_service);
}

void MailboxPopup::Unbind()
{
    if (_view)
    {
        // Destroying a stop source does not stop its tokens, so the request has to come before the
        // reset.
        _view->request_stop();
        _view.reset();
    }
    if (_service)
    {
        _service->Changed.Remove(this, &MailboxPopup::Render);
        _service->Granted.Remove(this, &MailboxPopup::OnGranted);
    }
    _service = nullptr;
}

void MailboxPopup::OnDisable()
{
    Unbind();
    UI_Popup::OnDisable();
}

void MailboxPopup::OnRelease()
{
    Unbind();
    UI_Popup::OnRelease();
}

void MailboxPopup::Render()
{
    if (!_service || !IsAlive())
        return;
    const MailboxSnapshot snapshot = _service->Snapshot();
    _title->SetMarkup(false).SetText(Loc::Get(LocKey::Mail_Title));
    ShowUnreceivedCount(snapshot);

    std::string message;
    const bool initialLoading = snapshot.ListState == MailboxListState::InitialLoading;
    // Only a first load without a connection takes the other branch, where the server's message
    // replaces the loading sign. A list that has already left that state is shown even when
    // offline.
    if (!initialLoading || Server::ServerAvailability::IsConnected())
    {
        _loading->SetActive(initialLoading);
        _empty->SetActive(snapshot.ListState == MailboxListState::Empty);
        message = MailboxDetailPopup::NoticeText(snapshot.NoticeCode);
    }
    else
    {
        _loading->SetActive(false);
        _empty->SetActive(false);
        message = Server::ServerAvailability::UnavailableMessage();
    }
    // The notice's own text wins; the general refresh message only fills the gap when there is
    // none.
    if (message.empty() && snapshot.ListState == MailboxListState::RefreshFailed)
        message = Loc::Get(LocKey::Mail_RefreshFailed);

    _errorText->SetMarkup(false).SetText(message);
    _error->SetActive(!message.empty());
    _pending->SetActive(snapshot.NoticeCode == MailboxNotice::UploadPending);

    const std::string& notice = snapshot.NoticeCode;
    // With NeedsAttention, a failed refresh offers support alone: retry is ruled out here, and
    // recover needs one of two other notices. Support is the one button of the three that stays
    // while the service is busy.
    Show(_retry, (snapshot.ListState == MailboxListState::RefreshFailed || notice == MailboxNotice::InvalidReward) &&
                     !snapshot.Busy && notice != MailboxNotice::NeedsAttention);
    Show(_recover, (notice == MailboxNotice::SaveFailed || notice == MailboxNotice::UploadPending) && !snapshot.Busy);
    Show(_support, notice == MailboxNotice::NeedsAttention);
    MailboxDetailPopup::SetEnabled(_claimAll, _claimAllDisabled, CanClaimAll(snapshot));
    _listScroll->SetOffsetMax(
        {_listScroll->OffsetMax().x, message.empty() ? ListTopWithoutMessage : ListTopWithMessage});

    // The rows are thrown away and built anew on each render, which is why the tick of every
    // second goes through RefreshCounters instead.
    _content->Object().DestroyChildren();
    const Ref<MailboxPopup> self = *this;
    for (const MailboxEntry& entry : snapshot.Entries)
    {
        // The entry belongs to the local snapshot and is gone when Render returns, so the callback
        // works with the mail's id. It checks its reference first, as a tap may find the popup
        // destroyed.
        MailboxRow::Create(*_content).Bind(&entry, &_catalog, [self](const std::string& id) {
            if (self)
                self->OpenDetails(id);
        });
    }
}

void MailboxPopup::ShowUnreceivedCount(const MailboxSnapshot& snapshot)
{
    _unreceivedCount->SetText(Format("{0}", snapshot.UnreceivedCount));
    // A red badge calls for something to do: with every mail claimed it goes, as the lobby button's does.
    if (const Ref<SceneObject> badge = _unreceivedCount->Object().Parent())
        badge->SetActive(snapshot.UnreceivedCount > 0);
}

void MailboxPopup::RefreshCounters(const MailboxSnapshot& snapshot)
{
    ShowUnreceivedCount(snapshot);
    MailboxDetailPopup::SetEnabled(_claimAll, _claimAllDisabled, CanClaimAll(snapshot));
}

void MailboxPopup::OnUpdate()
{
    const std::int64_t now = Server::ServerTime::NowUnix();
    if (!_service || now == _lastSecond)
        return;
    _lastSecond = now;
    RefreshCounters(_service->Snapshot());
    MailboxExpiryRefresh::Tick(_service, now);
}

void MailboxPopup::OnGranted(const MailboxReceipt& receipt)
{
    if (!IsActiveAndEnabled())
        return;
    const Ref<MailboxDetailPopup> detail = GameServices::UI().GetPopup<MailboxDetailPopup>();
    // The detail popup listens for grants with a handler of its own, so this one stands back while
    // that popup is active.
    if (detail && detail->IsActiveAndEnabled())
        return;
    MailboxPopupCommands::FlyReward(RootRect(), receipt, _catalog);
}

void MailboxPopup::OpenDetails(const std::string& mailId)
{
    if (const Ref<MailboxDetailPopup> detail = GameServices::UI().OpenPopup<MailboxDetailPopup>())
        detail->Bind(_service, _catalog, mailId);
}

void MailboxPopup::Retry()
{
    // Without a view the token is a default one, which can never be stopped.
    RefreshAsync(true, _view ? _view->get_token() : std::stop_token());
}

Task<> MailboxPopup::RefreshAsync(bool force, std::stop_token token)
{
    if (!_service)
        co_return;
    // Cancellation is the normal end of a refresh whose popup was closed, so it is swallowed;
    // other errors pass on.
    try
    {
        co_await _service->RefreshAsync(force, token);
    }
    catch (const CancelledError&)
    {
    }
}

// Takes no token from the view, so the stop request in Unbind does not reach a recovery under way.
// The same goes for ClaimAllAsync.
Task<> MailboxPopup::RecoverAsync()
{
    if (_service)
        co_await MailboxPopupCommands::Run(_service->RecoverAsync(), "Recover");
}

Task<> MailboxPopup::ClaimAllAsync()
{
    if (_service)
        co_await MailboxPopupCommands::Run(_service->ClaimAllAsync(), "Claim-all");
}
} // namespace Pourwell::Mailbox
