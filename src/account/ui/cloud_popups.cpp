/*
 * Asks the player which progress to keep when device and cloud disagree, and carries out the
 * answer. The lobby gate waits a frame, then opens the conflict popup for a pending account
 * conflict or the data choice popup when a recovery is available. Each popup is filled after
 * opening, by SetConflict or SetChoice, and its buttons start coroutines on the account flow or
 * the cloud save service. Since a popup can be closed while such a call runs, the code checks that
 * it is still there before touching it again. A refusal or failure that leaves the choice open is
 * written into the popup's own text.
 */
#include "account/ui/cloud_popups.h"

#include "account/cloud/account_flows.h"
#include "account/ui/message_layout.h"
#include "account/ui/session_popups.h"
#include "app/player/player_data.h"
#include "app/root/game_services.h"
#include "base/log.h"
#include "base/scope_exit.h"
#include "engine/scene/time.h"
#include "engine/system/application.h"
#include "engine/tasks/wait.h"
#include "localization/loc.h"
#include "mailbox/mailbox_runtime.h"
#include "ui/ui_manager.h"

namespace Pourwell::Account
{
namespace
{
using Server::ResolveTarget;

// Gives "-" for a missing time (zero or negative). The upper limit stays a day below the maximum
// so that adding the UTC offset cannot pass it. At UTC+9, 1700000000 gets 32400 added and reads
// 2023-11-15 07:13.
std::string LocalTimeText(std::int64_t unixSeconds)
{
    if (unixSeconds < 1 || unixSeconds > DateTime::MaxUnix - SecondsPerDay)
        return "-";
    return DateTime::FromUnix(unixSeconds + WallClock::UtcOffsetSeconds()).ToString("yyyy-MM-dd HH:mm");
}
} // namespace

void CloudAccountConflictPopup::BuildLayout()
{
    const MessageParts parts = BuildMessage(
        RootRect(),
        {.title = Kit::Key(LocKey::Cloud_ConflictTitle), .iconKey = "common/cloud", .hasCloseButton = true});
    _infoLabel = parts.info;
    parts.frame.closeButton->SetEvent(this, &CloudAccountConflictPopup::Close);
    const Kit::ButtonParts guest =
        Kit::TextButton(parts.frame.footer, "Button_Cancel", Kit::Key(LocKey::Cloud_Device), LeftButtonBox, Tone::Gold);
    guest.button.AddEvent([this] { ResolveAsync(ResolveTarget::Guest); });
    const Kit::ButtonParts social =
        Kit::TextButton(parts.frame.footer, "Button_Ok", Kit::Key(LocKey::Cloud_Account), RightButtonBox);
    social.button.AddEvent([this] { ResolveAsync(ResolveTarget::Social); });
    ReadAtOneSize(RootRect(), {*guest.label, *social.label});
}

// Must follow opening: until a conflict is stored, ResolveAsync returns at once and both choice
// buttons do nothing. With 12 uploaded by the guest account, 15 cleared on the device and 20 on
// the social account, the text is given 15 and 20.
void CloudAccountConflictPopup::SetConflict(const Server::AccountConflictException& conflict)
{
    _conflict = conflict;
    _resolving = false;
    // The device may be ahead of what its guest account has uploaded.
    const int deviceStage = std::max(AccountConflictFlow::StageOf(conflict.Guest()), PlayerData::ClearLevel());
    _infoLabel->SetText(
        Loc::Get(LocKey::Cloud_ConflictDesc, deviceStage, AccountConflictFlow::StageOf(conflict.Social())));
}

// Drops the conflict with the popup, so that a later opening cannot resolve an old one before
// SetConflict has run.
void CloudAccountConflictPopup::OnRelease()
{
    UI_Popup::OnRelease();
    _conflict.reset();
    _resolving = false;
}

// Also reached after an await, when the popup may already be destroyed, hence the check before the
// label is used.
void CloudAccountConflictPopup::ShowRefusal(const std::string& reason)
{
    if (IsAlive())
        _infoLabel->SetText(reason);
}

// Runs in three steps: a check that needs no waiting, the resolving call, then the reconciliation
// of the save with the chosen account. A refusal at either of the first two leaves the popup open
// with the reason, and the player can choose again.
Task<> CloudAccountConflictPopup::ResolveAsync(ResolveTarget target)
{
    if (_resolving || !_conflict)
        co_return;
    if (const std::optional<std::string> refusal = AccountConflictFlow::RefusalOf(*_conflict, target))
        co_return ShowRefusal(*refusal);

    // Held in the coroutine's frame, so the transition spans the reconciliation at the end as well
    // and is released on each way out.
    const auto transition = Mailbox::MailboxRuntime::BeginAccountTransition();
    bool isResolved = false;
    try
    {
        _resolving = true;
        // Clears the flag on success, refusal and exception alike. Without it a failed attempt
        // would leave both buttons dead.
        const ScopeExit done([this] { _resolving = false; });
        if (const auto refusal =
                co_await AccountConflictFlow::ResolveAsync(*_conflict, target, Application::ExitToken()))
            co_return ShowRefusal(*refusal);
        isResolved = true;
    }
    catch (const Server::ApiException& error)
    {
        Log::Warning("[Cloud] 계정 충돌 해소 실패: {0}", error.Code());
        // Closing would look as if the choice had been made. The other device lets go of the account once the game
        // there is closed, and the player can then choose again.
        if (error.Code() == Server::ApiErrorCode::SessionActive)
            co_return ShowRefusal(Loc::Get(LocKey::Session_BusyDesc));
    }
    // The player may have closed the popup during the await. An API error other than SessionActive
    // also gets here and closes it, but leaves PendingConflict set, so a lobby gate that starts
    // while it is still set asks again.
    if (IsActiveAndEnabled())
        Close();
    if (!isResolved)
        co_return;
    // Cleared before reconciling, because the lobby gate opens the conflict popup for as long as
    // this holds a value.
    CloudSaveService::Instance().PendingConflict.reset();
    co_await CloudSaveService::Instance().ReconcileAfterLoginAsync(Application::ExitToken());
}

Ref<CloudDataChoicePopup> CloudDataChoicePopup::Open()
{
    const Ref<CloudDataChoicePopup> popup = GameServices::UI().OpenPopup<CloudDataChoicePopup>();
    if (popup)
        popup->SetChoice();
    return popup;
}

void CloudDataChoicePopup::BuildLayout()
{
    const MessageParts parts = BuildMessage(
        RootRect(), {.title = Kit::Key(LocKey::Cloud_FoundTitle), .iconKey = "common/cloud", .hasCloseButton = true});
    _infoLabel = parts.info;
    parts.frame.closeButton->SetEvent(this, &CloudDataChoicePopup::Close);
    const Kit::ButtonParts keep = Kit::TextButton(parts.frame.footer, "Button_Cancel",
                                                  Kit::Key(LocKey::Cloud_KeepDevice), LeftButtonBox, Tone::Gold);
    keep.button.SetEvent(this, &CloudDataChoicePopup::KeepLocalAndCloseAsync);
    const Kit::ButtonParts load =
        Kit::TextButton(parts.frame.footer, "Button_Ok", Kit::Key(LocKey::Cloud_LoadCloud), RightButtonBox);
    load.button.SetEvent(this, &CloudDataChoicePopup::OnUseServer);
    ReadAtOneSize(RootRect(), {*keep.label, *load.label});
}

// Reads the service anew at each opening, and clears the result of the previous one so that
// IsKept() speaks for this opening alone. A pending restore notice takes the place of the usual
// text with the save time.
void CloudDataChoicePopup::SetChoice()
{
    _isKept = false;
    const std::string& notice = CloudSaveService::PendingRestoreNotice();
    const std::string savedAt = LocalTimeText(CloudSaveService::Instance().ServerSavedAtUnix());
    // The service gives its notices and refusals in English.
    _infoLabel->SetText(notice.empty() ? Loc::Get(LocKey::Cloud_FoundDesc, savedAt) : Loc::FromEnglish(notice));
}

// Ignored while the device's data is being uploaded, so that the two opposite choices cannot run
// together. The service fills in the reason when it refuses, and the popup then stays open to show
// it.
void CloudDataChoicePopup::OnUseServer()
{
    if (std::string reason; !_isKeeping && !CloudSaveService::Instance().TryRequestServerRestoreAndQuit(reason))
        _infoLabel->SetText(Loc::FromEnglish(reason));
}

Task<> CloudDataChoicePopup::KeepLocalAndCloseAsync()
{
    // exchange returns the old value: the first tap reads false and goes on, a second one during
    // the upload reads true and leaves.
    if (std::exchange(_isKeeping, true))
        co_return;
    bool isKept = false;
    try
    {
        isKept = co_await CloudSaveService::Instance().KeepLocalAsync(Application::ExitToken());
    }
    catch (const std::exception& error)
    {
        Log::Warning("[Cloud] Keeping the device's data failed: {0}", error);
    }
    _isKeeping = false;
    if (!IsActiveAndEnabled())
        co_return;
    // Set before Close(), so that whoever reacts to the closing already finds the answer in
    // IsKept(). A popup that was closed during the upload leaves it false.
    _isKept = isKept;
    if (isKept)
        Close();
    else
        _infoLabel->SetText(Loc::Get(LocKey::Cloud_SaveDeviceFailed));
}

void CloudSyncLobbyGate::OnStart()
{
    WatchAfterTheLobbysFrameAsync();
}

// Subscribes first and then passes on the current state by hand, since a change made before the
// subscription would otherwise be missed. A pending account conflict goes first: the current state
// is then not acted on, though later changes still are.
Task<> CloudSyncLobbyGate::WatchAfterTheLobbysFrameAsync()
{
    // The lobby is built in the frame in which it starts: the popups open in a frame of their own.
    co_await Wait::NextFrame(DestroyToken());
    SaveProblemPopup::OpenForLostSave();
    CloudSaveService& cloud = CloudSaveService::Instance();
    cloud.StateChanged.Add(this, &CloudSyncLobbyGate::OnStateChanged);
    if (!cloud.PendingConflict)
        OnStateChanged(cloud.State());
    else if (const auto popup = GameServices::UI().OpenPopup<CloudAccountConflictPopup>())
        popup->SetConflict(*cloud.PendingConflict);
}

void CloudSyncLobbyGate::OnStateChanged(CloudSyncState state)
{
    if (state == CloudSyncState::RecoveryAvailable)
        CloudDataChoicePopup::Open();
}
} // namespace Pourwell::Account
