#pragma once

#include "account/profile/profile_catalog.h"
#include "base/event.h"

// Where the profile's services keep their state and take their gold.
namespace Pourwell::Profile
{
class IProfileRepository
{
public:
    virtual ~IProfileRepository() = default;

    /// The nickname that the server last confirmed.
    virtual std::string CachedName() const = 0;
    virtual void SetCachedName(const std::string& name) = 0;
    virtual std::string SelectedId(ProfileItemKind kind) const = 0;
    virtual void SetSelectedId(ProfileItemKind kind, const std::string& id) = 0;
    virtual const std::vector<std::string>& GrantedItemIds() const = 0;
    virtual bool IsGranted(const std::string& id) const = 0;
    /// True only if it was not granted before.
    virtual bool Grant(const std::string& id) = 0;
};

class PlayerDataProfileRepository final : public IProfileRepository
{
public:
    std::string CachedName() const override;
    void SetCachedName(const std::string& name) override;
    std::string SelectedId(ProfileItemKind kind) const override;
    void SetSelectedId(ProfileItemKind kind, const std::string& id) override;
    const std::vector<std::string>& GrantedItemIds() const override;
    bool IsGranted(const std::string& id) const override;
    bool Grant(const std::string& id) override;
};

struct ProfileStatsSnapshot
{
    int FirstTryWins = 0;
    int CurrentWinStreak = 0;
    int LongestWinStreak = 0;
    /// The new level whose first attempt was lost; 0 for none.
    int FirstTryBlockedLevel = 0;

    bool operator==(const ProfileStatsSnapshot&) const = default;
};

class IProfileStatsRepository
{
public:
    virtual ~IProfileStatsRepository() = default;

    /// Whoever changed them.
    Event<> Changed;

    virtual ProfileStatsSnapshot Load() const = 0;
    /// Returns whether anything changed.
    virtual bool Save(const ProfileStatsSnapshot& snapshot) = 0;
};

class PlayerDataProfileStatsRepository final : public IProfileStatsRepository, public Tracked
{
public:
    PlayerDataProfileStatsRepository();

    ProfileStatsSnapshot Load() const override;
    bool Save(const ProfileStatsSnapshot& snapshot) override;
};

class IProfileItemWallet
{
public:
    virtual ~IProfileItemWallet() = default;

    virtual int Gold() const = 0;
    /// Does not throw once it has taken the gold.
    virtual bool TrySpend(int amount, ProfileItemKind kind) = 0;
    /// Throws when the save cannot be written.
    virtual void SaveNow() = 0;
};

class PlayerDataProfileItemWallet final : public IProfileItemWallet
{
public:
    int Gold() const override;
    bool TrySpend(int amount, ProfileItemKind kind) override;
    void SaveNow() override;
};
} // namespace Pourwell::Profile
