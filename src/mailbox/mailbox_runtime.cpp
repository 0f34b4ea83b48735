/*
 * Ties the mailbox service to the login, the cloud save, the online gate and the push channel, and
 * answers whether the local economy may be replaced or discarded. A ready account leads to
 * RequestRecoveryAsync, which marks a request as pending; RecoverWhenReadyAsync then adopts the
 * economy for the account, lets the service recover and announces the session. A request that has
 * to wait is tried again when the service changes or a running recovery ends. The save data's
 * owner and generation and the count of living transitions decide whether the session is ready.
 */
#include "mailbox/mailbox_runtime.h"

#include "account/cloud/cloud_save_service.h"
#include "app/player/player_data.h"
#include "app/save/save_controller.h"
#include "base/format.h"
#include "base/strings.h"
#include "engine/scene/time.h"
#include "events/common/lazy_runtime.h"
#include "localization/loc.h"
#include "mailbox/cloud_mailbox_sync.h"
#include "server/game_server.h"
#include "server/server_config.h"
#include "server/session/online_play_runtime.h"
#include "server/socket/game_socket_runtime.h"
#include "server/time/server_time.h"

namespace Pourwell::Mailbox
{
using Account::CloudSaveService;
using Account::CloudSyncState;
using Server::GameServer;

namespace
{
/// What counts before the service is built too.
struct Switches : Tracked
{
    bool enabled = MailboxRuntime::EnabledByDefault;
    // Above zero, CurrentSession is not ready and no recovery starts.
    int transitions = 0;
};

// The service measures the expiry of mail in server time, but the age of a list and the cooldown
// in monotonic time, which a clock correction does not move.
class EngineClock final : public IMailboxClock
{
public:
    std::int64_t NowUnix() const override { return Server::ServerTime::NowUnix(); }
    double MonotonicSeconds() const override { return Time::RealNow(); }
};

// Either state keeps RawSession from being ready, and entering it drops the service's list.
bool StopsMail(CloudSyncState state)
{
    return state == CloudSyncState::RecoveryAvailable || state == CloudSyncState::SessionExpired;
}

/// The service with its collaborators, following the session and running one recovery at a time.
class Parts : public Tracked
{
public:
    Parts()
    {
        _service.Changed.Add(this, &Parts::OnServiceChanged);
        CloudSaveService::Instance().StateChanged.Add(this, &Parts::OnCloudChanged);
        Server::OnlinePlayRuntime::Gate().StateChanged.Add(this, &Parts::OnGateChanged);
        GameServer::OnSynced().Add(this, &Parts::OnSessionChanged);
        GameServer::OnSessionExpired().Add(this, &Parts::OnSessionChanged);
        Server::GameSocketRuntime::Router().Mail.Add(this, [this] { _service.NotifyPushed(); });
        // Mail that came while the channel was down was announced to nobody.
        Server::GameSocketRuntime::Router().Hello.Add(
            this, [this](const std::string&, const std::vector<Team::TeamChatMessage>&) {
                _service.NotifyPushChannelReopened();
            });
    }

    MailboxService& Service() { return _service; }

    Task<> RequestRecoveryAsync()
    {
        // Set before the attempt, so that a request made during a recovery, a transition or a busy
        // service is not lost.
        _recoveryPending = true;
        return RecoverWhenReadyAsync();
    }

private:
    void OnServiceChanged()
    {
        // Forgetting the announced session lets the same one be announced again once it is ready
        // again.
        if (!MailboxRuntime::CurrentSession().Ready)
            _notifiedReadySession.reset();
        RecoverWhenReadyAsync();
    }

    void OnSessionChanged()
    {
        // Both are cleared before InvalidateSession, which raises Changed and so runs
        // OnServiceChanged: a request left pending from the former login could start a recovery
        // there.
        _notifiedReadySession.reset();
        _recoveryPending = false;
        _service.InvalidateSession();
    }

    void OnCloudChanged(CloudSyncState state)
    {
        if (StopsMail(state))
            _service.InvalidateSession();
    }

    void OnGateChanged(Server::OnlinePlayState state)
    {
        if (state != Server::OnlinePlayState::Online)
            return;
        // A push that came while the session was not ready was counted but fetched nothing, so its
        // list is fetched now.
        _service.RefreshIfPushPending();
        MailboxRuntime::OnAccountReadyAsync();
    }

    /// A request that cannot be met now stays pending, for the next change of the service to try again.
    Task<> RecoverWhenReadyAsync()
    {
        if (_recovering || !_recoveryPending || EngineState<Switches>().transitions > 0 || _service.IsBusy())
            co_return;
        // CurrentSession would not do here, for it also asks that the account owns the economy,
        // which this recovery may be about to bring about.
        const MailboxSession session = MailboxRuntime::RawSession();
        if (!session.Ready || session.AccountKey.empty())
        {
            _notifiedReadySession.reset();
            co_return;
        }

        _recovering = true;
        // Taken before the first wait. A request that arrives during the recovery sets the flag
        // again, and EndRecovery makes one more pass for it.
        _recoveryPending = false;
        try
        {
            if (TryAdoptEconomy(session.AccountKey))
            {
                co_await _service.RecoverAsync();
                AnnounceReadySession();
            }
        }
        catch (const std::exception&)
        {
            // Without this, a failed recovery would leave _recovering set and block the later
            // ones.
            EndRecovery();
            throw;
        }
        EndRecovery();
    }

    void EndRecovery()
    {
        // Must come first, since RecoverWhenReadyAsync returns at once while it is set. The passes
        // end when no request is pending.
        _recovering = false;
        RecoverWhenReadyAsync();
    }

    bool TryAdoptEconomy(const std::string& accountKey)
    {
        const std::string& owner = MailboxRuntime::Data().EconomyOwner;
        if (owner == accountKey)
            return true;
        // While nobody owns the economy, a claim of the current generation counts whichever
        // account made it, and holds up the adoption.
        if (owner.empty() && !MailboxRuntime::CanReplaceEconomy())
            return false;
        // The generation changes first, because InvalidateSession stamps the emptied list with the
        // session it reads then. The other way round, the list would carry the old generation.
        _rewards.ChangeEconomyGeneration(accountKey);
        _service.InvalidateSession();
        return true;
    }

    void AnnounceReadySession()
    {
        // Read anew, for the session may have changed while the recovery was awaited.
        const MailboxSession session = MailboxRuntime::CurrentSession();
        if (!session.Ready || (_notifiedReadySession && _notifiedReadySession->Same(session)))
            return;
        // Stored before the notice goes out, so that a listener that leads back here does not
        // announce the session twice.
        _notifiedReadySession = session;
        _service.NotifyReadinessChanged();
    }

    // The service holds references to the four members above it, so they must be declared first:
    // they are built before it and destroyed after it.
    GameServerMailboxRepository _api;
    PlayerDataMailboxRewardRepository _rewards = PlayerDataMailboxRewardRepository::Create();
    CloudMailboxSync _cloud;
    EngineClock _clock;
    MailboxService _service{
        _api, _rewards, _cloud, _clock, MailboxRuntime::CurrentSession, Server::GameSocketRuntime::IsPushActive};
    bool _recovering = false;
    bool _recoveryPending = false;
    std::optional<MailboxSession> _notifiedReadySession;
};

using Runtime = LazyRuntime<Parts>;

// Asks without building the service; one that was never built has no work under way.
bool IsBusy()
{
    return Runtime::IfBuilt() && Runtime::Get().Service().IsBusy();
}

void InvalidateService()
{
    if (Parts* parts = Runtime::IfBuilt())
        parts->Service().InvalidateSession();
}

/// A journaled claim of the current economy, whatever its stage.
/// A claim that has stopped for good, to wait for support, counts only when stoppedToo is set.
bool HoldsUnfinishedClaim(bool stoppedToo = true)
{
    const MailboxSaveData& data = MailboxRuntime::Data();
    // With the economy at generation 4, an operation of generation 3 does not count. Without an
    // owner, the account is not compared.
    const auto isUnfinished = [&](const MailboxOperation& operation) {
        return operation.EconomyGeneration == data.EconomyGeneration &&
               (data.EconomyOwner.empty() || operation.AccountKey == data.EconomyOwner) &&
               (stoppedToo || operation.Stage != MailboxOperationStage::NeedsAttention);
    };
    return std::ranges::any_of(data.Operations, isUnfinished);
}

std::string Describe(const MailboxOperation& operation)
{
    const bool hasIds = operation.Receipt && operation.Receipt->ClaimedIds;
    return Format("operationId={0} account={1} generation={2} stage={3} previousStage={4} requestedId={5} "
                  "claimedIds={6} reason={7}\n",
                  operation.OperationId, operation.AccountKey, operation.EconomyGeneration, operation.Stage,
                  operation.hasPreviousStage ? ToString(operation.previousStage) : "unknown",
                  operation.RequestedId.empty() ? "(all)" : operation.RequestedId,
                  hasIds ? Join(*operation.Receipt->ClaimedIds, ",") : "unknown", operation.AttentionReason);
}
} // namespace

MailboxRuntime::Transition::Transition() : _lifetime(EngineState<Switches>().WatchLifetime())
{
    // Counted before the service is invalidated, so that listeners to that change already find the
    // session not ready.
    ++EngineState<Switches>().transitions;
    InvalidateService();
}

void MailboxRuntime::Transition::Dispose()
{
    // The exchange leaves an empty lifetime, so the destructor does not count down again after an
    // early Dispose. With two transitions alive, the first to end takes the count from 2 to 1 and
    // starts nothing; the second takes it to 0 and asks for recovery.
    if (std::exchange(_lifetime, {}).IsAlive() && --EngineState<Switches>().transitions == 0 && Runtime::IfBuilt())
        OnAccountReadyAsync();
}

bool MailboxRuntime::IsEnabled()
{
    return EngineState<Switches>().enabled;
}

void MailboxRuntime::SetEnabled(bool enabled)
{
    // Tears nothing down: a service that was built stays reachable, but OnAccountReadyAsync asks
    // for no more recoveries while this is off.
    EngineState<Switches>().enabled = enabled;
}

MailboxService* MailboxRuntime::Service()
{
    return IsEnabled() || Runtime::IfBuilt() ? &Runtime::Get().Service() : nullptr;
}

MailboxSaveData& MailboxRuntime::Data()
{
    PlayerData::Initialized();
    return *SaveController::GetSaveObject<MailboxSaveData>(MailboxSaveData::SaveKey);
}

std::string MailboxRuntime::AccountKey(std::string_view userId)
{
    const Server::ServerConfig* config = userId.empty() ? nullptr : Server::ServerConfig::Load();
    // User "42" of game "g" becomes "g", a line break and "42", so equal user ids in two games
    // stay two owners. Without a config the key is empty, which Usable and RecoverWhenReadyAsync
    // reject.
    return config ? config->gameId + "\n" + std::string(userId) : "";
}

MailboxSession MailboxRuntime::RawSession()
{
    const CloudSaveService& cloud = CloudSaveService::Instance();
    const bool online =
        GameServer::IsLoggedIn() && !Server::OnlinePlayRuntime::Gate().IsBlocked() && Server::ServerTime::IsSynced();
    const bool cloudSettled = cloud.ReconcileComplete() && !cloud.PendingConflict && !StopsMail(cloud.State());
    return {AccountKey(GameServer::UserId()), cloud.SessionStamp().Epoch, Data().EconomyGeneration,
            online && cloudSettled};
}

MailboxSession MailboxRuntime::CurrentSession()
{
    MailboxSession session = RawSession();
    // The service takes its session from here, so a living transition also blocks its refreshes
    // and commands. An empty key would match an economy without an owner; Usable turns it away.
    session.Ready =
        session.Ready && EngineState<Switches>().transitions == 0 && Data().EconomyOwner == session.AccountKey;
    return session;
}

Task<> MailboxRuntime::OnAccountReadyAsync()
{
    if (IsEnabled())
        co_await Runtime::Get().RequestRecoveryAsync();
}

std::optional<std::string> MailboxRuntime::ReplaceEconomyRefusal()
{
    // Busy is what the service is doing now; the journal below also holds claims left over from an
    // earlier run.
    if (IsBusy())
        return Loc::Get(LocKey::Mail_BusyReason);
    if (HoldsUnfinishedClaim())
        return Loc::Get(LocKey::Mail_UnfinishedReason);
    return {};
}

std::optional<std::string> MailboxRuntime::AskToReplaceEconomy()
{
    // Taken before the recovery starts and returned as it is, so the caller has to ask again to
    // learn that the claim is done.
    std::optional<std::string> refusal = ReplaceEconomyRefusal();
    // The mailbox has no screen to recover it from, and would otherwise wait for the next login.
    if (refusal && !IsBusy() && HoldsUnfinishedClaim())
        OnAccountReadyAsync();
    return refusal;
}

std::optional<std::string> MailboxRuntime::DiscardEconomyRefusal()
{
    if (IsBusy())
        return Loc::Get(LocKey::Mail_BusyReason);
    // With a single claim, at NeedsAttention, this passes while ReplaceEconomyRefusal still
    // refuses.
    if (HoldsUnfinishedClaim(false))
        return Loc::Get(LocKey::Mail_UnfinishedReason);
    return {};
}

std::optional<std::string> MailboxRuntime::AskToDiscardEconomy()
{
    std::optional<std::string> refusal = DiscardEconomyRefusal();
    // When the service is not busy, a claim that has not stopped is the one reason left, so the
    // journal need not be asked again.
    if (refusal && !IsBusy())
        OnAccountReadyAsync();
    return refusal;
}

std::optional<std::string> MailboxRuntime::SelectAccountRefusal(std::string_view userId)
{
    // The owner may return to its own unfinished claim, while another account is refused. An empty
    // user id is ruled out first, because its empty key would equal the owner of an economy not
    // yet adopted.
    const bool ownsEconomy = !userId.empty() && AccountKey(userId) == Data().EconomyOwner;
    return ownsEconomy && !IsBusy() ? std::nullopt : ReplaceEconomyRefusal();
}

PlayerDataMailboxRewardRepository MailboxRuntime::ReplacementRepository()
{
    return PlayerDataMailboxRewardRepository::Create();
}

void MailboxRuntime::NotifyEconomyReplaced(const std::string& ownerAccountKey)
{
    // Checked before the service is touched: the replacement must already have stored the new
    // owner.
    if (Data().EconomyOwner != ownerAccountKey)
        throw InvalidOperationError("Economy owner was not committed.");
    InvalidateService();
}

std::string MailboxRuntime::BuildSupportContext()
{
    std::string text = Format("Mailbox generation: {0}\n", Data().EconomyGeneration);
    // Lists the whole journal, including operations of earlier generations, which
    // HoldsUnfinishedClaim passes over.
    for (const MailboxOperation& operation : Data().Operations)
        text += Describe(operation);
    return text;
}
} // namespace Pourwell::Mailbox
