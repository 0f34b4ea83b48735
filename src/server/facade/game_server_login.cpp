/*
 * Owns the session: it sets up the client, logs in, and publishes the user to the rest of the
 * program. Initialized runs Setup and, if configured, LoginAsync; both a login and a resolved
 * conflict end in Apply, which fills the shared FacadeState and the preferences and then raises
 * the synced event. Every change of user or token passes through SwitchSession, whose revision
 * number lets Guarded recognise answers from an earlier session. Expiry empties the session but
 * keeps the preferences, while ForgetAccount removes both.
 */
#include "base/log.h"
#include "base/trace_log.h"
#include "base/uuid.h"
#include "engine/scene/time.h"
#include "engine/system/application.h"
#include "engine/system/preferences.h"
#include "server/facade/facade_state.h"
#include "server/game_server.h"
#include "server/server_hooks.h"

namespace Pourwell::Server
{
namespace
{
constexpr const char* PropAppVersion = "app_ver";
constexpr const char* PropOs = "os";
constexpr const char* OsName = "aos";

void SwitchSession(const std::string& userId, const std::string& token)
{
    FacadeState& state = Facade();
    // A late refusal of the previous session then no longer matches in Guarded, and cannot expire
    // the new one.
    ++state.sessionRevision;
    state.userId = userId;
    // There may be no client yet, as ForgetAccount does not require the setup.
    if (state.apis)
        state.apis->client.SetToken(token);
}

void Apply(const LoginResponse& response, const std::optional<std::string>& authenticatedSocialId)
{
    // Comes first, so that an incomplete answer leaves the present session and the preferences as
    // they were.
    if (response.token.empty() || response.userId.empty())
        throw ApiException::BadResponse("The login answer lacks its token or user id.", StatusOk);

    FacadeState& state = Facade();
    const std::string storedUserId = Preferences::GetString(GameServer::PrefUserId);
    // Compared before the new id is stored below. Stored "u1" and answered "u2" is a change; a
    // first login, with nothing stored, is not.
    state.accountChanged = !storedUserId.empty() && storedUserId != response.userId;
    SwitchSession(response.userId, response.token);
    state.playerName = response.name;
    state.nameChangeAvailableAt = WallClock::UtcNow().AddSeconds(response.nameChangeInSec);
    state.banSecondsLeft = response.banSec;
    state.caches = {response.data, response.scores, response.segments, response.segmentData};

    Preferences::SetString(GameServer::PrefToken, response.token);
    Preferences::SetString(GameServer::PrefUserId, response.userId);
    // A login without a social id leaves the last confirmed one in place.
    if (authenticatedSocialId)
        Preferences::SetString(GameServer::PrefSocialId, *authenticatedSocialId);
    Preferences::Save();

    if (response.banSec > 0)
        Log::Warning("[Server] 이용 정지 중 — {0}초 남음. 이후 요청이 전부 403 입니다.", response.banSec);
    // Raised once state and preferences are complete, so handlers see the new user, but before the
    // flushes, so the account deletion can still drop the queues of a deleted user.
    state.synced.Raise();
    GameServer::SetProp(PropAppVersion, Application::Version());
    GameServer::SetProp(PropOs, OsName);
    GameServer::FlushPurchasesAsync();
    GameServer::FlushPropsAsync(false);
}

// NotifyAway does not await this, so failures have to be caught here.
Task<> SendAwayNotice()
{
    try
    {
        co_await Apis().auth.AwayAsync(Application::ExitToken());
    }
    catch (const std::exception&)
    {
        // A courtesy only: the server lets a silent session lapse by itself.
    }
}
} // namespace

FacadeState& Facade()
{
    return EngineState<FacadeState>();
}

ServerApis& Apis()
{
    GameServer::EnsureInitialized();
    return *Facade().apis;
}

void ExpireSession()
{
    // Emptied before the event, so its handlers already find nobody logged in. The stored user id
    // remains for LastKnownUserId.
    SwitchSession({}, {});
    Facade().sessionExpired.Raise();
}

bool GameServer::Setup()
{
    const ServerConfig* config = ServerConfig::Load();
    if (!config)
        return false;
    // A replaced client makes calls still running on the old one count as belonging to an earlier
    // session.
    ++Facade().sessionRevision;
    Facade().apis = std::make_unique<ServerApis>(*config);
    return true;
}

Task<bool> GameServer::Initialized(std::stop_token cancel)
{
    // A repeated call starts no second login and only reports whether a user is logged in.
    if (IsInitialized())
        co_return IsLoggedIn();
    if (!Setup() || !Apis().config.autoLoginOnLaunch)
        co_return false;

    Facade().lastLoginError.reset();
    try
    {
        co_await LoginAsync(false, false, cancel);
    }
    catch (const AccountConflictException&)
    {
        // Passed on even when login failures are ignored, because the player has to choose between
        // two accounts.
        throw;
    }
    catch (const ApiException& error)
    {
        Log::Error("[Server] 로그인 실패: {0}", error);
        if (!Apis().config.ignoreLoginFailure)
            throw;
        // Kept for LastLoginError, so the game can go on offline and still tell why.
        Facade().lastLoginError = error;
    }
    co_return IsLoggedIn();
}

bool GameServer::IsInitialized()
{
    return Facade().apis != nullptr;
}

void GameServer::EnsureInitialized()
{
    if (!IsInitialized())
        throw InvalidOperationError("[Server] GameServer.Initialized() 를 먼저 부르세요.");
}

Task<> GameServer::LoginAsync(bool force, bool omitSocialId, std::stop_token cancel)
{
    EnsureInitialized();
    const std::optional<std::string> socialId = omitSocialId ? std::nullopt : GetSocialId();
    const bool changed = HasSocialAccountChanged(socialId.value_or(""));
    std::optional<std::string> savedToken;
    // The saved token belongs to the earlier account, so it is withheld after a change of social
    // account. A forced login withholds it too and relies on the ids alone.
    if (!changed && !force && Preferences::HasKey(PrefToken))
        savedToken = Preferences::GetString(PrefToken);

    if (changed)
        Log::Info("[Server] 소셜 계정 변경 감지 — 계정 연결 상태를 다시 확인합니다.");
    // The trace shows whether social id and token are present, with a mask in place of the id.
    TraceLog::Write("{0} login req socialId={1} savedToken={2} prevSocialId={3}", DiagnosticPrefix,
                    socialId ? CredentialMask : "(null)", savedToken ? "있음" : "없음",
                    Preferences::HasKey(PrefSocialId) ? CredentialMask : "(없음)");
    const LoginResponse response = co_await Apis().auth.LoginAsync(GetOrCreateGuestId(), savedToken, socialId, cancel);
    TraceLog::Write("{0} login res userId={1}", DiagnosticPrefix, response.userId);
    // Stores the social id that was sent, even if the current one changed during the await.
    Apply(response, socialId);
}

Task<> GameServer::ResolveConflictAsync(std::string ticket, ResolveTarget target, std::stop_token cancel)
{
    EnsureInitialized();
    const std::optional<std::string> socialId = GetSocialId();
    const LoginResponse response =
        co_await Apis().auth.ResolveConflictAsync(GetOrCreateGuestId(), ticket, target, cancel);
    Apply(response, socialId);
}

Task<std::optional<CheckResponse>> GameServer::CheckSessionAsync(std::stop_token cancel)
{
    try
    {
        co_return co_await Guarded(Apis().auth.CheckAsync(cancel));
    }
    catch (const ApiException& error)
    {
        // Guarded has by then ended the session if it was still the same one, so a refused session
        // becomes an empty result. Other errors, such as a lost connection, say nothing about the
        // session and are thrown.
        if (!error.IsAuthError())
            throw;
    }
    co_return std::nullopt;
}

void GameServer::NotifyAway()
{
    if (IsLoggedIn())
        SendAwayNotice();
}

void GameServer::ForgetAccount()
{
    // Read first, since the lines below clear both places it can come from. The first-ad markers
    // need it for their keys.
    const std::string userId = LastKnownUserId();
    SwitchSession({}, {});
    FacadeState& state = Facade();
    state.playerName.clear();
    state.accountChanged = false;
    state.banSecondsLeft = 0;
    state.caches = {};

    // The guest id goes as well, so the next login creates a new guest.
    for (const char* key : {PrefGuestId, PrefToken, PrefUserId, PrefSocialId})
        Preferences::DeleteKey(key);
    DropPendingQueues();
    if (!userId.empty())
    {
        for (const AdFormat format : EnumValues<AdFormat>())
            Preferences::DeleteKey(FirstAdMarkerKey(userId, ServerKeys::ToKey(format)));
    }
    Preferences::Save();
}

const std::optional<ApiException>& GameServer::LastLoginError()
{
    return Facade().lastLoginError;
}

Event<>& GameServer::OnSynced()
{
    return Facade().synced;
}

Event<>& GameServer::OnSessionExpired()
{
    return Facade().sessionExpired;
}

bool GameServer::IsLoggedIn()
{
    return !Facade().userId.empty();
}

std::string GameServer::UserId()
{
    return Facade().userId;
}

std::string GameServer::LastKnownUserId()
{
    return IsLoggedIn() ? UserId() : Preferences::GetString(PrefUserId);
}

std::string GameServer::PlayerName()
{
    return Facade().playerName;
}

std::string GameServer::SessionToken()
{
    return IsInitialized() ? Apis().client.Token() : std::string();
}

std::string GameServer::GameBaseUrl()
{
    return IsInitialized() ? Apis().config.GameBaseUrl() : std::string();
}

int GameServer::BanSecondsLeft()
{
    return Facade().banSecondsLeft;
}

bool GameServer::AccountChanged()
{
    return Facade().accountChanged;
}

std::string GameServer::GuestId()
{
    return Preferences::GetString(PrefGuestId);
}

std::string GameServer::GetOrCreateGuestId()
{
    // Saved as soon as it is made, so that later logins present the same guest.
    if (GuestId().empty())
    {
        Preferences::SetString(PrefGuestId, NewUuid());
        Preferences::Save();
    }
    return GuestId();
}

std::optional<std::string> GameServer::GetSocialId()
{
    // Turns the empty text into an absent value, the form in which the login request takes a
    // missing social id.
    const std::string socialId = CurrentSocialId();
    return socialId.empty() ? std::nullopt : std::optional(socialId);
}

std::string GameServer::CurrentSocialId()
{
    const auto& source = ServerHooks::Get().socialId;
    return source ? source() : std::string();
}

std::string GameServer::LastSocialId()
{
    return Preferences::GetString(PrefSocialId);
}

bool GameServer::IsSocialLinked()
{
    return IsLoggedIn() && IsConfirmedSocialId(CurrentSocialId());
}

bool GameServer::IsConfirmedSocialId(std::string_view socialId)
{
    return !socialId.empty() && LastSocialId() == socialId;
}

bool GameServer::HasSocialAccountChanged(std::string_view currentSocialId)
{
    // With "a" stored, a current "b" is a change and "a" is not. A signed-out player, with an
    // empty id, counts as unchanged, but a first sign-in with nothing stored counts as a change.
    return !currentSocialId.empty() && LastSocialId() != currentSocialId;
}
} // namespace Pourwell::Server
