#pragma once

#include "account/profile/profile_service.h"
#include "base/date_time.h"
#include "engine/tasks/task.h"

namespace Pourwell::Profile
{
POURWELL_ENUM(ProfileNameChangeStatus, Success, Invalid, Offline, Cooldown, NotAllowed, Cancelled, Failed);

struct ProfileNameChangeResult
{
    ProfileNameChangeStatus Status = ProfileNameChangeStatus::Failed;
    /// Only after a success.
    std::string ConfirmedName;
    int RetryAfterSeconds = 0;

    /// Throws ArgumentError for a blank name.
    static ProfileNameChangeResult Success(std::string confirmedName);
    /// Throws ArgumentError for Success.
    static ProfileNameChangeResult FromStatus(ProfileNameChangeStatus status, int retryAfterSeconds = 0);
};

class IProfileServerGateway
{
public:
    virtual ~IProfileServerGateway() = default;

    /// After each login.
    Event<> Synced;

    virtual bool IsAvailable() const = 0;
    virtual std::string PlayerId() const = 0;
    virtual std::string CurrentName() const = 0;
    virtual Task<ProfileNameChangeResult> ChangeAsync(std::string requestedName, std::stop_token cancel) = 0;
};

class GameServerProfileGateway final : public IProfileServerGateway, public Tracked
{
public:
    GameServerProfileGateway();

    /// Rounded up, and at least 0.
    static int CalculateCooldownSeconds(DateTime availableAtUtc, DateTime utcNow);

    bool IsAvailable() const override;
    std::string PlayerId() const override;
    std::string CurrentName() const override;
    Task<ProfileNameChangeResult> ChangeAsync(std::string requestedName, std::stop_token cancel) override;
};

/// The player's nickname. Which names are allowed is for the server to say.
class ProfileNameService : public Tracked
{
public:
    static constexpr const char* FallbackDisplayName = "Player";

    /// Both must outlive the service.
    ProfileNameService(IProfileServerGateway& gateway, IProfileRepository& repository);

    Event<> Changed;

    /// Never blank.
    std::string DisplayName() const;
    /// Empty while logged out.
    std::string PlayerId() const;
    void SyncConfirmedName();
    Task<ProfileNameChangeResult> ChangeAsync(std::string requestedName, std::stop_token cancel = {});

private:
    void Cache(const std::string& confirmedName);

    IProfileServerGateway& _gateway;
    IProfileRepository& _repository;
};

struct ProfileEditSaveResult
{
    bool AvatarSaved = false;
    bool FrameSaved = false;
    /// A new nickname was asked for.
    bool NicknameChanged = false;
    ProfileNameChangeResult NicknameResult;

    ProfileNameChangeStatus NicknameStatus() const { return NicknameResult.Status; }
};

/// One save of the profile editor.
class ProfileEditSaveService
{
public:
    ProfileEditSaveService(ProfileService& profile, ProfileNameService& names) : _profile(profile), _names(names) {}

    /// The avatar and the frame are set inside the call, and stay whatever becomes of the name. The task may outlive
    /// this object.
    Task<ProfileEditSaveResult> SaveAsync(std::string name, std::string avatarId, std::string frameId,
                                          std::stop_token cancel = {});

private:
    ProfileService& _profile;
    ProfileNameService& _names;
};
} // namespace Pourwell::Profile
