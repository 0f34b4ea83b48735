/*
 * Holds the popups for a busy session, an expired session, a save problem and a version update.
 * The busy and update popups each have a task for a caller to await, the first until a retry press
 * and the second until the game may be entered. Save problems are also noted outside their popup,
 * so one the player has not closed can be shown again. Popups that may appear before the
 * localization step start that step themselves before they set their texts.
 */
#include "account/ui/session_popups.h"
#include "localization/localize_provider.h"

#include "account/cloud/cloud_markers.h"
#include "account/ui/message_layout.h"
#include "app/root/game_services.h"
#include "base/log.h"
#include "engine/scene/time.h"
#include "engine/system/engine_state.h"
#include "engine/tasks/wait.h"
#include "localization/loc.h"
#include "server/session/session_expiry_runtime.h"
#include "ui/ui_manager.h"

namespace Pourwell::Account
{
void SpeakThePlayersLanguage()
{
    // These hold the start up before its localization step: they start the step, once, so as not to speak English to
    // a player who chose another language.
    LocalizeInitializer::Initialized();
}

void SessionBusyPopup::BuildLayout()
{
    const MessageParts parts = BuildMessage(
        RootRect(), {Kit::Key(LocKey::Session_BusyTitle), "common/phone", Kit::Key(LocKey::Session_BusyDesc)});
    const Kit::ButtonParts retry = FadingButton(parts.frame.footer, "Button_Ok", "-", OnlyButtonBox);
    _retryButton = retry.button.SetEvent(this, &SessionBusyPopup::OnRetryClicked);
    _retryLabel = retry.label;
    SetRetryReady(false);
}

// Ends on a press and on cancellation alike and returns nothing to tell them apart, so a caller
// that cares has to look at its own token.
Task<> SessionBusyPopup::WaitForRetryAsync(std::stop_token cancel)
{
    SpeakThePlayersLanguage();
    _retryLockSeconds = RetryLockSeconds;
    SetRetryReady(false);
    co_await Wait::WasCancelled(Wait::OrCancel(_retry.emplace().GetTask(), cancel));
    _retry.reset();
    if (IsAlive())
        SetRetryReady(false);
}

void SessionBusyPopup::OnUpdate()
{
    if (_retryLockSeconds <= 0.0f)
        return;
    // Unscaled time keeps the lock running down while the game's time scale is zero.
    _retryLockSeconds -= Time::UnscaledDelta();
    // The lock may run out when nobody is waiting; the button then stays off, since a press would
    // have no task to complete.
    if (_retryLockSeconds <= 0.0f && _retry)
        SetRetryReady(true);
}

void SessionBusyPopup::SetRetryReady(bool ready)
{
    _retryButton->SetInteractable(ready);
    _retryLabel->SetText(Loc::Get(ready ? LocKey::Common_Retry : LocKey::Session_Checking));
}

void SessionBusyPopup::OnRetryClicked()
{
    if (!_retry || _retryLockSeconds > 0.0f)
        return;
    SetRetryReady(false);
    Log::Info("[SessionBusy] Retry 눌림 — 바로 다시 로그인");
    // A copy completes the task, because the resumed wait resets _retry and may do so inside this
    // call.
    CompletionSource<>(*_retry).TrySetResult();
}

void SessionExpiredPopup::BuildLayout()
{
    const MessageParts parts = BuildMessage(
        RootRect(), {Kit::Key(LocKey::Session_ExpiredTitle), "common/clock", Kit::Key(LocKey::Session_ExpiredDesc)});
    Kit::TextButton(parts.frame.footer, "Button_Ok", Kit::Key(LocKey::Common_OK), OnlyButtonBox)
        .button.SetEvent(this, &SessionExpiredPopup::OnConfirm);
}

void SessionExpiredPopup::OnConfirm()
{
    Close();
    Server::SessionExpiryRuntime::RestartToTitle();
}

void SessionExpiredPopup::ReopenWhileExpired()
{
    // The GetPopup test keeps repeated calls from opening a second popup beside the first.
    if (Server::SessionExpiryRuntime::IsExpired() && !GameServices::UI().GetPopup<SessionExpiredPopup>())
        GameServices::UI().OpenPopup<SessionExpiredPopup>();
}

namespace
{
/// What the player has been told of the save and not yet closed.
struct UnreadSaveProblem
{
    std::optional<SaveProblem> problem;
};

std::optional<SaveProblem>& UnreadProblem()
{
    // Returned by reference, so the functions below read, set and clear the same stored value.
    return EngineState<UnreadSaveProblem>().problem;
}

Task<> OpenAfterThisFrameAsync(SaveProblem problem)
{
    co_await Wait::NextFrame();
    SaveProblemPopup::Open(problem);
}
} // namespace

void SaveProblemPopup::Open(SaveProblem problem)
{
    // Noted before opening: if OpenPopup gives nothing, ReopenUnread can still bring the message
    // up later.
    UnreadProblem() = problem;
    if (const Ref<SaveProblemPopup> popup = GameServices::UI().OpenPopup<SaveProblemPopup>())
        popup->Set(problem);
}

void SaveProblemPopup::OpenNextFrame(SaveProblem problem)
{
    // Noted at once, so Unread already reports the problem while the popup waits for the next
    // frame.
    UnreadProblem() = problem;
    OpenAfterThisFrameAsync(problem);
}

void SaveProblemPopup::ReopenUnread()
{
    if (const std::optional<SaveProblem> problem = UnreadProblem();
        problem && !GameServices::UI().GetPopup<SaveProblemPopup>())
        Open(*problem);
}

std::optional<SaveProblem> SaveProblemPopup::Unread()
{
    return UnreadProblem();
}

void SaveProblemPopup::OpenForLostSave()
{
    if (const std::optional<CloudMarkers::LostSaveOutcome> lost = CloudMarkers::TakeLostSaveNotice())
    {
        Open(*lost == CloudMarkers::LostSaveOutcome::Restored ? SaveProblem::LostAndRestored
                                                              : SaveProblem::LostAndStartedAfresh);
    }
}

void SaveProblemPopup::BuildLayout()
{
    const MessageParts parts = BuildMessage(
        RootRect(), {Kit::Key(LocKey::Save_FailingTitle), "common/warning", Kit::Key(LocKey::Save_FailingDesc)});
    _titleLabel = parts.frame.title;
    _infoLabel = parts.info;
    Kit::TextButton(parts.frame.footer, "Button_Ok", Kit::Key(LocKey::Common_OK), OnlyButtonBox)
        .button.SetEvent(this, &SaveProblemPopup::Close);
}

void SaveProblemPopup::Close()
{
    // Closing counts as having read it; a popup that goes away without Close leaves the problem
    // for ReopenUnread.
    UnreadProblem().reset();
    UI_Popup::Close();
}

void SaveProblemPopup::OnUpdate()
{
    // A popup that opened after it (the stage's result, the lobby's entries) would hide it.
    UIManager& screens = GameServices::UI();
    // A popup on its way out is left where it is, or it would be pulled back over the others.
    if (!IsClosing() && screens.GetLatestPopup().Get() != this)
        screens.SetPopupToFront(this);
}

void SaveProblemPopup::Set(SaveProblem problem)
{
    SpeakThePlayersLanguage();
    struct Texts
    {
        const char* title;
        const char* text;
    };
    const Texts texts = [problem]() -> Texts {
        switch (problem)
        {
        case SaveProblem::LostAndRestored:
            return {LocKey::Save_RestoredTitle, LocKey::Save_RestoredDesc};
        case SaveProblem::LostAndStartedAfresh:
            return {LocKey::Save_LostTitle, LocKey::Save_LostDesc};
        // Breaks to the texts after the switch, the same ones BuildLayout starts with. With no
        // default label, a compiler can warn of an enumerator that has no case.
        case SaveProblem::CannotSave:
            break;
        }
        return {LocKey::Save_FailingTitle, LocKey::Save_FailingDesc};
    }();
    _titleLabel->SetText(Loc::Get(texts.title));
    _infoLabel->SetText(Loc::Get(texts.text));
}

Task<> UpdatePopup::HoldUntilGameMayStartAsync(std::stop_token cancel)
{
    if (VersionUpdateRuntime::CanEnterGame())
        co_return;
    if (const Ref<UpdatePopup> popup = GameServices::UI().OpenPopup<UpdatePopup>())
        popup->Set(VersionUpdateRuntime::Current().Mode);
    else
        Log::Error("[VersionUpdate] The update popup's screen asset is missing; start-up stays blocked.");
    // Closing the popup does not end this wait: CanEnterGame has to turn true, or the token be
    // cancelled. A popup that failed to open therefore lets nobody through.
    co_await Wait::Until(VersionUpdateRuntime::CanEnterGame, cancel);
}

void UpdatePopup::BuildLayout()
{
    const MessageParts parts = BuildMessage(RootRect(), {.title = Kit::Key(LocKey::Update_Title),
                                                         .iconKey = "profile/update",
                                                         .text = Kit::Key(LocKey::Update_Desc),
                                                         .hasCloseButton = true});
    UiRect& footer = parts.frame.footer;
    const Kit::ButtonParts later =
        Kit::TextButton(footer, "Button_Later", Kit::Key(LocKey::Common_Later), LeftButtonBox, Tone::Gold);
    const Kit::ButtonParts update =
        Kit::TextButton(footer, "Button_Update", Kit::Key(LocKey::Update_Button), RightButtonBox);
    _laterButton = later;
    _updateButton = update;
    ReadAtOneSize(RootRect(), {*later.label, *update.label});
    _closeButton = parts.frame.closeButton;

    // Opening the store does not close the popup, so a required update still blocks the game when
    // the player comes back.
    _updateButton->AddEvent(VersionUpdateRuntime::OpenStore);
    _laterButton->SetEvent(this, &UpdatePopup::DismissOptional);
    _closeButton->SetEvent(this, &UpdatePopup::DismissOptional);
}

void UpdatePopup::Set(VersionUpdateMode mode)
{
    SpeakThePlayersLanguage();
    _mode = mode;
    const bool isOptional = mode == VersionUpdateMode::Optional;
    _laterButton->SetActive(isOptional);
    _closeButton->SetActive(isOptional);
    // With the later button hidden the update button moves to the middle; an optional update puts
    // it back on the right.
    UiRect::Of(_updateButton->Object()).SetAnchoredX(isOptional ? RightButtonBox.position.x : 0.0f);
}

void UpdatePopup::DismissOptional()
{
    // The runtime has to accept the dismissal first; if it refuses, the popup stays.
    if (VersionUpdateRuntime::DismissOptional())
        Close();
}

void UpdatePopup::Close()
{
    // Turns away a required update whoever calls, the dismiss buttons or other code; the modes
    // None and Optional close as usual.
    if (_mode != VersionUpdateMode::Required)
        UI_Popup::Close();
}

void UpdatePopup::OnRelease()
{
    UI_Popup::OnRelease();
    // A reused popup would otherwise keep Required and refuse to close until the next Set.
    _mode = VersionUpdateMode::None;
}
} // namespace Pourwell::Account
