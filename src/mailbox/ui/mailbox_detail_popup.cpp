/*
 * Shows a single mail with its rewards, time left and the buttons to claim or delete it. The popup
 * keeps only the mail's id and looks the mail up in a new service snapshot at each render. Bind
 * subscribes to the service and Unbind undoes that, also when the popup is disabled or released.
 * Commands go to the service, and their effects come back through its Changed event, which renders
 * again. Between events, OnUpdate refreshes once a second what depends on the time.
 */
#include "mailbox/ui/mailbox_detail_popup.h"

#include "base/log.h"
#include "localization/loc.h"
#include "mailbox/mailbox_runtime.h"
#include "mailbox/ui/mailbox_expiry_refresh.h"
#include "mailbox/ui/mailbox_popup_commands.h"
#include "mailbox/ui/mailbox_row.h"
#include "mailbox/ui/mailbox_time_label.h"
#include "server/time/server_time.h"
#include "ui/kit/kit.h"

#include <map>

namespace Pourwell::Mailbox
{
namespace
{
// The lower edge of the body text, which moves up by 90 to make room while a message is shown.
constexpr float BodyBottomWithoutError = 180.0f;
constexpr float BodyBottomWithError = 270.0f;
constexpr float RewardTileSide = 130.0f;

void Show(const Ref<UI_Button>& button, bool shown)
{
    if (!button)
        return;
    button->SetActive(shown);
    button->SetInteractable(shown);
}

// An expiry below 1 means that the mail never expires. The clock counts whole seconds: with
// ExpiresAtMs at 10500, the mail is open at second 10 (10000) and expired at second 11 (11000).
bool Expired(const MailboxEntry& mail)
{
    return mail.ExpiresAtMs >= 1 && Server::ServerTime::NowUnix() * 1000 >= mail.ExpiresAtMs;
}

// An InvalidReward notice locks both claim and delete until the notice changes; Render offers a
// retry meanwhile.
bool Writable(const MailboxSnapshot& snapshot)
{
    return snapshot.CanWrite && snapshot.NoticeCode != MailboxNotice::InvalidReward &&
           snapshot.ListState == MailboxListState::Ready;
}

bool Waits(const MailboxSnapshot& snapshot, const MailboxEntry& mail)
{
    return std::ranges::find(snapshot.WaitingIds, mail.Id) != snapshot.WaitingIds.end();
}
} // namespace

// A code outside the map, such as the server's own code for a rejected claim, gives an empty text.
// The map holds keys, not texts, so each call looks the wording up anew.
std::string MailboxDetailPopup::NoticeText(std::string_view code)
{
    static const std::map<std::string_view, const char*> Keys{
        {MailboxNotice::RefreshFailed, LocKey::Mail_RefreshFailed},
        {MailboxNotice::RateLimited, LocKey::Mail_RateLimited},
        {MailboxNotice::InvalidReward, LocKey::Mail_InvalidReward},
        {MailboxNotice::NeedsAttention, LocKey::Mail_NeedsAttention},
        {MailboxNotice::UploadPending, LocKey::Mail_UploadPending},
        {MailboxNotice::DeleteUnconfirmed, LocKey::Mail_DeleteUnconfirmed},
        {MailboxNotice::SaveFailed, LocKey::Mail_SaveFailed},
    };
    const auto found = Keys.find(code);
    return found != Keys.end() ? Loc::Get(found->second) : std::string();
}

// With a disabled twin the two swap places and just one is visible. Without one the button stays
// where it is and only stops reacting.
void MailboxDetailPopup::SetEnabled(const Ref<UI_Button>& button, const Ref<UiRect>& disabled, bool enabled)
{
    if (button)
    {
        button->SetInteractable(enabled);
        if (disabled)
            button->SetActive(enabled);
    }
    if (disabled)
        disabled->SetActive(!enabled);
}

void MailboxDetailPopup::Bind(MailboxService* service, MailboxRewardCatalogSO catalog, std::string mailId)
{
    // Must come first: it leaves the old service while _service still points to it, and keeps a
    // second Bind from subscribing twice.
    Unbind();
    MailboxPopupCommands::LiftSceneCurrency();
    _service = service;
    _catalog = std::move(catalog);
    _mailId = std::move(mailId);
    if (_service)
    {
        _service->Changed.Add(this, &MailboxDetailPopup::Render);
        _service->Granted.Add(this, &MailboxDetailPopup::OnGranted);
    }
    _closeButton->Rebind([this] { Close(); });
    _claim->Rebind([this] { ClaimAsync(); });
    _delete->Rebind([this] { DeleteAsync(); });
    _retry->Rebind([this] { RetryAsync(); });
    _recover->Rebind([this] { RecoverAsync(); });
    _support->Rebind(MailboxPopupCommands::ContactSupport);
    Render();
}

// May run several times in a row, as when the popup is disabled and then released. Clearing the
// service and the id also tells a waiting DeleteAsync that the popup has moved on.
void MailboxDetailPopup::Unbind()
{
    if (_service)
    {
        _service->Changed.Remove(this, &MailboxDetailPopup::Render);
        _service->Granted.Remove(this, &MailboxDetailPopup::OnGranted);
    }
    _service = nullptr;
    _mailId.clear();
}

void MailboxDetailPopup::OnDisable()
{
    Unbind();
    UI_Popup::OnDisable();
}

void MailboxDetailPopup::OnRelease()
{
    Unbind();
    UI_Popup::OnRelease();
}

// The result points into the given snapshot and must not outlive it. It is null once the mail has
// left the list.
const MailboxEntry* MailboxDetailPopup::CurrentMail(const MailboxSnapshot& snapshot) const
{
    const auto found = std::ranges::find(snapshot.Entries, _mailId, &MailboxEntry::Id);
    return found != snapshot.Entries.end() ? &*found : nullptr;
}

void MailboxDetailPopup::Render()
{
    const std::optional<MailboxSnapshot> snapshot = _service ? std::optional(_service->Snapshot()) : std::nullopt;
    const MailboxEntry* mail = snapshot ? CurrentMail(*snapshot) : nullptr;
    const std::int64_t now = Server::ServerTime::NowUnix();

    // Markup is off so that tags in a mail's text show as plain characters.
    _title->SetMarkup(false).SetText(mail ? mail->Title : std::string());
    _body->SetMarkup(false).SetText(mail ? mail->Body : std::string());
    const std::string expiry = mail ? MailboxTimeLabel::FormatRemaining(mail->ExpiresAtMs, now) : std::string();
    _expiry->SetText(expiry);
    const bool received = mail && mail->Received;
    _received->SetActive(received);
    // A mail that never expires has no time to show.
    _expiryGroup->SetActive(!received && !expiry.empty());

    // Without a service the default snapshot, whose CanWrite is false, turns both buttons off.
    RefreshButtons(snapshot.value_or(MailboxSnapshot()), snapshot ? mail : nullptr);
    const std::string notice = snapshot ? snapshot->NoticeCode : std::string();
    const bool busy = snapshot && snapshot->Busy;
    // A reload does not settle a claim that needs attention, so the retry gives way to the support
    // button.
    Show(_retry,
         snapshot &&
             (snapshot->ListState == MailboxListState::RefreshFailed || notice == MailboxNotice::InvalidReward) &&
             notice != MailboxNotice::NeedsAttention && !busy);
    // Both notices can leave a claim in the journal that a recovery can go on with.
    Show(_recover, notice == MailboxNotice::SaveFailed || notice == MailboxNotice::UploadPending);
    Show(_support, notice == MailboxNotice::NeedsAttention);

    ShowMessage(NoticeText(notice), snapshot && mail && Waits(*snapshot, *mail));

    BuildMailRewardTiles(*_rewards, mail, &_catalog, std::nullopt, RewardTileSide);
}

void MailboxDetailPopup::ShowMessage(const std::string& notice, bool mailWaits)
{
    // A notice comes first; else a mail that cannot be claimed yet says why.
    const bool waits = notice.empty() && mailWaits;
    const std::string message = waits ? Loc::Get(LocKey::Mail_WaitsForSeason) : notice;
    _error->SetText(message);
    _error->SetColor(waits ? Kit::Cocoa : ErrorColor);
    _error->SetActive(!message.empty());
    // Only the lower edge changes; the horizontal offset is kept.
    _bodyScroll->SetOffsetMin(
        {_bodyScroll->OffsetMin().x, message.empty() ? BodyBottomWithoutError : BodyBottomWithError});
}

// Received decides between the two, so at most one is enabled. An unclaimed mail that waits has
// neither. Expiry is tested here against the clock, so the buttons close on time even if the list
// has not changed.
void MailboxDetailPopup::RefreshButtons(const MailboxSnapshot& snapshot, const MailboxEntry* mail)
{
    const bool open = mail && Writable(snapshot) && !Expired(*mail);
    SetEnabled(_claim, _claimDisabled, open && !mail->Received && !Waits(snapshot, *mail));
    SetEnabled(_delete, _deleteDisabled, open && mail->Received);
}

void MailboxDetailPopup::OnUpdate()
{
    const std::int64_t now = Server::ServerTime::NowUnix();
    // Snapshot copies the whole list, so the work is done once per second and not in each frame.
    if (!_service || now == _lastSecond)
        return;
    _lastSecond = now;
    const MailboxSnapshot snapshot = _service->Snapshot();
    const MailboxEntry* mail = CurrentMail(snapshot);
    _expiry->SetText(mail ? MailboxTimeLabel::FormatRemaining(mail->ExpiresAtMs, now) : std::string());
    RefreshButtons(snapshot, mail);
    ShowMessage(NoticeText(snapshot.NoticeCode), mail && Waits(snapshot, *mail));
    MailboxExpiryRefresh::Tick(_service, now);
}

// The reward has been saved by now, so skipping the animation loses nothing. After a recovery the
// receipt may belong to another mail than the one shown.
void MailboxDetailPopup::OnGranted(const MailboxReceipt& receipt)
{
    if (IsActiveAndEnabled())
        MailboxPopupCommands::FlyReward(RootRect(), receipt, _catalog);
}

// The result is not needed here, because a refusal's notice reaches the screen through Render.
Task<> MailboxDetailPopup::ClaimAsync()
{
    if (_service && !_mailId.empty())
        co_await MailboxPopupCommands::Run(_service->ClaimAsync(_mailId), "Claim");
}

Task<> MailboxDetailPopup::DeleteAsync()
{
    // Kept to compare after the wait: if the popup was bound to another mail meanwhile, a
    // successful delete of the old one must not close it.
    MailboxService* const service = _service;
    const std::string mailId = _mailId;
    if (!service || mailId.empty())
        co_return;
    try
    {
        const MailboxCommandResult result = co_await service->DeleteAsync(mailId);
        if (result == MailboxCommandResult::Success && _service == service && _mailId == mailId)
            Close();
    }
    catch (const std::exception& error)
    {
        Log::Error("[Mailbox] Delete handler failed: {0}", error.what());
    }
}

Task<> MailboxDetailPopup::RetryAsync()
{
    // Forced, because an unforced refresh would skip a list that still counts as fresh.
    if (_service)
        co_await MailboxPopupCommands::Run(_service->RefreshAsync(true), "Refresh");
}

// Goes on with the account's unfinished claim, whichever mail that was for.
Task<> MailboxDetailPopup::RecoverAsync()
{
    if (_service)
        co_await MailboxPopupCommands::Run(_service->RecoverAsync(), "Recover");
}
} // namespace Pourwell::Mailbox
