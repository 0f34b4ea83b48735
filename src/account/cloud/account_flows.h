#pragma once

#include "base/enum.h"
#include "engine/tasks/task.h"
#include "server/api/api_exception.h"

namespace Pourwell::Account
{
namespace SocialLinkFlow
{
/// Signs in to the games service and closes the app; the next login makes the link. True if the app is closing.
Task<bool> LinkAndRestartAsync(std::stop_token cancel = {});
} // namespace SocialLinkFlow

/// The player's choice between the device's guest account and the social one.
namespace AccountConflictFlow
{
/// Its clear level, else its stage score, else the level in its cloud save, else 0.
int StageOf(const std::optional<Server::ConflictSide>& side);

/// Logs in to the chosen account, with a new ticket if need be. Ends with nothing when that worked, and else with the
/// reason to show. Throws ApiException.
Task<std::optional<std::string>> ResolveAsync(Server::AccountConflictException conflict, Server::ResolveTarget target,
                                              std::stop_token cancel = {});
/// Why the mailbox does not let that account be chosen now.
std::optional<std::string> RefusalOf(const Server::AccountConflictException& conflict, Server::ResolveTarget target);
} // namespace AccountConflictFlow
} // namespace Pourwell::Account
