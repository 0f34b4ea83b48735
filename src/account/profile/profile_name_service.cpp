/*
 * Changes the nickname through the game server and keeps a local copy of the last confirmed one
 * for use offline. The gateway turns server answers and API errors into statuses; the name service
 * trims the request, forwards it and caches only what the server confirms. A sync event reaches
 * that same cache through the gateway. The editor's save sets avatar and frame first, then asks
 * for a new name if it differs from the one shown.
 */
#include "account/profile/profile_name_service.h"

#include "base/numbers.h"
#include "base/strings.h"
#include "engine/scene/time.h"
#include "server/game_server.h"

namespace Pourwell::Profile
{
namespace
{
using Result = ProfileNameChangeResult;
using Server::GameServer;
using Status = ProfileNameChangeStatus;

// For a request that came back without an answer: the wait is the time left until
// NameChangeAvailableAt, and may be 0.
Result CurrentCooldown()
{
    return Result::FromStatus(Status::Cooldown, GameServerProfileGateway::CalculateCooldownSeconds(
                                                    GameServer::NameChangeAvailableAt(), WallClock::UtcNow()));
}

Result MapFailure(const Server::ApiException& error)
{
    // This error brings its own wait, so the locally known time is not used.
    if (error.Code() == Server::ApiErrorCode::NameChangeCooldown)
        return Result::FromStatus(Status::Cooldown, error.RetryAfterSec());
    return Result::FromStatus(error.Code() == Server::ApiErrorCode::NameNotAllowed ? Status::NotAllowed
                                                                                   : Status::Failed);
}
} // namespace

Result ProfileNameChangeResult::Success(std::string confirmedName)
{
    if (IsBlank(confirmedName))
        throw ArgumentError("A successful name change requires a confirmed name.");
    return {ProfileNameChangeStatus::Success, std::move(confirmedName), 0};
}

Result ProfileNameChangeResult::FromStatus(ProfileNameChangeStatus status, int retryAfterSeconds)
{
    if (status == ProfileNameChangeStatus::Success)
        throw ArgumentError("Use Success to create a successful name change result.");
    return {status, {}, std::max(0, retryAfterSeconds)};
}

GameServerProfileGateway::GameServerProfileGateway()
{
    GameServer::OnSynced().Add(this, [this] { Synced.Raise(); });
}

int GameServerProfileGateway::CalculateCooldownSeconds(DateTime availableAtUtc, DateTime utcNow)
{
    // With 1,500 ms left this gives 2 seconds, and with 1 ms it gives 1, so the wait never ends
    // early. A time already past gives a count of 0 or less, which becomes 0.
    const std::int64_t left = availableAtUtc.UnixMilliseconds() - utcNow.UnixMilliseconds();
    return std::max(0, ClampToInt(CeilDivide(left, MillisecondsPerSecond)));
}

bool GameServerProfileGateway::IsAvailable() const
{
    return GameServer::IsLoggedIn();
}

std::string GameServerProfileGateway::PlayerId() const
{
    return IsAvailable() ? GameServer::UserId() : std::string();
}

std::string GameServerProfileGateway::CurrentName() const
{
    return GameServer::PlayerName();
}

Task<Result> GameServerProfileGateway::ChangeAsync(std::string requestedName, std::stop_token cancel)
{
    if (!IsAvailable())
        co_return Result::FromStatus(Status::Offline);
    try
    {
        const auto answer = co_await GameServer::ChangeNameAsync(std::move(requestedName), false, cancel);
        co_return answer ? Result::Success(answer->name) : CurrentCooldown();
    }
    catch (const CancelledError&)
    {
        co_return Result::FromStatus(Status::Cancelled);
    }
    catch (const Server::ApiException& error)
    {
        co_return MapFailure(error);
    }
}

ProfileNameService::ProfileNameService(IProfileServerGateway& gateway, IProfileRepository& repository)
    : _gateway(gateway), _repository(repository)
{
    _gateway.Synced.Add(this, &ProfileNameService::SyncConfirmedName);
}

std::string ProfileNameService::DisplayName() const
{
    // The server's name wins while logged in, then the cached one, then the fallback.
    if (_gateway.IsAvailable() && !IsBlank(_gateway.CurrentName()))
        return _gateway.CurrentName();
    return IsBlank(_repository.CachedName()) ? FallbackDisplayName : _repository.CachedName();
}

std::string ProfileNameService::PlayerId() const
{
    return _gateway.IsAvailable() ? _gateway.PlayerId() : std::string();
}

void ProfileNameService::SyncConfirmedName()
{
    if (_gateway.IsAvailable())
        Cache(_gateway.CurrentName());
}

void ProfileNameService::Cache(const std::string& confirmedName)
{
    // A blank name must not wipe the cached one, and an unchanged one must not raise Changed at
    // each sync.
    if (IsBlank(confirmedName) || confirmedName == _repository.CachedName())
        return;
    _repository.SetCachedName(confirmedName);
    Changed.RaiseGuarded();
}

Task<Result> ProfileNameService::ChangeAsync(std::string requestedName, std::stop_token cancel)
{
    if (IsBlank(requestedName))
        co_return Result::FromStatus(Status::Invalid);
    if (!_gateway.IsAvailable())
        co_return Result::FromStatus(Status::Offline);

    const Lifetime lifetime = WatchLifetime(); // A data reset may drop the service meanwhile.
    const Result result = co_await _gateway.ChangeAsync(Trim(requestedName), cancel);
    // Checked first, because Cache uses members that are gone if the service was destroyed during
    // the wait. The result is a local and is returned either way.
    if (lifetime.IsAlive() && result.Status == Status::Success)
        Cache(result.ConfirmedName);
    co_return result;
}

Task<ProfileEditSaveResult> ProfileEditSaveService::SaveAsync(std::string name, std::string avatarId,
                                                              std::string frameId, std::stop_token cancel)
{
    ProfileEditSaveResult result;
    // Members are used only before the wait; afterwards just the local result is touched, so this
    // object may be gone by then.
    result.AvatarSaved = _profile.TrySelectAvatar(avatarId);
    result.FrameSaved = _profile.TrySelectFrame(frameId);
    name = Trim(name);
    // Compared after trimming: with Ann shown, Ann with spaces around it is no change and sends no
    // request. The shown name is never blank, so Success below does not throw.
    result.NicknameChanged = name != _names.DisplayName();
    if (result.NicknameChanged)
        result.NicknameResult = co_await _names.ChangeAsync(name, cancel);
    else
        result.NicknameResult = Result::Success(name);
    co_return result;
}
} // namespace Pourwell::Profile
