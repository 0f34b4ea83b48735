#pragma once

#include "account/shell/version_update.h"
#include "engine/tasks/task.h"
#include "ui/ui_popup.h"

// The popups that hold the game up.
namespace Pourwell::Account
{
/// Starts the localization, once, for a screen that may show before the start-up has reached it.
void SpeakThePlayersLanguage();

/// The account is in use on another device. Whoever opens it closes it.
class SessionBusyPopup final : public UI_Popup
{
public:
    static constexpr float RetryLockSeconds = 3.0f;

    void BuildLayout();
    bool AllowDuplicate() const override { return false; }

    /// Ends with a tap on retry, or quietly when cancelled.
    Task<> WaitForRetryAsync(std::stop_token cancel);

private:
    void OnUpdate() override;
    void SetRetryReady(bool ready);
    void OnRetryClicked();

    Ref<UI_Button> _retryButton;
    Ref<Label> _retryLabel;
    float _retryLockSeconds = 0.0f;
    std::optional<CompletionSource<>> _retry;
};

/// The server has ended the session, and the only way on is back to the title.
class SessionExpiredPopup final : public UI_Popup
{
public:
    /// Opens again what a change of scene took away while the session stays ended: the game holds still until the
    /// player has gone back to the title, and nothing else leads there.
    static void ReopenWhileExpired();

    void BuildLayout();
    bool AllowDuplicate() const override { return false; }

private:
    void OnConfirm();
};

/// What the player is told of the save on this device.
POURWELL_ENUM(SaveProblem, LostAndRestored, LostAndStartedAfresh, CannotSave);

/// The save could not be read at the start, or cannot be written now. It only informs, but it stays above the popups
/// that open after it, and comes back after a change of scene that took it away, until the player has closed it.
class SaveProblemPopup final : public UI_Popup
{
public:
    static void Open(SaveProblem problem);
    /// On the next frame, so that the failed write that calls for it is not paid in the frame that opens it.
    static void OpenNextFrame(SaveProblem problem);
    /// Opens it once when the save could not be read at a start, over whichever scene is shown.
    static void OpenForLostSave();
    /// Opens again what a change of scene closed before the player did.
    static void ReopenUnread();
    static std::optional<SaveProblem> Unread();

    void BuildLayout();
    void Set(SaveProblem problem);
    bool AllowDuplicate() const override { return false; }
    /// The player's close: the problem has been read.
    void Close() override;

private:
    void OnUpdate() override;

    Ref<Label> _titleLabel;
    Ref<Label> _infoLabel;
};

/// A newer app exists. For a required update there is no way past it.
class UpdatePopup final : public UI_Popup
{
public:
    /// Ends when the game may be entered: at once without an update, and never with a required one.
    static Task<> HoldUntilGameMayStartAsync(std::stop_token cancel);

    void BuildLayout();
    void Set(VersionUpdateMode mode);

    bool AllowDuplicate() const override { return false; }
    void Close() override;
    void OnRelease() override;

private:
    void DismissOptional();

    VersionUpdateMode _mode = VersionUpdateMode::None;
    Ref<UI_Button> _updateButton;
    Ref<UI_Button> _laterButton;
    Ref<UI_Button> _closeButton;
};
} // namespace Pourwell::Account
