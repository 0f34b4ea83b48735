/*
 * Builds the profile's services on first use, keeps them together and hands out references to them
 * until Reset. Each accessor goes through Built, which also normalizes the selection and syncs the
 * name after the build. The sources of earned items are kept apart from these services and survive
 * Reset.
 */
#include "account/profile/profile_runtime.h"

#include "app/player/player_data.h"
#include "base/log.h"
#include "base/scope_exit.h"
#include "engine/system/resources.h"
#include "events/common/lazy_runtime.h"

namespace Pourwell::Profile
{
namespace
{
ProfileCatalog LoadCatalog()
{
    PlayerData::Initialized();
    const auto settings = Resources::LoadSettings<ProfileCatalogSO>(ProfileCatalogSO::ResourcePath);
    if (!settings)
        throw InvalidOperationError("Profile catalog not found at Resources/Settings/ProfileCatalog.");
    return settings->Build();
}

// The order of the members matters: services hold references to the repositories, gateway and
// wallet above them, and members are built from the top and destroyed from the bottom.
struct Parts
{
    PlayerDataProfileRepository repository;
    PlayerDataProfileStatsRepository statsRepository;
    PlayerDataProfileItemWallet wallet;
    GameServerProfileGateway gateway;
    ProfileService profile{LoadCatalog(), repository, PlayerData::ClearLevel};
    ProfileStatsService stats{statsRepository};
    ProfileNameService names{gateway, repository};
    std::optional<ProfileItemShop> shop;
};

struct BuildState
{
    bool isBuilding = false;
};

Parts& Built()
{
    if (Parts* parts = LazyRuntime<Parts>::IfBuilt())
        return *parts;
    bool& isBuilding = EngineState<BuildState>().isBuilding;
    // A nested call while Parts is under construction throws instead of starting a second build.
    // It does so before its own guard below exists, and so leaves the outer call's flag set.
    if (std::exchange(isBuilding, true))
        throw InvalidOperationError("ProfileRuntime initialization is already in progress.");
    // Also clears the flag when the build throws, so a later call can try again.
    const ScopeExit done([&] { isBuilding = false; });
    Parts& parts = LazyRuntime<Parts>::Get();
    // These write the player record, whose listeners may ask for the profile: so only now.
    parts.profile.NormalizeSelection();
    parts.names.SyncConfirmedName();
    return parts;
}
} // namespace

void ProfileRuntime::Initialize()
{
    Built();
}

void ProfileRuntime::Reset()
{
    LazyRuntime<Parts>::Reset();
}

ProfileService& ProfileRuntime::Profile()
{
    return Built().profile;
}

ProfileNameService& ProfileRuntime::Names()
{
    return Built().names;
}

ProfileStatsService& ProfileRuntime::Stats()
{
    return Built().stats;
}

ProfileItemShop& ProfileRuntime::Shop()
{
    Parts& parts = Built();
    // Made on the first request with the item source hooked in by then; one set later is used only
    // after a Reset.
    return parts.shop ? *parts.shop : parts.shop.emplace(parts.profile, ProfileHooks::Get().itemSource, parts.wallet);
}

namespace
{
std::vector<std::function<int()>>& EarnedItemSources()
{
    // Outlives the engine's resets, as the features' registration does.
    static std::vector<std::function<int()>> sources;
    return sources;
}
} // namespace

void EarnedProfileItems::AddSource(std::function<int()> sync)
{
    EarnedItemSources().push_back(std::move(sync));
}

int EarnedProfileItems::Sync()
{
    int granted = 0;
    for (const std::function<int()>& source : EarnedItemSources())
    {
        // A source that throws adds nothing to the count, and the remaining ones still run.
        Guarded("[Profile] Earned profile items skipped", [&] { granted += source(); }, LogLevel::Warning);
    }
    return granted;
}
} // namespace Pourwell::Profile
