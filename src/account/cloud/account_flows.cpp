/*
 * Carries out two account changes: a social sign-in that ends in a restart of the app, and the
 * choice between two conflicting accounts, which ends in a login to the chosen one. Both ask the
 * mailbox before they start and again after waiting, because its answer may change while a
 * coroutine is suspended. A choice is sent with the conflict's ticket, and an expired ticket is
 * replaced once by a new login. A Refusal holds the text to show, and an empty one means consent
 * or success.
 */
#include "account/cloud/account_flows.h"

#include "account/cloud/cloud_save_service.h"
#include "app/save/save_controller.h"
#include "base/log.h"
#include "base/strings.h"
#include "engine/system/application.h"
#include "localization/loc.h"
#include "mailbox/mailbox_runtime.h"
#include "platform/social/social_manager.h"
#include "server/game_server.h"

namespace Pourwell::Account
{
namespace
{
using Mailbox::MailboxRuntime;
using Platform::SocialManager;
using Server::AccountConflictException;
using Server::GameServer;
using Server::ResolveTarget;
using Refusal = std::optional<std::string>;

bool MailboxAllowsRestart()
{
    const Refusal refusal = MailboxRuntime::AskToReplaceEconomy();
    if (refusal)
        Log::Warning("{0}", *refusal);
    return !refusal;
}

Task<bool> SignInAsync()
{
    const CompletionSource<bool> signedIn;
    // The callback keeps its own copy of the source, since this function returns before the
    // sign-in has ended.
    SocialManager::ManualSignIn([signedIn](bool ok) { signedIn.TrySetResult(ok); });
    return signedIn.GetTask();
}

int ClearLevelInCloudFields(const Server::ConflictSide& side)
{
    const auto textOf = [&](Server::PlayerField field) {
        const Json* value = side.data.Find(Server::ServerKeys::ToKey(field));
        return value && value->IsString() ? value->AsString() : std::string();
    };
    const std::optional<Profile::PublicProfile> profile = PlayerCloudSaveCodec::TryReadPublicProfile(
        textOf(Server::PlayerField::save_meta), textOf(Server::PlayerField::save_progress), {});
    return profile ? profile->ClearLevel : 0;
}

// A side that is missing gives an empty id.
std::string SelectedIdOf(const AccountConflictException& conflict, ResolveTarget target)
{
    const std::optional<Server::ConflictSide>& side =
        target == ResolveTarget::Social ? conflict.Social() : conflict.Guest();
    return side ? side->userId : std::string();
}

Task<Refusal> ResolveSelectedAsync(AccountConflictException conflict, ResolveTarget target, std::stop_token cancel)
{
    if (const Refusal refusal = AccountConflictFlow::RefusalOf(conflict, target))
        co_return refusal;
    co_await GameServer::ResolveConflictAsync(conflict.Ticket(), target, cancel);
    // The login must have ended in the account that was chosen, whatever the server answered.
    if (GameServer::UserId() != SelectedIdOf(conflict, target))
        co_return Loc::Get(LocKey::Cloud_AccountChanged);
    co_return AccountConflictFlow::RefusalOf(conflict, target);
}

Task<Refusal> ResolveWithNewTicketAsync(AccountConflictException stale, ResolveTarget target, std::stop_token cancel)
{
    std::optional<AccountConflictException> fresh;
    try
    {
        // Expected to end in a new conflict, whose ticket is fresh.
        co_await GameServer::LoginAsync(true, false, cancel);
    }
    catch (const AccountConflictException& conflict)
    {
        // Copied out because a coroutine cannot co_await inside a catch handler.
        fresh = conflict;
    }
    if (fresh)
        co_return co_await ResolveSelectedAsync(*fresh, target, cancel);
    // The login met no conflict, so there is nothing left to choose. That is a success only if it
    // led to the chosen account and the mailbox still accepts it.
    if (GameServer::UserId() != SelectedIdOf(stale, target) || AccountConflictFlow::RefusalOf(stale, target))
        co_return Loc::Get(LocKey::Cloud_AccountChanged);
    co_return std::nullopt;
}
} // namespace

Task<bool> SocialLinkFlow::LinkAndRestartAsync(std::stop_token cancel)
{
    if (!SocialManager::IsSupported())
        co_return false;
    ThrowIfCancelled(cancel);
    if (!MailboxAllowsRestart())
        co_return false;

    // Held in the coroutine until it ends, by whichever return.
    const auto transition = MailboxRuntime::BeginAccountTransition();
    const CloudSessionStamp session = CloudSaveService::Instance().SessionStamp();
    if (!SocialManager::IsAuthenticated() && !co_await SignInAsync())
        co_return false;
    // The sign-in can take long. If the cloud session has changed meanwhile, the restart is given
    // up.
    if (CloudSaveService::Instance().SessionStamp() != session || !MailboxAllowsRestart())
        co_return false;
    ThrowIfCancelled(cancel);
    // Must come before the restart, so that progress is stored when the app closes.
    SaveController::SaveDurably();
    Application::Restart();
    co_return true;
}

int AccountConflictFlow::StageOf(const std::optional<Server::ConflictSide>& side)
{
    if (!side)
        return 0;
    if (const Json* level = side->hasData ? side->data.Find("clearlevel") : nullptr)
    {
        // A number, or a number in quotes.
        if (const std::optional<int> stage = ParseInt(ReplaceAll(level->Dump(), "\"", "")))
            return *stage;
    }
    // The pointer is tested, not the score, so a stage score of 0 still goes before the cloud
    // save.
    const int* score = side->scores.Find("stage");
    return score ? *score : ClearLevelInCloudFields(*side);
}

Refusal AccountConflictFlow::RefusalOf(const AccountConflictException& conflict, ResolveTarget target)
{
    return MailboxRuntime::SelectAccountRefusal(SelectedIdOf(conflict, target));
}

Task<Refusal> AccountConflictFlow::ResolveAsync(AccountConflictException conflict, ResolveTarget target,
                                                std::stop_token cancel)
{
    try
    {
        co_return co_await ResolveSelectedAsync(conflict, target, cancel);
    }
    catch (const Server::ApiException& error)
    {
        // Only an expired ticket is worth a second try. Other errors go to the caller, as does a
        // second expiry, since the retry below is outside this try block.
        if (error.Code() != Server::ApiErrorCode::TicketExpired)
            throw;
    }
    co_return co_await ResolveWithNewTicketAsync(conflict, target, cancel);
}
} // namespace Pourwell::Account
