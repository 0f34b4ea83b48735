#pragma once

#include "account/profile/profile_item_shop.h"
#include "account/profile/profile_name_service.h"
#include "account/profile/profile_stats_service.h"
#include "engine/system/engine_state.h"

#include <functional>
#include <vector>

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

/// The profile items that features grant by themselves, such as those that come with a bought pass: they are brought up
/// to date before the player's items are shown.
namespace EarnedProfileItems
{
/// Once for the process, as a feature registers. Each source returns how many items were new.
void AddSource(std::function<int()> sync);
/// How many were new; a source that throws is logged, and the others still run.
int Sync();
} // namespace EarnedProfileItems
} // namespace Pourwell::Profile
