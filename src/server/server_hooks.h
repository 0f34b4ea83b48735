#pragma once

#include "engine/system/engine_state.h"
#include "engine/tasks/task.h"

#include <functional>
#include <optional>
#include <string>

namespace Pourwell::Server
{
/// What a wipe of the local data does with the stored login.
enum class AccountWipe
{
    ForgetAccount,
    AdoptNewAccount
};

/// What the server session needs of the features and screens that are built on it. The boot binds these; a step whose
/// hook is empty is passed over.
struct ServerHooks
{
    /// The games service's player id; empty while signed out.
    std::function<std::string()> socialId;

    /// Answers whether the local profile changed.
    std::function<bool(int firstTryWins, int longestWinStreak, bool replaceLocalAccount)> mergeServerSummaries;
    std::function<Task<>(std::stop_token)> reconcileCloudSave;
    std::function<void()> scheduleCloudUpload;
    std::function<bool()> isCloudUploadSending;
    /// Why the mailbox cannot let the economy be replaced now, if it cannot.
    std::function<std::optional<std::string>()> mailboxBlockReason;

    /// Answers whether the popup opened.
    std::function<bool()> openSessionExpiredPopup;
    std::function<void()> restartToTitle;
    std::function<void(std::function<void()> reset)> restartWithLocalReset;
    std::function<void(AccountWipe)> resetSavedState;
    std::function<void()> resetRuntimeState;

    static ServerHooks& Get() { return EngineState<ServerHooks>(); }
};
} // namespace Pourwell::Server
