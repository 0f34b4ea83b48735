#pragma once

#include "account/profile/profile_item_shop.h"
#include "account/profile/profile_name_service.h"
#include "account/profile/profile_stats_service.h"
#include "engine/system/engine_state.h"

namespace Pourwell::Profile
{
/// What the profile needs of the store, whose screens lie above it. The boot binds these.
struct ProfileHooks
{
    std::shared_ptr<IProfileItemSource> itemSource;
    /// Opens the store at its gold.
    std::function<void()> openStoreForGold;

    static ProfileHooks& Get() { return EngineState<ProfileHooks>(); }
};

/// The player's profile services, built on first use. A reference to one is good until the next Reset.
class ProfileRuntime
{
public:
    /// Throws when the catalog is missing or broken; the next use tries again.
    static void Initialize();
    static void Reset();

    static ProfileService& Profile();
    static ProfileNameService& Names();
    static ProfileStatsService& Stats();
    static ProfileItemShop& Shop();
};

/// The profile items that come with a premium season pass. They stay when the pass ends.
namespace SeasonPassProfileRewards
{
/// Grants them if a premium pass is active. Both return how many were new; this one never throws.
int Sync();
int Grant(ProfileService& profile);
} // namespace SeasonPassProfileRewards
} // namespace Pourwell::Profile
