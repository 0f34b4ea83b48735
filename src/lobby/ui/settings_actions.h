#pragma once

#include "engine/tasks/task.h"

namespace Pourwell::Lobby
{
/// What the buttons of the settings panel do. A button whose action is empty is not shown.
struct SettingsActions
{
    /// Ends with the text key of the status to show, or with an empty one to clear the status.
    using StatusOperation = std::function<Task<std::string>(std::stop_token)>;

    /// The game's own.
    static SettingsActions Standard();

    std::function<void()> openTerms;
    std::function<void()> openPrivacy;
    std::function<void()> contactSupport;
    std::function<void()> openAccountDeletion;

    /// These share the status line, one at a time.
    StatusOperation restorePurchases;
    StatusOperation linkAccount;
    StatusOperation saveToCloud;
    StatusOperation checkCloud;

    /// An empty one counts as false.
    std::function<bool()> isSignInSupported;
    std::function<bool()> isLinked;
    std::function<bool()> canDeleteAccount;
};
} // namespace Pourwell::Lobby
